import { afterAll, describe, expect, it } from "vitest";
import type { NomJour } from "../data/dates";
import { changeLanguage, translateKey } from "../i18n";
import type { DemiJourneesParJour } from "../profile/semaine";
import { presenceTexte } from "./presenceTexte";

const t = (key: string, options?: Record<string, unknown>) => translateKey(key, options);
const matin = { matin: true, aprem: false };
const aprem = { matin: false, aprem: true };
const SEMAINE: NomJour[] = ["lundi", "mardi", "mercredi", "jeudi", "vendredi"];
const TOUS: NomJour[] = [...SEMAINE, "samedi", "dimanche"];

afterAll(() => changeLanguage("fr"));

describe("presence sentences", () => {
  it.each<[NomJour[], DemiJourneesParJour, string]>([
    [["dimanche", "samedi"], {}, "présent du samedi au dimanche"],
    [TOUS, {}, "présent du lundi au dimanche"],
    [[...SEMAINE, "samedi"], {}, "présent du lundi au samedi"],
    [["mardi", "mercredi", "jeudi", "vendredi"], {}, "présent du mardi au vendredi"],
    [SEMAINE, { vendredi: aprem }, "présent lundi, mardi, mercredi, jeudi et vendredi (après-midi)"],
    [["jeudi"], { jeudi: matin }, "présent le jeudi (matin)"],
    [["lundi", "dimanche"], {}, "présent lundi et dimanche"],
    [["mardi", "mercredi"], { mardi: aprem, mercredi: matin }, "présent mardi (après-midi) et mercredi (matin)"],
    [[], {}, "aucun jour de présence renseigné"],
  ])("%j %j", async (jours, demi, attendu) => {
    await changeLanguage("fr");
    expect(presenceTexte(t, jours, demi).replace(/\u00a0/g, " ")).toBe(attendu);
  });

  it.each(["en", "es", "de"] as const)("reads in %s with that language's day names and no French left", async (langue) => {
    await changeLanguage(langue);
    for (const [jours, demi] of [
      [TOUS, {}],
      [["lundi", "mercredi"], { lundi: matin }],
      [["samedi"], {}],
      [[], {}],
    ] as [NomJour[], DemiJourneesParJour][]) {
      const phrase = presenceTexte(t, jours, demi);
      expect(phrase).not.toMatch(/enfants\.|common\.|présent|lundi|samedi|matin/);
      expect(phrase.length).toBeGreaterThan(5);
    }
  });
});
