import { describe, expect, it } from "vitest";
import type { MaterialSuggestion } from "./aiClient";
import { normalizeMaterielSuggestion } from "./normalisation";

const THEMES = [
  { id: "motricite_fine", label: "Motricité fine" },
  { id: "langage", label: "Langage" },
  { id: "nature", label: "Nature" },
];

const base: MaterialSuggestion = {
  themes: [],
  age_min_mois: 18,
  lieu: "Intérieur",
  justification: "",
  nom: null,
  notes: null,
  saisons: [],
};

const norm = (s: Partial<MaterialSuggestion>) => normalizeMaterielSuggestion({ ...base, ...s }, THEMES);

describe("normalizeMaterielSuggestion", () => {
  it.each([
    [["Motricité fine", "motricité fine ", "Jonglage", "Nature"], ["motricite_fine", "nature"]],
    [["constructor", "LANGAGE"], ["langage"]],
    [undefined, []],
  ])("themes %j give %j", (themes, ids) => {
    expect(norm({ themes: themes as string[] }).themes).toEqual(ids);
  });

  it.each([
    [0, 12],
    [undefined, 12],
    [3, 6],
    [72, 60],
    [18, 18],
  ])("age %s gives %s", (age, expected) => {
    expect(norm({ age_min_mois: age as number }).age_min_mois).toBe(expected);
  });

  it.each([
    ["Les deux ", "les_deux"],
    ["intérieur", "interieur"],
    ["EXTÉRIEUR", "exterieur"],
    ["les_deux", "les_deux"],
    ["dehors", null],
    ["constructor", null],
    [undefined, null],
  ])("place %j gives %j", (lieu, expected) => {
    expect(norm({ lieu: lieu as string }).lieu).toBe(expected);
  });

  it.each([
    [["Été", "summer", "Herbst"], ["ete", "automne"]],
    [["Frühling", "Otoño", " INVIERNO ", "fall"], ["printemps", "automne", "hiver"]],
    [["mousson", "toString"], []],
    [undefined, []],
  ])("seasons %j give %j", (saisons, expected) => {
    expect(norm({ saisons: saisons as string[] }).saisons).toEqual(expected);
  });

  it.each([
    ["**Cubes** en bois", "Cubes en bois"],
    ["__Gros__ **cubes**", "Gros cubes"],
    ["   ", null],
    ["`` rien", "`` rien"],
    [null, null],
  ])("name %j gives %j", (nom, expected) => {
    expect(norm({ nom }).nom).toBe(expected);
  });

  it("keeps the word between backticks in the notes and cleans the justification", () => {
    const s = norm({ notes: "Ranger dans le `bac` bleu.", justification: " **Idéal** pour empiler. " });
    expect(s.notes).toBe("Ranger dans le bac bleu.");
    expect(s.justification).toBe("Idéal pour empiler.");
    expect(norm({ justification: undefined as unknown as string }).justification).toBe("");
  });
});
