import { describe, expect, it } from "vitest";
import { decalerHeure, heureSaisieValide, lireHeure, montrerHeure } from "./heure";

describe("lireHeure", () => {
  it.each([
    ["9:30", "09:30"],
    ["09:30", "09:30"],
    ["9h30", "09:30"],
    ["9H30", "09:30"],
    ["9 h 30", "09:30"],
    ["9.30", "09:30"],
    ["9 30", "09:30"],
    ["930", "09:30"],
    ["0930", "09:30"],
    ["1745", "17:45"],
    ["9", "09:00"],
    ["17h", "17:00"],
    ["0", "00:00"],
    ["23:59", "23:59"],
    ["  8:05  ", "08:05"],
    ["9:30 pm", "21:30"],
    ["9pm", "21:00"],
    ["12 a.m.", "00:00"],
    ["12:15pm", "12:15"],
    ["9:30 Uhr", "09:30"],
    ["", ""],
    ["   ", ""],
  ])("reads %j as %j", (texte, attendu) => {
    expect(lireHeure(texte)).toBe(attendu);
  });

  it.each(["24:00", "9:60", "25", "9:3", "12345", "13pm", "0am", "neuf heures", "9:30:00", "-9:30", "9h30x"])(
    "refuses %j",
    (texte) => {
      expect(lireHeure(texte)).toBeNull();
    },
  );
});

it("shows a stored time in each language's form, and any other text as it is", () => {
  for (const langue of ["fr", "en", "es", "de"]) expect(montrerHeure("07:05", langue)).toBe("07:05");
  expect(montrerHeure("", "fr")).toBe("");
  expect(montrerHeure("9h7x", "fr")).toBe("9h7x");
});

it("moves a time round the clock", () => {
  expect(decalerHeure("09:30", 5)).toBe("09:35");
  expect(decalerHeure("23:58", 5)).toBe("00:03");
  expect(decalerHeure("00:02", -5)).toBe("23:57");
  expect(decalerHeure("10:00", -60)).toBe("09:00");
});

it("lets a form save a stored time or nothing, never a typed text", () => {
  expect(["", "07:30", "9:30", "9h30", "24:00"].map(heureSaisieValide)).toEqual([true, true, false, false, false]);
});
