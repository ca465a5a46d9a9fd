import { describe, expect, it } from "vitest";
import type { NomJour } from "../data/dates";
import { changeLanguage, translateKey } from "../i18n";
import type { DemiJourneesParJour } from "../profile/semaine";
import { basculerDemiJournee, presenceTexte } from "./presenceTexte";

const t = (key: string, options?: Record<string, unknown>) => translateKey(key, options);
const matin = { matin: true, aprem: false };

describe("the presence sentence", () => {
  it.each<[NomJour[], DemiJourneesParJour, string, string]>([
    [["lundi", "mardi", "mercredi"], {}, "présent du lundi au mercredi", "attends Monday to Wednesday"],
    [["mercredi", "lundi"], {}, "présent lundi et mercredi", "attends Monday and Wednesday"],
    [["lundi", "mardi", "mercredi", "jeudi", "vendredi"], {}, "présent du lundi au vendredi", "attends Monday to Friday"],
    [["lundi", "mardi"], { lundi: matin }, "présent lundi (matin) et mardi", "attends Monday (morning) and Tuesday"],
    [["samedi"], {}, "présent le samedi", "attends on Saturday"],
    [["lundi", "mardi", "jeudi"], {}, "présent lundi, mardi et jeudi", "attends Monday, Tuesday and Thursday"],
    [[], { lundi: matin }, "aucun jour de présence renseigné", "no attendance days entered"],
  ])("%j %j reads %j", async (jours, demi, fr, en) => {
    await changeLanguage("fr");
    expect(presenceTexte(t, jours, demi).replace(/\u00a0/g, " ")).toBe(fr);
    await changeLanguage("en");
    expect(presenceTexte(t, jours, demi)).toBe(en);
    await changeLanguage("fr");
  });
});

describe("toggling a half day", () => {
  it("keeps the other half, then removes the day when none is left", () => {
    const entier = { jours: ["lundi", "mardi"] as NomJour[], demiJournees: {} };
    const apresMidi = basculerDemiJournee(entier, "lundi", "matin");
    expect(apresMidi).toEqual({ jours: ["lundi", "mardi"], demiJournees: { lundi: { matin: false, aprem: true } } });
    expect(basculerDemiJournee(apresMidi, "lundi", "aprem")).toEqual({ jours: ["mardi"], demiJournees: {} });
  });

  it("adds an absent day for one half, in Monday-first order", () => {
    expect(basculerDemiJournee({ jours: ["vendredi"], demiJournees: {} }, "mercredi", "aprem")).toEqual({
      jours: ["mercredi", "vendredi"],
      demiJournees: { mercredi: { matin: false, aprem: true } },
    });
  });
});
