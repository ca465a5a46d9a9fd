import type { Activite } from "../catalogue/types";
import {
  filtreAge,
  filtreAllergenes,
  filtreDuree,
  filtreEnergie,
  filtreFenetreSaison,
  filtreGroupe,
  filtreLieu,
  filtreMateriel,
  filtreSemaineFestive,
} from "./filtres";
import type { ChoixActivite, OptionsChoix, PlageProfil, ScoringChoix } from "./modele";
import { scoreActivite } from "./score";

// Choosing the activity of one slot: filter, score, keep the best few, draw one.

const TAILLE_POOL = { basse: 1, moyenne: 3, haute: 5 } as const;

function tailleDuPool(variete: string): number {
  return variete === "basse" || variete === "haute" ? TAILLE_POOL[variete] : TAILLE_POOL.moyenne;
}

function convient(activite: Activite, plage: PlageProfil, options: OptionsChoix): boolean {
  const { enfants, meteo, contexte } = options;
  return (
    filtreAge(activite, enfants, options.maintenant ?? new Date()) &&
    filtreGroupe(activite, enfants) &&
    filtreDuree(activite, plage) &&
    filtreLieu(activite, meteo, contexte, options.prefs.interieurSiPluie) &&
    filtreEnergie(activite, contexte) &&
    filtreAllergenes(activite, enfants) &&
    filtreMateriel(activite, options.materielDispo, options.mappingMateriel) &&
    (options.dateDuJour === undefined || filtreFenetreSaison(activite, options.dateDuJour)) &&
    filtreSemaineFestive(activite, options.saisonDejaPlaceeCetteSemaine ?? false, options.jourDeTempsFort ?? false)
  );
}

/** Why the activity was chosen, in fixed French whatever the interface language. */
export function raisonsDuChoix(activite: Activite, scoring: ScoringChoix): string[] {
  const raisons = [`thème ${activite.theme_principal}`];
  if (scoring.totalActivitesChoisies > 0 && (scoring.comptesThemes[activite.theme_principal] ?? 0) === 0) {
    raisons.push("nouveau thème dans la période");
  }
  if (activite.lieu === "exterieur") raisons.push("activité extérieure (météo OK)");
  if (activite.energie_enfant === "calme") raisons.push("activité calme");
  if (activite.fete_id && activite.fete_id === scoring.feteActive) raisons.push(`thème de saison ${activite.fete_id}`);
  return raisons;
}

export function choisirActivitePourPlage(
  plage: PlageProfil,
  catalogue: readonly Activite[],
  options: OptionsChoix,
): ChoixActivite | null {
  const eligibles = catalogue.filter((activite) => convient(activite, plage, options));
  if (eligibles.length === 0) return null;

  let candidates = eligibles;
  const exclus = options.idsExclus;
  if (exclus && exclus.size > 0) {
    const restantes = eligibles.filter((activite) => !exclus.has(activite.id));
    // Rather the same activity twice in a day than an empty slot.
    if (restantes.length > 0) candidates = restantes;
  }

  // Array#sort is stable: equal scores keep the catalogue's order.
  const notees = candidates.map((activite) => ({ activite, score: scoreActivite(activite, options.scoring) }));
  notees.sort((a, b) => b.score - a.score);
  const pool = notees.slice(0, tailleDuPool(options.prefs.varieteParJour));

  let choisie: Activite | undefined;
  if (options.prefs.varieteParJour === "basse") {
    choisie = pool[0]?.activite;
  } else {
    const tirage = (options.rng ?? Math.random)();
    choisie = pool[Math.floor(tirage * pool.length)]?.activite;
  }
  return choisie ? { activite: choisie, raisons: raisonsDuChoix(choisie, options.scoring) } : null;
}

/** Another idea for a slot of today: never the current activity, always a few to draw from. */
export function autreIdeePourPlage(
  plage: PlageProfil,
  activiteActuelleId: string,
  catalogue: readonly Activite[],
  options: OptionsChoix,
): ChoixActivite | null {
  return choisirActivitePourPlage(
    plage,
    catalogue.filter((activite) => activite.id !== activiteActuelleId),
    { ...options, prefs: { ...options.prefs, varieteParJour: "moyenne" } },
  );
}
