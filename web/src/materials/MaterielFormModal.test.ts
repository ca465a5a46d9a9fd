import { describe, expect, it } from "vitest";
import type { SuggestionMateriel } from "../ai/normalisation";
import {
  appliquerSuggestion,
  formulaireDe,
  FORMULAIRE_VIDE,
  versMaterielInput,
  type FormulaireMateriel,
} from "./MaterielFormModal";
import { materielFixture } from "./testing";

const vide: FormulaireMateriel = { ...FORMULAIRE_VIDE, nom: "Seau" };

describe("the material form's record", () => {
  it("gives only a name when nothing else is filled", () => {
    expect(versMaterielInput(vide, null)).toEqual({
      nom: "Seau",
      photo_path: null,
      themes: [],
      categories: [],
      saisons: [],
      age_min_mois: null,
      lieu: null,
      notes: null,
    });
  });

  it.each([
    ["70", 70],
    [" 18 ", 18],
    ["abc", null],
    ["   ", null],
    ["12.5", null],
  ])("reads the age %j as %j", (texte, age) => {
    expect(versMaterielInput({ ...vide, age_min_mois: texte }, null).age_min_mois).toBe(age);
  });

  it("round-trips a stored material", () => {
    const m = materielFixture(3, "Cubes", {
      themes: ["logique"],
      categories: ["cubes"],
      saisons: ["hiver"],
      age_min_mois: 12,
      lieu: "interieur",
      notes: "bac bleu",
      photo_path: "photos/x.jpg",
    });
    const { nom, themes, categories, saisons, age_min_mois, lieu, notes, photo_path } = m;
    expect(versMaterielInput(formulaireDe(m), m.photo_path)).toEqual({ nom, themes, categories, saisons, age_min_mois, lieu, notes, photo_path });
  });
});

describe("applying a suggestion", () => {
  const rempli: FormulaireMateriel = {
    ...vide,
    themes: new Set(["langage"]),
    categories: new Set(["seaux"]),
    saisons: new Set(["hiver"]),
    notes: "mes notes",
  };
  const s: SuggestionMateriel = {
    nom: "Seau de plage",
    themes: ["nature"],
    saisons: ["ete"],
    age_min_mois: 18,
    lieu: "exterieur",
    notes: null,
    justification: "",
  };

  it.each([
    [false, { ...s }, "Seau"],
    [true, { ...s }, "Seau de plage"],
    [true, { ...s, nom: null }, "Seau"],
  ])("with the name %s keeps or takes the name", (avecNom, suggestion, nom) => {
    expect(appliquerSuggestion(rempli, suggestion, avecNom).nom).toBe(nom);
  });

  it("replaces themes and seasons, keeps categories and the notes when it has none", () => {
    const f = appliquerSuggestion(rempli, s, false);
    expect([...f.themes]).toEqual(["nature"]);
    expect([...f.saisons]).toEqual(["ete"]);
    expect([...f.categories]).toEqual(["seaux"]);
    expect(f.age_min_mois).toBe("18");
    expect(f.lieu).toBe("exterieur");
    expect(f.notes).toBe("mes notes");
    expect(appliquerSuggestion(rempli, { ...s, notes: "Au jardin." }, false).notes).toBe("Au jardin.");
  });
});
