import { describe, expect, it } from "vitest";
import { agesDuGroupe, allergenesDuGroupe, indexInventaire, preparerActivite, tokensDuMateriel } from "./preparation";

describe("prepared texts", () => {
  it("are made once per activity and again when its texts change", () => {
    const activite = { titre: "Semis", materiel_texte: "Graines, arrosoirs", deroule: "" };
    const premiere = preparerActivite(activite);
    expect(preparerActivite(activite)).toBe(premiere);
    expect(premiere.requis).toEqual(["graine", "arrosoir"]);
    activite.materiel_texte = "Aucune graine";
    expect(preparerActivite(activite)).toMatchObject({ aucunMateriel: true });
  });

  it("read the stored French texts beside an overlay, and the displayed material words too", () => {
    const activite = {
      titre: "Sowing",
      materiel_texte: "Seeds",
      deroule: "",
      textes_fr: { titre: "Semis", materiel_texte: "Graines", deroule: "1. Semer le blé." },
    };
    expect(preparerActivite(activite)).toMatchObject({
      requis: ["graine", "seed"],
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
  it("is kept with its list, and rebuilt for a new list or a list that grew", () => {
    const liste = [{ id: 1, nom: "Bassine" }];
    const index = indexInventaire(liste);
    expect(indexInventaire(liste)).toBe(index);
    liste.push({ id: 2, nom: "Cerceaux" });
    expect(indexInventaire(liste).tokens).toEqual(new Set(["bassine", "cerceau"]));
    const renommee = liste.map((m) => (m.id === 2 ? { ...m, nom: "Foulards" } : m));
    expect(indexInventaire(renommee)).toEqual({ ids: new Set([1, 2]), tokens: new Set(["bassine", "foulard"]), taille: 2 });
  });
});

describe("a slot's children", () => {
  it("have their ages worked out per day and again when a birth date changes", () => {
    const enfants = [{ date_naissance: "2025-01-20" }, { date_naissance: null }];
    expect(agesDuGroupe(enfants, new Date(2025, 11, 19, 8))).toEqual([10, null]);
    expect(agesDuGroupe(enfants, new Date(2025, 11, 19, 18))).toEqual([10, null]);
    expect(agesDuGroupe(enfants, new Date(2025, 11, 20))).toEqual([11, null]);
    enfants[1]!.date_naissance = "2024-12-20";
    expect(agesDuGroupe(enfants, new Date(2025, 11, 20))).toEqual([11, 12]);
  });

  it("have their allergen words gathered once each, and again when a note changes", () => {
    const enfants: { allergies?: string | null }[] = [{ allergies: "lait, œufs" }, { allergies: "Lait" }, {}];
    expect(allergenesDuGroupe(enfants)).toEqual(["oeuf", "lait"]);
    enfants[2]!.allergies = "soja";
    expect(allergenesDuGroupe(enfants)).toEqual(["oeuf", "lait", "soja"]);
    expect(allergenesDuGroupe([])).toEqual([]);
  });
});
