import { describe, expect, it } from "vitest";
import {
  choisirCouleurTexte,
  contrastRatio,
  hexToHslTriplet,
  mixHex,
  parseHex,
  relativeLuminance,
} from "./colors";

describe("parseHex", () => {
  it.each([
    [" #abc", { r: 170, g: 187, b: 204 }],
    ["FFD93D", { r: 255, g: 217, b: 61 }],
    ["#e97c49 ", { r: 233, g: 124, b: 73 }],
  ])("reads %j", (text, rgb) => {
    expect(parseHex(text)).toEqual(rgb);
  });

  it.each(["#abcde", "##abc", "#ggg", "", "rgb(1,2,3)"])("refuses %j", (text) => {
    expect(parseHex(text)).toBeNull();
  });
});

describe("mixHex", () => {
  it.each([
    ["#FF0000", "blanc", 0.5, "#ff8080"],
    ["#FF0000", "blanc", 2, "#ffffff"],
    ["#FF0000", "blanc", -1, "#ff0000"],
    ["#336699", "noir", 0.14, "#2c5884"],
  ] as const)("%s toward %s by %d is %s", (hex, toward, fraction, result) => {
    expect(mixHex(hex, toward, fraction)).toBe(result);
  });

  it("gives nothing for an unreadable colour", () => {
    expect(mixHex("bleu", "blanc", 0.5)).toBeNull();
  });
});

describe("hexToHslTriplet", () => {
  it.each([
    ["#E97C49", "19 78% 60%"],
    ["#2E5A8A", "211 50% 36%"],
    ["#FFFFFF", "0 0% 100%"],
    ["#1F2937", "215 28% 17%"],
  ])("%s is %s", (hex, triplet) => {
    expect(hexToHslTriplet(hex)).toBe(triplet);
  });
});

describe("contrast", () => {
  it("follows the WCAG formulas", () => {
    expect(relativeLuminance("#000")).toBe(0);
    expect(relativeLuminance("#fff")).toBeCloseTo(1, 10);
    expect(contrastRatio("#000", "#fff")).toBeCloseTo(21, 10);
    expect(contrastRatio("#777", "#777")).toBe(1);
    expect(contrastRatio("#777", "nope")).toBeNull();
  });

  it("keeps light text on dark blue and turns to dark text on pale yellow", () => {
    expect(choisirCouleurTexte("#1E3A8A")).toMatchObject({ cle: "clair", couleur: "#FFFFFF" });
    const yellow = choisirCouleurTexte("#FFF3B0", "clair");
    expect(yellow).toMatchObject({ cle: "sombre", couleur: "#1F2937" });
    expect(yellow!.contraste).toBeGreaterThan(4.5);
  });

  it("keeps the preferred dark text when it contrasts enough", () => {
    expect(choisirCouleurTexte("#E97C49", "sombre")?.cle).toBe("sombre");
    expect(choisirCouleurTexte("zzz")).toBeNull();
  });
});
