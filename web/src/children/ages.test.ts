import { describe, expect, it } from "vitest";
import { ageEnMois, ageTexte } from "./ages";

// Local calendar days, whatever the time of day.
const le = (y: number, m: number, d: number, h = 12) => new Date(y, m - 1, d, h);

describe("ageEnMois", () => {
  it.each<[string | null, Date, number | null]>([
    ["2024-01-20", le(2024, 12, 19), 10],
    ["2024-01-20", le(2024, 12, 20), 11],
    ["2024-01-20", le(2024, 12, 20, 0), 11],
    ["2024-01-31", le(2024, 2, 29), 0],
    ["2024-01-31", le(2024, 3, 1), 1],
    ["2024-01-31", le(2024, 3, 31), 2],
    ["2024-03-31", le(2024, 4, 30), 0],
    ["2020-02-29", le(2021, 2, 28), 11],
    ["2020-02-29", le(2021, 3, 1), 12],
    ["2020-02-29", le(2024, 2, 29), 48],
    ["2023-12-15", le(2024, 1, 15), 1],
    ["2023-12-31", le(2024, 1, 1), 0],
    ["2030-01-01", le(2025, 6, 1), 0],
    ["2024-05-10T00:00:00.000Z", le(2024, 6, 10), 1],
    ["2024-13-01", le(2025, 1, 1), null],
    ["2023-02-29", le(2025, 1, 1), null],
    ["2024-04-31", le(2025, 1, 1), null],
    ["10/05/2024", le(2025, 1, 1), null],
    ["", le(2025, 1, 1), null],
    [null, le(2025, 1, 1), null],
  ])("born %s, asked %s: %s", (naissance, at, expected) => {
    expect(ageEnMois(naissance, at)).toBe(expected);
  });

  it("counts up to now by default", () => {
    const now = new Date();
    const birth = `${now.getFullYear() - 1}-${String(now.getMonth() + 1).padStart(2, "0")}-01`;
    expect(ageEnMois(birth)).toBe(12);
  });
});

describe("ageTexte", () => {
  const AT = le(2025, 6, 15);
  it.each<[string | null, string]>([
    ["2025-06-15", "0 mois"],
    ["2023-07-15", "23 mois"],
    ["2023-06-15", "2 ans"],
    ["2022-12-15", "2 ans et 6 mois"],
    ["2020-05-16", "5 ans"],
    ["2020-05-15", "5 ans et 1 mois"],
    [null, "âge non renseigné"],
    ["pas une date", "âge non renseigné"],
  ])("born %s reads %j", (naissance, texte) => {
    expect(ageTexte(naissance, AT)).toBe(texte);
  });
});
