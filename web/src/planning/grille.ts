import type { Activite } from "../catalogue/types";
import { addDays, JOURS_SEMAINE, startOfWeek, toDateKey, type NomJour } from "../data/dates";
import { JOURS_SEMAINE_LUNDI } from "../profile/semaine";
import { THEME_VISUELS, plierTexte } from "../ui/themes";
import { decouperMateriel } from "./jourPlanifie";
import type { ActiviteChoisie, PlagePlanifiee } from "./modele";

// The planning page's pure parts: the weeks of a period, the themes of a day and of a period,
// a hand-picked activity, and the picker's search.

export const JOURS_AFFICHES_PAR_DEFAUT: readonly NomJour[] = ["lundi", "mardi", "mercredi", "jeudi", "vendredi"];

export interface CelluleGrille {
  date: Date;
  cle: string;
  /** False for a day outside the period: a placeholder. */
  dansPeriode: boolean;
}

/** The displayed weekdays in Monday-first order; Monday to Friday when none is given. */
export function joursAffichesOrdonnes(jours: readonly NomJour[]): NomJour[] {
  const choisis = new Set(jours.length > 0 ? jours : JOURS_AFFICHES_PAR_DEFAUT);
  return JOURS_SEMAINE_LUNDI.filter((jour) => choisis.has(jour));
}

/** One row per calendar week from the start's week to the last day's, one cell per shown weekday. */
export function semainesDeLaPeriode(debut: Date, nombreJours: number, jours: readonly NomJour[]): CelluleGrille[][] {
  const cleDebut = toDateKey(debut);
  const cleFin = toDateKey(addDays(debut, nombreJours - 1));
  const lundiFin = toDateKey(startOfWeek(addDays(debut, nombreJours - 1)));
  const affiches = joursAffichesOrdonnes(jours);
  const semaines: CelluleGrille[][] = [];
  for (let lundi = startOfWeek(debut); toDateKey(lundi) <= lundiFin; lundi = addDays(lundi, 7)) {
    semaines.push(
      affiches.map((jour) => {
        const date = addDays(lundi, JOURS_SEMAINE_LUNDI.indexOf(jour));
        const cle = toDateKey(date);
        return { date, cle, dansPeriode: cle >= cleDebut && cle <= cleFin };
      }),
    );
  }
  return semaines;
}

const themePrincipal = (activite: ActiviteChoisie | undefined) => activite?.themes[0];

/** The day's most frequent main themes, ties in order of first appearance. */
export function topThemesDuJour(plages: readonly PlagePlanifiee[], n = 3): string[] {
  const comptes = new Map<string, number>();
  for (const plage of plages) {
    const theme = themePrincipal(plage.activite);
    if (theme) comptes.set(theme, (comptes.get(theme) ?? 0) + 1);
  }
  return [...comptes.entries()]
    .sort((a, b) => b[1] - a[1])
    .slice(0, n)
    .map(([theme]) => theme);
}

export interface LigneEquilibre {
  theme: string;
  count: number;
  /** Bar width in percent: 0 without activity, else at least 6. */
  largeur: number;
}

/** The nine themes in their order, then any other theme met, each with its count of main themes. */
export function equilibreDesThemes(jours: readonly (readonly PlagePlanifiee[])[]): { lignes: LigneEquilibre[]; total: number } {
  const comptes = new Map<string, number>();
  let total = 0;
  for (const plages of jours) {
    for (const plage of plages) {
      const theme = themePrincipal(plage.activite);
      if (!theme) continue;
      comptes.set(theme, (comptes.get(theme) ?? 0) + 1);
      total += 1;
    }
  }
  const connus = THEME_VISUELS.map((v) => plierTexte(v.label).replace(/ /g, "_"));
  const ordre = [...connus, ...[...comptes.keys()].filter((t) => !connus.includes(t))];
  const plusGrand = Math.max(1, ...comptes.values());
  const lignes = ordre.map((theme) => {
    const count = comptes.get(theme) ?? 0;
    return { theme, count, largeur: count === 0 ? 0 : Math.max(6, (count / plusGrand) * 100) };
  });
  return { lignes, total };
}

/** A hand-picked activity in place of `remplacee` (or in an empty slot). */
export function choixManuel(activite: Activite, remplacee: ActiviteChoisie | undefined): ActiviteChoisie {
  return {
    activiteId: activite.id,
    titre: activite.titre,
    themes: [activite.theme_principal, ...activite.themes_secondaires],
    enfantsConcernes: remplacee ? [...remplacee.enfantsConcernes] : [],
    duree: remplacee?.duree ?? activite.duree_min_min,
    materielRequis: decouperMateriel(activite.materiel_texte),
    raisonsDuChoix: ["choix manuel"],
  };
}

/** The picker's search over title, main and secondary themes, folded. */
export function filtrerPourChoix(catalogue: readonly Activite[], recherche: string): Activite[] {
  const cherche = plierTexte(recherche);
  if (cherche === "") return [...catalogue];
  return catalogue.filter((a) =>
    plierTexte([a.titre, a.theme_principal, ...a.themes_secondaires].join(" ")).includes(cherche),
  );
}

/** The French weekday name of a date. */
export const nomJourFr = (date: Date): NomJour => JOURS_SEMAINE[date.getDay()]!;
