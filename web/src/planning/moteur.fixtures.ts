import { activiteFixture } from "../catalogue/testing";
import type { Activite } from "../catalogue/types";
import type { NomJour } from "../data/dates";
import type { TypePlage } from "../ui/plageTypes";
import { PREFERENCES_PAR_DEFAUT, type OptionsChoix, type PlageProfil, type ScoringChoix } from "./modele";
import type { EnfantPresent } from "./types";

export { materielFixture as materiel } from "../materials/testing";

// Small builders for the engine's tests and benchmark: every record starts neutral (no
// bound, nothing needed, no bonus) and a test states only what it is about.

export function activite(id: string, champs: Partial<Activite> = {}): Activite {
  return activiteFixture({
    id,
    titre: `activité ${id}`,
    age_min_mois: 0,
    age_max_mois: 72,
    duree_min_min: 10,
    duree_max_min: 30,
    nb_enfants_min: null,
    nb_enfants_max: null,
    materiel_texte: "aucun",
    energie_enfant: "moderee",
    saisonnalite: "toute annee",
    ...champs,
  });
}

export const SEMAINE: NomJour[] = ["lundi", "mardi", "mercredi", "jeudi", "vendredi"];

export function enfant(id: number, champs: Partial<EnfantPresent> = {}): EnfantPresent {
  return {
    id,
    prenom: `enfant ${id}`,
    date_naissance: null,
    jours_presence: SEMAINE,
    demi_journees: {},
    allergies: null,
    ...champs,
  };
}

export function plage(id: number, heureDebut: string, heureFin: string, type: TypePlage = "activite_dirigee"): PlageProfil {
  return { id, nom: `plage ${id}`, type, heure_debut: heureDebut, heure_fin: heureFin };
}


export function scoring(champs: Partial<ScoringChoix> = {}): ScoringChoix {
  return {
    themesRecents: [],
    comptesThemes: {},
    totalActivitesChoisies: 0,
    idsRecemmentUsees: new Set(),
    exclureCategoriesRecentes: false,
    equilibreSurPeriode: false,
    exterieurSiBeau: false,
    meteoFavorable: false,
    ...champs,
  };
}

export function options(champs: Partial<OptionsChoix> = {}): OptionsChoix {
  return {
    enfants: [enfant(1)],
    meteo: "favorable",
    contexte: "normal",
    materielDispo: [],
    mappingMateriel: new Map(),
    scoring: scoring(),
    prefs: { ...PREFERENCES_PAR_DEFAUT },
    rng: () => 0,
    ...champs,
  };
}

/** A small seeded generator (mulberry32): the same seed, the same sequence. */
export function rngGraine(graine: number): () => number {
  let etat = graine >>> 0;
  return () => {
    etat = (etat + 0x6d2b79f5) >>> 0;
    let t = etat;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
