import type { Activite, ThemePedagogique } from "../catalogue/types";
import { addDays, toDateKey } from "../data/dates";
import type { Notation, ValeurNotation } from "./ratings";

// What a child seems to prefer, worked out from its ratings of a period: themes that work,
// favourite activities, themes to try another way, and the week-by-week evolution. Ratings come
// newest first; a rating whose activity left the catalogue only counts in totals and weeks.

export const POIDS_NOTATION: Record<ValeurNotation, number> = { LOVED: 2, OK: 1, PASSED: -1 };

export const PERIODES_JOURS = [30, 60, 90] as const;
export type PeriodeJours = (typeof PERIODES_JOURS)[number];

/** Below this many ratings the panel only invites to rate; below the second, it says data is thin. */
export const NOTATIONS_MINIMUM = 5;
export const NOTATIONS_CONFORTABLES = 15;

export interface DomaineStat {
  domaine: ThemePedagogique;
  total: number;
  loved: number;
  ok: number;
  passed: number;
  score: number;
}

export interface TopDomaine {
  rank: number;
  domaine: ThemePedagogique;
  score: number;
  proportion: number;
  exemplesTitresActivites: string[];
}

export interface CoupDeCoeur {
  activite: Activite;
  lovedCount: number;
  firstLovedAt: string | null;
  firstNote: string | null;
}

export interface SemaineNotations {
  weekStart: string;
  loved: number;
  ok: number;
  passed: number;
  total: number;
}

const COMPTEUR: Record<ValeurNotation, "loved" | "ok" | "passed"> = { LOVED: "loved", OK: "ok", PASSED: "passed" };

const parId = (catalogue: readonly Activite[]) => new Map(catalogue.map((a) => [a.id, a]));

/** The first day of a period of `jours` days ending today. */
export function debutPeriode(jours: number, aujourdhui: Date = new Date()): string {
  return toDateKey(addDays(aujourdhui, -jours));
}

export function statsParDomaine(ratings: readonly Notation[], catalogue: readonly Activite[]): DomaineStat[] {
  const activites = parId(catalogue);
  const stats = new Map<ThemePedagogique, DomaineStat>();
  for (const notation of ratings) {
    const activite = activites.get(notation.activiteId);
    if (!activite) continue;
    const domaine = activite.theme_principal;
    let stat = stats.get(domaine);
    if (!stat) stats.set(domaine, (stat = { domaine, total: 0, loved: 0, ok: 0, passed: 0, score: 0 }));
    stat.total += 1;
    stat[COMPTEUR[notation.value]] += 1;
    stat.score += POIDS_NOTATION[notation.value];
  }
  // A stable sort keeps equal scores in the order first met.
  return [...stats.values()].sort((a, b) => b.score - a.score);
}

export function topDomaines(
  stats: readonly DomaineStat[],
  catalogue: readonly Activite[],
  ratings: readonly Notation[],
  n = 3,
): TopDomaine[] {
  const activites = parId(catalogue);
  const retenus = stats.filter((s) => s.score > 0).slice(0, n);
  const premier = retenus[0]?.score ?? 1;
  return retenus.map((stat, i) => {
    const parTitre = new Map<string, { count: number; derniere: string }>();
    for (const notation of ratings) {
      const activite = activites.get(notation.activiteId);
      if (activite?.theme_principal !== stat.domaine) continue;
      const vu = parTitre.get(activite.titre);
      if (!vu) parTitre.set(activite.titre, { count: 1, derniere: notation.planningDate });
      else {
        vu.count += 1;
        if (notation.planningDate > vu.derniere) vu.derniere = notation.planningDate;
      }
    }
    const exemples = [...parTitre.entries()]
      .sort(([, a], [, b]) => b.count - a.count || (a.derniere < b.derniere ? 1 : a.derniere > b.derniere ? -1 : 0))
      .slice(0, 3)
      .map(([titre]) => titre);
    return { rank: i + 1, domaine: stat.domaine, score: stat.score, proportion: stat.score / premier, exemplesTitresActivites: exemples };
  });
}

export function coupsDeCoeur(ratings: readonly Notation[], catalogue: readonly Activite[], n = 5): CoupDeCoeur[] {
  const activites = parId(catalogue);
  const suivis = new Map<string, CoupDeCoeur & { okAvecNote: number; dateNote: string | null }>();
  for (const notation of ratings) {
    const activite = activites.get(notation.activiteId);
    if (!activite) continue;
    let suivi = suivis.get(activite.id);
    if (!suivi) {
      suivi = { activite, lovedCount: 0, firstLovedAt: null, firstNote: null, okAvecNote: 0, dateNote: null };
      suivis.set(activite.id, suivi);
    }
    const date = notation.planningDate;
    if (notation.value === "LOVED") {
      suivi.lovedCount += 1;
      if (suivi.firstLovedAt === null || date < suivi.firstLovedAt) suivi.firstLovedAt = date;
    }
    if (notation.note) {
      if (notation.value === "OK") suivi.okAvecNote += 1;
      // Strictly earlier only: on equal dates the first met stays.
      if (suivi.dateNote === null || date < suivi.dateNote) {
        suivi.dateNote = date;
        suivi.firstNote = notation.note;
      }
    }
  }
  return [...suivis.values()]
    .filter((s) => s.lovedCount > 0 || s.okAvecNote > 0)
    .sort((a, b) => b.lovedCount - a.lovedCount)
    .slice(0, n)
    .map(({ activite, lovedCount, firstLovedAt, firstNote }) => ({ activite, lovedCount, firstLovedAt, firstNote }));
}

export function domainesACreuser(stats: readonly DomaineStat[]): DomaineStat[] {
  return stats.filter((s) => s.total >= 3 && s.passed >= 1 && s.ok >= 1 && s.score >= -1 && s.score <= 2);
}

/** Number of weekly buckets of a period: its days divided by seven, rounded up. */
export const semainesDeLaPeriode = (jours: number) => Math.ceil(jours / 7);

/** `k` weeks, oldest first, the newest ending yesterday: today's ratings fall in none. */
export function evolutionHebdo(ratings: readonly Notation[], k: number, aujourdhui: Date = new Date()): SemaineNotations[] {
  const semaines: SemaineNotations[] = [];
  for (let s = k - 1; s >= 0; s -= 1) {
    const debut = toDateKey(addDays(aujourdhui, -7 * (s + 1)));
    const fin = toDateKey(addDays(aujourdhui, -7 * s));
    const semaine = { weekStart: debut, loved: 0, ok: 0, passed: 0, total: 0 };
    for (const notation of ratings) {
      if (notation.planningDate < debut || notation.planningDate >= fin) continue;
      semaine[COMPTEUR[notation.value]] += 1;
      semaine.total += 1;
    }
    semaines.push(semaine);
  }
  return semaines;
}
