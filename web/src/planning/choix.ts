import type { Activite } from "../catalogue/types";
import {
  filtreAge,
  filtreAllergenes,
  filtreDuree,
  filtreEnergie,
  filtreFenetreSaison,
  filtreGroupe,
  filtreLieu,
  filtreMaterielIndexe,
  filtreSemaineFestive,
  materielsCorrespondants,
} from "./filtres";
import { inventaireDuRun, retenuePour, type MemoFiltres } from "./memoFiltres";
import { vocabulairesDuCatalogue, type InventaireIndex } from "./preparation";
import type { ChoixActivite, OptionsChoix, PlageProfil, ScoringChoix } from "./modele";
import { scoreActivite } from "./score";

// Choosing the activity of one slot: filter, score, keep the best few, draw one.

const TAILLE_POOL = { basse: 1, moyenne: 3, haute: 5 } as const;

function tailleDuPool(variete: string): number {
  return variete === "basse" || variete === "haute" ? TAILLE_POOL[variete] : TAILLE_POOL.moyenne;
}

type Filtre = (activite: Activite, position: number) => boolean;

/** The run's answers first: once known they cost one read, and they refuse the most. */
function filtresDuChoix(
  plage: PlageProfil,
  catalogue: readonly Activite[],
  options: OptionsChoix,
  inventaire: InventaireIndex,
  memo?: MemoFiltres,
): Filtre {
  const { enfants, meteo, contexte, prefs } = options;
  const maintenant = options.maintenant ?? new Date();
  const festive = options.saisonDejaPlaceeCetteSemaine ?? false;
  const tempsFort = options.jourDeTempsFort ?? false;
  const parHoraires = retenuePour(memo, catalogue, `horaires:${plage.heure_debut}-${plage.heure_fin}`, (a) =>
    filtreDuree(a, plage),
  );
  const parEnfants = retenuePour(
    memo,
    catalogue,
    `enfants:${enfants.map((e) => e.id).join(",")}`,
    (a) => filtreAge(a, enfants, maintenant) && filtreGroupe(a, enfants) && filtreAllergenes(a, enfants),
  );
  const parMateriel = retenuePour(memo, catalogue, "materiel", (a) =>
    filtreMaterielIndexe(a, inventaire, options.mappingMateriel),
  );
  return (activite, i) =>
    parMateriel(i, activite) &&
    parEnfants(i, activite) &&
    parHoraires(i, activite) &&
    filtreLieu(activite, meteo, contexte, prefs.interieurSiPluie) &&
    filtreEnergie(activite, contexte) &&
    (options.dateDuJour === undefined || filtreFenetreSaison(activite, options.dateDuJour)) &&
    filtreSemaineFestive(activite, festive, tempsFort);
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

/** `memo` is a run's: its catalogue, materials and moment stay the same from slot to slot. */
export function choisirActivitePourPlage(
  plage: PlageProfil,
  catalogue: readonly Activite[],
  options: OptionsChoix,
  memo?: MemoFiltres,
): ChoixActivite | null {
  const vocabulaires = options.vocabulaires ?? vocabulairesDuCatalogue(catalogue);
  const inventaire = inventaireDuRun(memo, options.materielDispo, vocabulaires);
  const eligibles = catalogue.filter(filtresDuChoix(plage, catalogue, options, inventaire, memo));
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
  if (!choisie) return null;
  return {
    activite: choisie,
    raisons: raisonsDuChoix(choisie, options.scoring),
    materielIds: materielsCorrespondants(choisie, inventaire, options.mappingMateriel),
  };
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
