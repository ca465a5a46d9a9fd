import { describe, expect, it } from "vitest";
import { dateSaisieValide, lireDate, montrerDate } from "./date";

const AUJOURDHUI = new Date(2026, 11, 17);

describe("lireDate", () => {
  it.each([
    ["10/05/2024", "2024-05-10"],
    ["10.5.2024", "2024-05-10"],
    ["1-5-2024", "2024-05-01"],
    ["10 05 2024", "2024-05-10"],
    ["10 / 05 / 2024", "2024-05-10"],
    ["10052024", "2024-05-10"],
    ["100524", "2024-05-10"],
    ["10/05/24", "2024-05-10"],
    ["15/03/98", "1998-03-15"],
    ["01/01/36", "2036-01-01"],
    ["01/01/37", "1937-01-01"],
    ["29/02/2024", "2024-02-29"],
    ["2024-05-10", "2024-05-10"],
    ["  10/05/2024 ", "2024-05-10"],
    ["", ""],
  ])("reads %j as %j", (texte, attendu) => {
    expect(lireDate(texte, AUJOURDHUI)).toBe(attendu);
  });

  it.each(["31/02/2024", "29/02/2023", "10/13/2024", "00/05/2024", "10/05", "1005", "10/05/202", "2024-02-30", "demain", "10/05/2024 9h"])(
    "refuses %j",
    (texte) => {
      expect(lireDate(texte, AUJOURDHUI)).toBeNull();
    },
  );
});

it("shows a stored day in each language's form, and any other text as it is", () => {
  expect(["fr", "en", "es", "de"].map((langue) => montrerDate("2024-05-10", langue))).toEqual([
    "10/05/2024",
    "10/05/2024",
    "10/05/2024",
    "10.05.2024",
  ]);
  expect(montrerDate("10/05", "fr")).toBe("10/05");
});

it("lets a form save a stored day or nothing, never a typed text", () => {
  expect(["", "2024-05-10", "10/05/2024", "2024-02-30"].map(dateSaisieValide)).toEqual([true, true, false, false]);
});
