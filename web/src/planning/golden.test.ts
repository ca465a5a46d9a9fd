import { describe, expect, it } from "vitest";
import { genererPlanning } from "./generation";
import { contexteGolden, ENFANTS_GOLDEN } from "./golden/fixture";

// Whole plans of a fixed world compared with checked-in expectations. A change of the
// engine that moves any choice, reason, figure or alert shows here as a diff; when the
// change is meant, `npx vitest run src/planning/golden.test.ts -u` rewrites the files.

const texte = (valeur: unknown) => `${JSON.stringify(valeur, null, 2)}\n`;

describe("golden runs", () => {
  it("plans two weeks of March with rain, a tired day, a themed period's end and the first day of spring", async () => {
    const resultat = genererPlanning(
      {
        dateDebut: new Date(2026, 2, 9),
        nombreJours: 14,
        enfantsPresents: ENFANTS_GOLDEN,
        meteoPrevue: [
          { date: new Date(2026, 2, 11), condition: "pluie" },
          { date: new Date(2026, 2, 17), condition: "froid" },
        ],
        contextes: [
          { date: new Date(2026, 2, 12), type: "fatigues" },
          { date: new Date(2026, 2, 18), type: "tout-dedans" },
        ],
      },
      contexteGolden(2026),
    );
    await expect(texte(resultat)).toMatchFileSnapshot("./golden/deux-semaines-de-mars.json");
  });

  it("builds a Saturday with high variety for a group under the weather", async () => {
    const resultat = genererPlanning(
      {
        dateDebut: new Date(2026, 2, 14),
        nombreJours: 1,
        enfantsPresents: ENFANTS_GOLDEN,
        contextes: [{ date: new Date(2026, 2, 14), type: "patraque" }],
        preferences: { inclureSamedi: true, inclureDimanche: true, varieteParJour: "haute" },
      },
      contexteGolden(7),
    );
    await expect(texte(resultat)).toMatchFileSnapshot("./golden/un-samedi-patraque.json");
  });
});
