import { describe, expect, it } from "vitest";
import type { MaterialSuggestion } from "./aiClient";
import { normalizeMaterielSuggestion } from "./normalisation";

const THEMES = [
  { id: "motricite_fine", label: "Motricité fine" },
  { id: "sensoriel", label: "Sensoriel" },
  { id: "musique", label: "Musique" },
];

const vide: MaterialSuggestion = { nom: null, themes: [], age_min_mois: 12, lieu: "", notes: null, justification: "", saisons: [] } as unknown as MaterialSuggestion;
const norm = (s: Partial<MaterialSuggestion>) => normalizeMaterielSuggestion({ ...vide, ...s }, THEMES);

describe("cleaning a material suggestion", () => {
  it.each([
    [["motricité fine", "Motricité Fine", "dessin"], ["motricite_fine"]],
    [["  Musique ", "sensoriel", "musique"], ["musique", "sensoriel"]],
    [[], []],
  ])("themes %j → %j", (themes, ids) => {
    expect(norm({ themes }).themes).toEqual(ids);
  });

  it("reads missing lists as empty", () => {
    const r = normalizeMaterielSuggestion({}, THEMES);
    expect(r).toEqual({ nom: null, themes: [], saisons: [], age_min_mois: 12, lieu: null, notes: null, justification: "" });
  });

  it.each([
    [0, 12],
    [3, 6],
    [6, 6],
    [18, 18],
    [60, 60],
    [72, 60],
    [-4, 6],
  ])("age %s → %s", (age, attendu) => {
    expect(norm({ age_min_mois: age }).age_min_mois).toBe(attendu);
  });

  it.each([
    ["Les deux ", "les_deux"],
    ["  INTÉRIEUR", "interieur"],
    ["exterieur", "exterieur"],
    ["dehors", null],
    ["", null],
  ])("place %j → %j", (lieu, attendu) => {
    expect(norm({ lieu }).lieu).toBe(attendu);
  });

  it.each([
    [["Été", "summer", "Herbst"], ["ete", "automne"]],
    [[" Frühling", "OTOÑO", "Invierno", "spring"], ["printemps", "automne", "hiver"]],
    [["mousson", "toute l'année"], []],
  ])("seasons %j → %j", (saisons, attendu) => {
    expect(norm({ saisons }).saisons).toEqual(attendu);
  });

  it.each([
    ["**Boîte à formes**", "Boîte à formes"],
    ["  ", null],
    ["__Xylophone__ en `bois`", "Xylophone en bois"],
    ["**a** et **b**", "a et b"],
    ["* liste", "* liste"],
    ["``", "``"],
  ])("name %j → %j", (nom, attendu) => {
    expect(norm({ nom }).nom).toBe(attendu);
  });

  it("cleans the notes and the justification the same way, the justification never null", () => {
    const r = norm({ notes: "à laver `souvent`", justification: "  " });
    expect(r.notes).toBe("à laver souvent");
    expect(r.justification).toBe("");
  });
});
