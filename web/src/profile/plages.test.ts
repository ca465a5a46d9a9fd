import { describe, expect, it } from "vitest";
import {
  buildSemaineStandardPlages,
  findOverlappingPlages,
  formatHeure,
  isDefaultProtectedType,
  PLAGE_TYPE_LABELS,
  PLAGE_TYPES,
  timeToMinutes,
} from "./plages";

describe("times", () => {
  it.each([
    ["07:30", 450],
    ["09:30", 570],
    ["9", 540],
    ["", 0],
    ["24:00", 1440],
    ["00:05", 5],
    ["9:30", 570],
    [" 9:30", 570],
    ["09: 5", 545],
    ["99:99", 6039],
    ["-1:30", -30],
  ])("timeToMinutes(%j) is %i", (text, minutes) => {
    expect(timeToMinutes(text)).toBe(minutes);
  });

  it("gives NaN for a part that is no number, which fails every comparison", () => {
    const n = timeToMinutes("9h:30");
    expect(Number.isNaN(n)).toBe(true);
    for (const texte of ["0a:30", "09:3x", "09;30"]) expect(timeToMinutes(texte)).toBeNaN();
    expect(n < 600 || n >= 600).toBe(false);
  });

  it.each([
    ["09:30", "9h30"],
    ["09:05", "9h05"],
    ["14:05", "14h05"],
    ["12:00", "12h00"],
    ["00:15", "0h15"],
  ])("formatHeure(%j) is %j", (text, shown) => {
    expect(formatHeure(text)).toBe(shown);
  });
});

describe("overlaps", () => {
  const p = (id: number, heure_debut: string, heure_fin: string) => ({ id, heure_debut, heure_fin });

  it.each([
    ["overlapping", [p(1, "09:00", "10:00"), p(2, "09:30", "11:00")], [1, 2]],
    ["touching", [p(1, "09:00", "10:00"), p(2, "10:00", "11:00")], []],
    ["nested, listed backwards", [p(1, "10:00", "10:30"), p(2, "09:00", "12:00")], [1, 2]],
    ["one of three", [p(1, "08:00", "09:00"), p(2, "13:00", "14:00"), p(3, "08:30", "08:45")], [1, 3]],
    ["equal slots", [p(4, "09:00", "10:00"), p(5, "09:00", "10:00")], [4, 5]],
  ])("%s", (_, plages, ids) => {
    expect([...findOverlappingPlages(plages)].sort()).toEqual(ids);
  });

  it("finds none in the default profile", () => {
    const plages = buildSemaineStandardPlages("07:30", "18:30").map((s, i) => ({ ...s, id: i + 1 }));
    expect(findOverlappingPlages(plages).size).toBe(0);
  });
});

describe("slot types", () => {
  it("labels every type in French and protects meals and naps", () => {
    expect(PLAGE_TYPES.map((t) => PLAGE_TYPE_LABELS[t])).toEqual([
      "accueil",
      "activité dirigée",
      "activité extérieure",
      "rituel",
      "repas",
      "sieste",
      "jeu libre",
      "transition",
      "départ",
    ]);
    expect(PLAGE_TYPES.filter(isDefaultProtectedType)).toEqual(["repas", "sieste"]);
  });
});
