import type { Activite } from "../catalogue/types";
import { addDays, JOURS_SEMAINE, type NomJour } from "../data/dates";
import type { Materiel } from "../materials/types";
import { computeStatistiques } from "../planning/statistiques";
import {
  PREFERENCES_PAR_DEFAUT,
  type ContextePlanning,
  type OptionsChoix,
  type PlagePlanifiee,
  type PreferencesPlanning,
  type ResultatPlanning,
} from "../planning/modele";
import type { EnfantPresent, HumeurGroupe } from "../planning/types";
import { toMeteoPrevue, type ConditionMeteo } from "./meteo";
import type { EnfantDuJour, ProchainJour } from "./types";

// The today screen's rules, apart from React and the database: who is expected, the next day
// with children, and how a swapped activity replaces the previous one.

export const nomDuJour = (date: Date): NomJour => JOURS_SEMAINE[date.getDay()]!;

/** Presence by weekday only; half-days matter to the planner, not to this list. */
export function enfantsPresentsLe<T extends Pick<EnfantDuJour, "jours_presence">>(enfants: readonly T[], jour: NomJour): T[] {
  return enfants.filter((enfant) => Array.isArray(enfant.jours_presence) && enfant.jours_presence.includes(jour));
}

/** A child as the planner sees it for one day: present on that weekday only. */
export function enfantPourMoteur(enfant: EnfantDuJour, jour: NomJour): EnfantPresent {
  return {
    id: enfant.id,
    prenom: enfant.prenom,
    date_naissance: enfant.date_naissance,
    jours_presence: [jour],
    demi_journees: enfant.demi_journees,
    allergies: enfant.allergies,
  };
}

export function prochainJourPresent(
  aujourdhui: Date,
  enfants: readonly EnfantDuJour[],
  horizon = 14,
): ProchainJour | null {
  for (let offset = 1; offset <= horizon; offset += 1) {
    const date = addDays(aujourdhui, offset);
    const jourFr = nomDuJour(date);
    const enfantIds = enfantsPresentsLe(enfants, jourFr).map((e) => e.id);
    if (enfantIds.length > 0) return { date, jourFr, enfantIds, offset };
  }
  return null;
}

const decouper = (texte: string | null | undefined): string[] =>
  (texte ?? "")
    .split(/[,;]/)
    .map((morceau) => morceau.trim())
    .filter((morceau) => morceau !== "");

/**
 * The slot with another activity in place of its own. The children stay those of the previous
 * activity; the duration stays the previous one as far as the new activity's range allows.
 */
export function plageAvecAutreActivite(
  plage: PlagePlanifiee,
  activite: Activite,
  raisons: string[],
  materielIds?: number[],
): PlagePlanifiee {
  const precedente = plage.activite;
  const duree = Math.max(activite.duree_min_min, Math.min(activite.duree_max_min, precedente?.duree ?? activite.duree_max_min));
  return {
    ...plage,
    activite: {
      activiteId: activite.id,
      titre: activite.titre,
      themes: [activite.theme_principal, ...activite.themes_secondaires],
      enfantsConcernes: [...(precedente?.enfantsConcernes ?? [])],
      duree,
      materielRequis: decouper(activite.materiel_texte),
      ...(materielIds ? { materielIds } : {}),
      raisonsDuChoix: raisons,
    },
  };
}

export interface DonneesAutreIdee {
  plages: readonly PlagePlanifiee[];
  plage: PlagePlanifiee;
  enfants: EnfantPresent[];
  contexte: ContextePlanning;
  humeur: HumeurGroupe;
  condition: ConditionMeteo;
  materiel: readonly Materiel[];
  dateDuJour: string;
  /** Activities an undo may bring back into another slot: kept out like the day's own. */
  enAttente?: readonly string[];
}

/** The choice options of "another idea": the rest of the day weighs, the calendar does not. */
export function optionsAutreIdee(d: DonneesAutreIdee): OptionsChoix {
  const prefs: PreferencesPlanning = { ...PREFERENCES_PAR_DEFAUT, ...d.contexte.preferences };
  const prevue = toMeteoPrevue(d.condition);
  const meteo = prefs.adaptationMeteo && prevue ? prevue : "favorable";
  const autres = d.plages.filter((p) => p.plageHoraireId !== d.plage.plageHoraireId && p.activite);
  const comptesThemes: Record<string, number> = {};
  let totalActivitesChoisies = 0;
  const idsRecemmentUsees = new Set(d.contexte.idsRecemmentUsees ?? []);
  for (const autre of autres) {
    const theme = autre.activite!.themes[0];
    if (theme) {
      comptesThemes[theme] = (comptesThemes[theme] ?? 0) + 1;
      totalActivitesChoisies += 1;
    }
    idsRecemmentUsees.add(autre.activite!.activiteId);
  }
  return {
    enfants: d.enfants,
    meteo,
    contexte: d.humeur,
    // Every material, available or not: a swap may propose what is put away.
    materielDispo: d.materiel,
    mappingMateriel: d.contexte.mappingMateriel,
    scoring: {
      themesRecents: [],
      comptesThemes,
      totalActivitesChoisies,
      idsRecemmentUsees,
      exclureCategoriesRecentes: prefs.exclureCategoriesRecentes,
      equilibreSurPeriode: prefs.equilibreSurPeriode,
      exterieurSiBeau: prefs.exterieurSiBeau,
      meteoFavorable: prefs.adaptationMeteo && meteo === "favorable",
    },
    prefs,
    // What another slot of the day already holds is proposed only when nothing else fits.
    idsExclus: new Set([...autres.map((autre) => autre.activite!.activiteId), ...(d.enAttente ?? [])]),
    dateDuJour: d.dateDuJour,
  };
}

/** One edited day as a run to store, its figures against the catalogue, without alerts. */
export function runDuJour(date: string, plages: PlagePlanifiee[], catalogue: readonly Activite[]): ResultatPlanning {
  const joursPlanifies = [{ date, plages }];
  return { joursPlanifies, statistiques: computeStatistiques(joursPlanifies, catalogue), alertes: [] };
}
