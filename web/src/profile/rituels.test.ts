import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { createRituel, deleteRituel, libelleMoment, lireDureeRituel, listRituels, updateRituel } from "./rituels";
import { ligneRituel } from "./RituelsSection";

withTestHost({ openDb: true });

describe("rituals", () => {
  it("are stored trimmed, listed in creation order, and keep their creation date when edited", async () => {
    const a = await createRituel({ nom: "  lavage des mains ", moment: "avant_repas", duree_min: 3, contenu: "   " });
    const b = await createRituel({ nom: "comptine du bonjour", moment: "debut_journee", duree_min: null, contenu: " une souris verte " });
    const [avant] = await listRituels();
    await updateRituel(a, { nom: "mains propres", moment: "apres_repas", duree_min: 5, contenu: null });
    const liste = await listRituels();
    expect(liste.map((r) => [r.id, r.nom, r.moment, r.duree_min, r.contenu])).toEqual([
      [a, "mains propres", "apres_repas", 5, null],
      [b, "comptine du bonjour", "debut_journee", null, "une souris verte"],
    ]);
    expect(liste[0]!.date_creation).toBe(avant!.date_creation);
    await deleteRituel(a);
    expect((await listRituels()).map((r) => r.id)).toEqual([b]);
  });

  it.each([
    ["", null],
    ["  ", null],
    ["1", 1],
    ["60", 60],
    ["0", "invalide"],
    ["61", "invalide"],
    ["2.5", "invalide"],
    ["-3", "invalide"],
    ["abc", "invalide"],
  ])("a duration typed %j reads %j", (texte, attendu) => {
    expect(lireDureeRituel(texte)).toBe(attendu);
  });

  it.each([
    [{ moment: "avant_repas", duree_min: 3 }, "avant chaque repas · 3 min"],
    [{ moment: "avant_sieste", duree_min: null }, "avant la sieste"],
    [{ moment: "fin_journee", duree_min: 0 }, "fin de journée"],
    [{ moment: "goûter", duree_min: 10 }, "goûter · 10 min"],
  ])("the card of %j reads %j", (rituel, ligne) => {
    expect(ligneRituel(rituel, "min")).toBe(ligne);
  });

  it("names an unknown moment by its id", () => {
    expect(libelleMoment("apres_sieste")).toBe("après la sieste");
    expect(libelleMoment("au_parc")).toBe("au_parc");
  });
});
