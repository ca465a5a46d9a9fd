import { describe, expect, it } from "vitest";
import { indexInventaire, preparerActivite, tokensDuMateriel } from "./preparation";

describe("prepared texts", () => {
  it("are made once per activity and again when its texts change", () => {
    const activite = { titre: "Semis", materiel_texte: "Graines, arrosoirs", deroule: "" };
    const premiere = preparerActivite(activite);
    expect(preparerActivite(activite)).toBe(premiere);
    expect(premiere.requis).toEqual(["graine", "arrosoir"]);
    activite.materiel_texte = "Aucune graine";
    expect(preparerActivite(activite)).toMatchObject({ aucunMateriel: true });
  });

  it("read the stored French texts beside an overlay", () => {
    const activite = {
      titre: "Sowing",
      materiel_texte: "Seeds",
      deroule: "",
      textes_fr: { titre: "Semis", materiel_texte: "Graines", deroule: "1. Semer le blé." },
    };
    expect(preparerActivite(activite)).toMatchObject({
      requis: ["graine"],
      texteAllergenes: "semis graines 1. semer le ble.",
    });
  });

  it("follow a renamed material", () => {
    const m = { id: 1, nom: "Pinceaux" };
    expect(tokensDuMateriel(m)).toEqual(["pinceau"]);
    m.nom = "Éponge";
    expect(tokensDuMateriel(m)).toEqual(["eponge"]);
  });
});

describe("indexInventaire", () => {
  it("is kept while the list holds the same items, and rebuilt when it changes", () => {
    const liste = [{ id: 1, nom: "Bassine" }];
    const index = indexInventaire(liste);
    expect(indexInventaire(liste)).toBe(index);
    liste.push({ id: 2, nom: "Cerceaux" });
    expect(indexInventaire(liste).tokens).toEqual(new Set(["bassine", "cerceau"]));
    liste[0] = { id: 3, nom: "Tunnel" };
    expect(indexInventaire(liste).ids).toEqual(new Set([3, 2]));
    liste[1]!.nom = "Foulards";
    expect(indexInventaire(liste).tokens).toEqual(new Set(["tunnel", "foulard"]));
  });
});
