import { describe, expect, it } from "vitest";
import { arrondiDegres, decrireCodeMeteo, toMeteoPrevue, type ConditionMeteo } from "./meteo";

describe("the weather code table", () => {
  it.each([
    [0, "favorable", "sun", "ensoleillé"],
    [1, "favorable", "cloud-sun", "éclaircies"],
    [2, "favorable", "cloud-sun", "éclaircies"],
    [3, "favorable", "cloud", "nuageux"],
    [4, "favorable", "cloud", "couvert"],
    [45, "brouillard", "cloud-fog", "brouillard"],
    [48, "brouillard", "cloud-fog", "brouillard"],
    [50, "favorable", "cloud", "couvert"],
    [51, "pluie", "cloud-rain", "pluie"],
    [66, "pluie", "cloud-rain", "pluie"],
    [67, "pluie", "cloud-rain", "pluie"],
    [68, "favorable", "cloud", "couvert"],
    [71, "neige", "cloud-snow", "neige"],
    [77, "neige", "cloud-snow", "neige"],
    [79, "favorable", "cloud", "couvert"],
    [80, "pluie", "cloud-rain", "pluie"],
    [82, "pluie", "cloud-rain", "pluie"],
    [83, "favorable", "cloud", "couvert"],
    [85, "neige", "cloud-snow", "neige"],
    [86, "neige", "cloud-snow", "neige"],
    [95, "orage", "cloud-lightning", "orage"],
    [99, "orage", "cloud-lightning", "orage"],
    [100, "favorable", "cloud", "couvert"],
    [undefined, "favorable", "cloud", "couvert"],
  ])("code %s reads %s, %s, %s", (code, condition, icon, label) => {
    expect(decrireCodeMeteo(code)).toEqual({ condition, icon, label });
  });
});

describe("degrees", () => {
  it.each([
    [12.5, 13],
    [-2.5, -2],
    [7.5, 8],
    [12.4, 12],
    [-2.6, -3],
  ])("%s rounds to %s", (valeur, attendu) => {
    expect(arrondiDegres(valeur)).toBe(attendu);
  });

  it("never gives minus zero", () => {
    expect(Object.is(arrondiDegres(-0.5), 0)).toBe(true);
    expect(`${arrondiDegres(-0.4)}`).toBe("0");
  });
});

describe("the planner's weather", () => {
  it.each<[ConditionMeteo, string | null]>([
    ["favorable", "favorable"],
    ["pluie", "pluie"],
    ["orage", "pluie"],
    ["neige", "froid"],
    ["brouillard", "froid"],
    ["indisponible", null],
  ])("%s gives %s", (condition, attendu) => {
    expect(toMeteoPrevue(condition)).toBe(attendu);
  });
});
