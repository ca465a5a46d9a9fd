import { beforeEach, describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { aCompleter, filtrerMateriel, lireCategories, lireTailleImages, sansSaison } from "./bibliotheque";
import { LotDejaEnCours, arreterLot, runCompletionIa, runSaisonsLot, type ProgressionLot } from "./lots";
import { createMateriel, listMateriel } from "./materiel";
import { materielFixture } from "./testing";

vi.mock("../sync/trackWrite", () => ({ trackWrite: async () => {} }));

const host = withTestHost();

const suggestion = (champs: Record<string, unknown> = {}) => ({
  themes: ["Motricité fine", "Inconnu"],
  age_min_mois: 3,
  lieu: "Les deux",
  justification: "",
  nom: "**Autre nom**",
  notes: null,
  saisons: ["Été"],
  ...champs,
});

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

async function nu(nom: string, champs: Record<string, unknown> = {}) {
  return createMateriel({ nom, photo_path: null, themes: [], categories: ["cubes"], age_min_mois: null, lieu: null, notes: "à garder", ...champs });
}

describe("batch runs over the real database", () => {
  it("completes one material after the other, keeps name and categories, and counts failures", async () => {
    await nu("Cubes");
    await nu("Photo perdue", { photo_path: "photos/00000000-0000-4000-8000-000000000000.jpg" });
    await nu("Photo abîmée", { photo_path: "data:image/jpeg;base64" });
    host.handle("ai_analyze_material", (args) => {
      if (args.nom === "Cubes") return suggestion({ notes: "Empiler." });
      return suggestion();
    });
    const progression: ProgressionLot[] = [];
    const avant = await listMateriel();
    const resultats = await runCompletionIa(avant, "fr", (p) => progression.push(p));

    expect(resultats.map((r) => [r.nom, r.statut])).toEqual([
      ["Photo abîmée", "completee"], // an unparsable data: URL is completed from its name
      ["Photo perdue", "echec"], // its file cannot be read
      ["Cubes", "completee"],
    ]);
    expect(progression.map((p) => [p.faites, p.total, p.enCours])).toEqual([
      [0, 3, "Photo abîmée"],
      [1, 3, "Photo perdue"],
      [2, 3, "Cubes"],
      [3, 3, ""],
    ]);
    const apres = await listMateriel();
    const cubes = apres.find((m) => m.nom === "Cubes")!;
    expect(cubes).toMatchObject({
      themes: ["motricite_fine"],
      categories: ["cubes"],
      saisons: ["ete"],
      age_min_mois: 6,
      lieu: "les_deux",
      notes: "Empiler.",
    });
    expect(apres.find((m) => m.nom === "Photo abîmée")!.notes).toBe("à garder");
    expect(host.callsOf("ai_analyze_material").map((c) => c.args.nom)).toEqual(["Photo abîmée", "Cubes"]);
    expect(host.callsOf("ai_analyze_material")[0]!.args).toHaveProperty("token");
  });

  it("sends a stored data: picture as it is and classes seasons only where some are found", async () => {
    await nu("Seau", { photo_path: "data:image/png;base64,iVBORw0KGgo=" });
    await nu("Cubes");
    host.handle("ai_analyze_material_from_photo", () => suggestion());
    host.handle("ai_analyze_material", (args) => (args.nom === "Seau" ? suggestion() : suggestion({ saisons: [] })));
    const [cubes, seau] = await listMateriel();
    await runCompletionIa([seau!], "de", () => {});
    expect(host.callsOf("ai_analyze_material_from_photo")[0]!.args).toMatchObject({
      photoBase64: "iVBORw0KGgo=",
      mimeType: "image/png",
      lang: "de",
    });

    const avant = await listMateriel();
    const resultats = await runSaisonsLot(avant, "fr", () => {});
    expect(resultats.map((r) => r.statut)).toEqual(["completee", "completee"]);
    const apres = await listMateriel();
    // The season run never reads the photo and changes nothing but the seasons.
    expect(host.callsOf("ai_analyze_material").map((c) => c.args.nom)).toEqual(["Cubes", "Seau"]);
    expect(apres.find((m) => m.id === cubes!.id)).toEqual(avant.find((m) => m.id === cubes!.id));
    expect(apres.find((m) => m.id === seau!.id)!.saisons).toEqual(["ete"]);
  });

  it("refuses a second run while one goes, and stopping keeps what was done", async () => {
    await nu("A");
    await nu("B");
    await nu("C");
    // Stopped while the first answer is awaited.
    host.handle("ai_analyze_material", () => {
      arreterLot();
      return suggestion();
    });
    const liste = await listMateriel();
    const premier = runCompletionIa(liste, "fr", () => {});
    await expect(runSaisonsLot(liste, "fr", () => {})).rejects.toBeInstanceOf(LotDejaEnCours);
    const resultats = await premier;
    expect(resultats.map((r) => r.statut)).toEqual(["completee"]);
    expect((await listMateriel()).filter((m) => m.themes.length > 0)).toHaveLength(1);
    // Once over, a new run may start.
    host.handle("ai_analyze_material", () => suggestion());
    await expect(runSaisonsLot(liste, "fr", () => {})).resolves.toHaveLength(3);
  });
});

describe("materials page logic", () => {
  const liste = [
    materielFixture(1, "Cubes en bois", { themes: ["logique"], categories: ["cubes"], lieu: "interieur" }),
    materielFixture(2, "Seau", { themes: ["nature"], lieu: "les_deux", saisons: ["ete"] }),
    materielFixture(3, "Ballon", { themes: ["motricite_globale"], categories: ["balles"], lieu: "exterieur" }),
    materielFixture(4, "Sans lieu", {}),
  ];
  const vide = { recherche: "", themes: new Set<string>(), categories: new Set<string>(), lieu: null };

  it.each([
    [{}, [1, 2, 3, 4]],
    [{ recherche: "  SEAU " }, [2]],
    [{ lieu: "exterieur" as const }, [2, 3]],
    [{ themes: new Set(["nature", "logique"]) }, [1, 2]],
    [{ categories: new Set(["balles"]) }, [3]],
    [{ recherche: "b", lieu: "interieur" as const }, [1]],
  ])("filters %o to %j", (filtres, ids) => {
    expect(filtrerMateriel(liste, { ...vide, ...filtres }).map((m) => m.id)).toEqual(ids);
  });

  it("finds the candidates of each run", () => {
    expect(liste.filter(aCompleter).map((m) => m.id)).toEqual([4]);
    expect(liste.filter(sansSaison).map((m) => m.id)).toEqual([1, 3, 4]);
  });

  it.each([
    ["petites", "petites"],
    ["grandes", "grandes"],
    ["immenses", "moyennes"],
    [null, "moyennes"],
  ])("stored picture size %j shows %j", (stored, taille) => {
    expect(lireTailleImages(stored)).toBe(taille);
  });

  it("reads the category selection of the address", () => {
    expect(lireCategories("cubes,,balles")).toEqual(["cubes", "balles"]);
    expect(lireCategories(null)).toEqual([]);
  });
});
