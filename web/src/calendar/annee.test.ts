import { describe, expect, it } from "vitest";
import { toDateKey as cle } from "../data/dates";
import { idsActifsParDefaut } from "./actifs";
import { evenementsDeLAnnee, prochainRepere, segmentsDeSaisons } from "./annee";
import { CLINS_DOEIL } from "./clinsDoeil";
import { dateDeCle } from "./resolution";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { Repere } from "./types";

const jour = (cle: string) => dateDeCle(cle)!;
const court = (r: Repere) => `${r.id} ${cle(r.debut).slice(5)}..${cle(r.fin).slice(5)}`;

describe("segmentsDeSaisons", () => {
  it("cuts 2028 into five pieces, winter twice", () => {
    expect(segmentsDeSaisons(2028).map(court)).toEqual([
      "hiver 01-01..03-19",
      "printemps 03-20..06-19",
      "ete 06-20..09-21",
      "automne 09-22..12-20",
      "hiver 12-21..12-31",
    ]);
  });

  it("covers every day of each year exactly once", () => {
    for (let annee = 2020; annee <= 2040; annee++) {
      const segments = segmentsDeSaisons(annee);
      expect(segments).toHaveLength(5);
      expect(cle(segments[0]!.debut)).toBe(`${annee}-01-01`);
      expect(cle(segments[4]!.fin)).toBe(`${annee}-12-31`);
      for (let i = 1; i < segments.length; i++) {
        const veille = new Date(segments[i]!.debut);
        veille.setDate(veille.getDate() - 1);
        expect(cle(segments[i - 1]!.fin)).toBe(cle(veille));
      }
    }
  });
});

describe("evenementsDeLAnnee", () => {
  it("lists themes, then festive days, then seasons for entries starting the same day", () => {
    const le0320 = evenementsDeLAnnee(2026, "fr").filter((r) => cle(r.debut) === "2026-03-20");
    expect(le0320.map((r) => `${r.nature}:${r.id}`)).toEqual(["theme:semis_pousses", "saison:printemps"]);
    const le0115 = evenementsDeLAnnee(2026, "fr").filter((r) => cle(r.debut) === "2026-01-15");
    expect(le0115.map((r) => r.id)).toEqual(["neige_glacons"]);
  });

  it("is sorted by start and keeps only what applies in the language", () => {
    const fr = evenementsDeLAnnee(2026, "fr");
    for (let i = 1; i < fr.length; i++) {
      expect(fr[i - 1]!.debut.getTime()).toBeLessThanOrEqual(fr[i]!.debut.getTime());
    }
    const ids = new Set(fr.map((r) => r.id));
    expect(ids.has("semaine_du_gout")).toBe(true);
    expect(ids.has("saint_patrick")).toBe(false);
    const en = new Set(evenementsDeLAnnee(2026, "en").map((r) => r.id));
    expect(en.has("semaine_du_gout")).toBe(false);
    expect(en.has("saint_patrick")).toBe(true);
  });

  it("places the thanks days of each language", () => {
    const merci = (langue: "fr" | "en" | "es" | "de") =>
      evenementsDeLAnnee(2026, langue)
        .filter((r) => r.id === "merci_ceux_qui_nous_aiment")
        .map((r) => cle(r.debut));
    expect(merci("fr")).toEqual(["2026-03-01", "2026-05-31", "2026-06-21", "2026-10-04"]);
    expect(merci("en")).toEqual(["2026-03-15", "2026-06-21"]);
    expect(merci("es")).toEqual(["2026-03-19", "2026-05-03"]);
    expect(merci("de")).toEqual(["2026-05-10", "2026-05-14"]);
  });

  it("counts every entry of the tables once per window for English", () => {
    const attendus =
      THEMES_SAISON.filter((t) => t.portee !== "fr").reduce(
        (n, t) => n + t.fenetres.filter((f) => (f.portee ?? t.portee) === "socle" || (f.portee ?? t.portee) === "en").length,
        0,
      ) +
      CLINS_DOEIL.filter((c) => c.portee === "socle" || c.portee === "en").length +
      5;
    expect(evenementsDeLAnnee(2027, "en")).toHaveLength(attendus);
  });
});

describe("prochainRepere", () => {
  it("finds the new year in the next year list, 4 days ahead", () => {
    const r = prochainRepere(jour("2026-12-28"), "fr", new Set());
    expect(r && [r.repere.id, cle(r.repere.debut), r.dansNJours]).toEqual(["nouvelle_annee", "2027-01-01", 4]);
  });

  it.each([
    ["2026-02-10", "fr", [], "saint_valentin_amitie", 4],
    ["2026-02-10", "fr", ["saint_valentin_amitie"], "nouvel_an_chinois", 7],
    ["2026-03-10", "en", [], "saint_patrick", 7],
    ["2026-03-10", "fr", [], null, 0], // no French-only or common optional day within 10 days
    ["2026-07-29", "fr", [], "journee_du_chat", 10], // exactly at the horizon
    ["2026-07-28", "fr", [], null, 0], // 11 days away
    ["2026-08-08", "fr", [], null, 0], // same day is never proposed
  ])("on %s (%s) excluding %j proposes %s", (date, langue, exclus, id, n) => {
    const r = prochainRepere(jour(date), langue as "fr", new Set(exclus));
    expect(r ? [r.repere.id, r.dansNJours] : null).toEqual(id ? [id, n] : null);
  });

  it("never proposes an entry that is on by default", () => {
    const parDefaut = new Set(idsActifsParDefaut());
    for (let mois = 1; mois <= 12; mois++) {
      for (const j of [1, 10, 20]) {
        const r = prochainRepere(new Date(2027, mois - 1, j), "fr", new Set());
        if (r) expect(parDefaut.has(r.repere.id)).toBe(false);
      }
    }
  });

  it("honours another horizon", () => {
    expect(prochainRepere(jour("2026-12-28"), "fr", new Set(), 3)).toBeNull();
  });
});

describe("idsActifsParDefaut", () => {
  it("lists themes, then the three festive days on by default, then the seasons", () => {
    expect(idsActifsParDefaut()).toEqual([
      ...THEMES_SAISON.map((t) => t.id),
      "journee_du_sourire",
      "journee_gentillesse",
      "journee_des_calins",
      ...SAISONS.map((s) => s.id),
    ]);
  });
});
