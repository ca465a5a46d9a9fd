import { describe, expect, it } from "vitest";
import { verifierPlage } from "./PlageFormModal";
import { colonnesDeLaPiste, positionPlage } from "./PlageTimeline";

describe("the schedule timeline", () => {
  it.each([
    ["09:00", "09:10", { top: 180, height: 24, compact: true }],
    ["09:00", "09:43", { top: 180, height: 43, compact: true }],
    ["09:00", "09:44", { top: 180, height: 44, compact: false }],
    ["09:00", "10:00", { top: 180, height: 60, compact: false }],
    ["07:30", "08:00", { top: 90, height: 30, compact: true }],
    ["05:00", "06:30", { top: -60, height: 90, compact: false }],
    ["10:00", "09:00", { top: 240, height: 24, compact: true }],
  ])("draws %s–%s at %j", (heure_debut, heure_fin, attendu) => {
    expect(positionPlage({ heure_debut, heure_fin })).toEqual(attendu);
  });

  const p = (id: number, heure_debut: string, heure_fin: string) => ({ id, heure_debut, heure_fin });
  it.each([
    ["apart, each takes the whole track", [p(1, "09:00", "10:00"), p(2, "10:00", "11:00")], { 1: [0, 1], 2: [0, 1] }],
    ["two that overlap stand side by side", [p(1, "09:30", "10:30"), p(2, "10:00", "11:00")], { 1: [0, 2], 2: [1, 2] }],
    [
      "a third overlapping both takes a third column; one after them all the whole track",
      [p(1, "09:30", "10:30"), p(2, "10:30", "11:30"), p(3, "10:00", "11:00"), p(4, "12:00", "13:00")],
      { 1: [0, 2], 3: [1, 2], 2: [0, 2], 4: [0, 1] },
    ],
    ["a short slot drawn taller than it lasts meets the next one", [p(1, "16:00", "16:10"), p(2, "16:15", "17:00")], { 1: [0, 2], 2: [1, 2] }],
  ])("%s", (_cas, plages, attendu) => {
    const colonnes = colonnesDeLaPiste(plages);
    expect(Object.fromEntries([...colonnes].map(([id, c]) => [id, [c.colonne, c.sur]]))).toEqual(attendu);
  });
});

describe("the slot form's checks, in order", () => {
  it.each([
    [" ", "10:00", "10:00", "reglages.horaires.plage.validate.nom.required"],
    ["", "10:00", "09:00", "reglages.horaires.plage.validate.nom.required"],
    ["goûter", "10:00", "10:00", "reglages.horaires.plage.validate.fin.invalid"],
    ["goûter", "10:00", "09:59", "reglages.horaires.plage.validate.fin.invalid"],
    ["goûter", "", "", "reglages.horaires.plage.validate.fin.invalid"],
    ["goûter", "10h7", "11:00", "common.heure.invalide"],
    ["goûter", "10:00", "25:00", "common.heure.invalide"],
    ["goûter", "10:00", "10:04", "reglages.horaires.plage.validate.duree.min"],
    ["goûter", "10:00", "10:05", null],
  ])("%j from %s to %s gives %s", (nom, heure_debut, heure_fin, attendu) => {
    expect(verifierPlage({ nom, heure_debut, heure_fin })).toBe(attendu);
  });
});
