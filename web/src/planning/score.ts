import type { Activite } from "../catalogue/types";
import type { ScoringChoix } from "./modele";

// How well an activity suits a slot, given what the run has placed so far: the sum of
// seven whole-number terms.

export const BONUS_SAISON = 4;

type Notee = Pick<Activite, "id" | "theme_principal" | "themes_secondaires" | "lieu" | "fete_id">;

/**
 * Per theme, the sum of the weights of the recent days that hold it: the newer the day, the
 * heavier (oldest 1, then 2, ...). Empty when recent themes do not count.
 */
function poidsDesThemesRecents(scoring: ScoringChoix): Map<string, number> {
  const poids = new Map<string, number>();
  if (!scoring.exclureCategoriesRecentes) return poids;
  scoring.themesRecents.forEach((liste, i) => {
    for (const theme of new Set(liste)) poids.set(theme, (poids.get(theme) ?? 0) + i + 1);
  });
  return poids;
}

/** Themes placed on recent days cost more the closer the day; the main theme costs most. */
function termeThemesRecents(activite: Notee, poids: ReadonlyMap<string, number>): number {
  if (poids.size === 0) return 0;
  let terme = -3 * (poids.get(activite.theme_principal) ?? 0);
  for (const theme of activite.themes_secondaires) terme -= poids.get(theme) ?? 0;
  return terme;
}

/** Pulls each main theme towards a tenth of the activities chosen so far. */
function termeEquilibre(activite: Notee, scoring: ScoringChoix): number {
  if (!scoring.equilibreSurPeriode || scoring.totalActivitesChoisies === 0) return 0;
  const compte = scoring.comptesThemes[activite.theme_principal] ?? 0;
  // A multiple of 0.2: never halfway between two integers, so rounding has no tie to break.
  return Math.round((scoring.totalActivitesChoisies / 10 - compte) * 2);
}

function termeExterieur(activite: Notee, scoring: ScoringChoix): number {
  if (!scoring.exterieurSiBeau || !scoring.meteoFavorable) return 0;
  if (activite.lieu === "exterieur") return 2;
  return activite.lieu === "les_deux" ? 1 : 0;
}

function termeFete(activite: Notee, scoring: ScoringChoix): number {
  return scoring.feteActive && activite.fete_id === scoring.feteActive ? 12 : 0;
}

function termeSaison(activite: Notee, scoring: ScoringChoix): number {
  if (!scoring.activitesDeSaison?.has(activite.id)) return 0;
  return scoring.premierJourDeSaison ? 2 * BONUS_SAISON : BONUS_SAISON;
}

/** The scores of one slot's candidates: what depends only on the slot is worked out once. */
export function noteurDuChoix(scoring: ScoringChoix): (activite: Notee) => number {
  const poids = poidsDesThemesRecents(scoring);
  return (activite) =>
    termeThemesRecents(activite, poids) +
    termeEquilibre(activite, scoring) +
    termeExterieur(activite, scoring) +
    termeFete(activite, scoring) +
    termeSaison(activite, scoring) +
    (scoring.idsRecemmentUsees.has(activite.id) ? -5 : 0) +
    Math.min(activite.themes_secondaires.length, 3);
}

export function scoreActivite(activite: Notee, scoring: ScoringChoix): number {
  return noteurDuChoix(scoring)(activite);
}
