import { describe, expect, it } from "vitest";
import type { PlagePlanifiee } from "../planning/modele";
import { activitesPourCompteRendu, type NotationDuJour } from "./activitesDuJour";

const plage = (id: number, activiteId: string, titre: string, enfants: number[]): PlagePlanifiee => ({
  plageHoraireId: id,
  heureDebut: "09:30",
  heureFin: "10:30",
  type: "activite_dirigee",
  nom: "",
  activite: { activiteId, titre, themes: ["creatif"], enfantsConcernes: enfants, duree: 30, materielRequis: [], raisonsDuChoix: [] },
});

describe("the activities of a child's report", () => {
  it("takes each slot's rating only when it is of the activity the slot holds now", () => {
    const plages = [plage(1, "ACT001", "Pâte à sel", [3]), plage(2, "ACT009", "Le miroir", [3]), plage(4, "ACT004", "Ballon", [5])];
    const notations = new Map<string, NotationDuJour>([
      ["1:3", { activiteId: "ACT001", value: "LOVED", note: "a ri" }],
      // Rated before "another idea" put ACT009 in the slot.
      ["2:3", { activiteId: "ACT002", value: "LOVED", note: "a dansé" }],
    ]);
    expect(activitesPourCompteRendu(plages, 3, notations)).toEqual([
      { titre: "Pâte à sel", ressenti: "LOVED", note: "a ri" },
      { titre: "Le miroir", ressenti: null, note: null },
    ]);
  });
});
