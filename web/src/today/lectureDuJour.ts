import { catalogueAJour, seedCatalogueActivites } from "../catalogue/seed";
import { toDateKey } from "../data/dates";
import { currentLanguage } from "../i18n";
import { getPlanningDay, type PlanningEnregistre } from "../planning/planningStore";
import { chargerDonneesDuJour, type DonneesDuJour } from "./chargementJour";

// The reads that open the today screen. At start they begin as soon as the boot is done, while
// the layout draws; the screen takes that reading once, when it opens on the same day in the
// same language, and reads afresh on any other opening.

export interface LectureDuJour {
  donnees: Promise<DonneesDuJour>;
  /** The day's stored plan; its failure only counts once the plan is needed. */
  plan: Promise<{ plan: PlanningEnregistre | null } | { erreur: unknown }>;
}

/** The day's data, the built-in catalogue copied in first when its version is not the stored one. */
export async function lireDonneesDuJour(): Promise<DonneesDuJour> {
  // Read alongside the version check: the catalogue is there on every start but the first of a version.
  const [aJour, lues] = await Promise.all([catalogueAJour(), chargerDonneesDuJour()]);
  if (aJour) return lues;
  await seedCatalogueActivites();
  return chargerDonneesDuJour();
}

export function lireJour(cle: string): LectureDuJour {
  return {
    donnees: lireDonneesDuJour(),
    plan: getPlanningDay(cle).then(
      (plan) => ({ plan }),
      (erreur: unknown) => ({ erreur }),
    ),
  };
}

let enAttente: { cle: string; langue: string; lecture: LectureDuJour } | null = null;

/** Starts the reading of today for the screen about to open. */
export function commencerLectureDuJour(maintenant = new Date()): void {
  const cle = toDateKey(maintenant);
  const lecture = lireJour(cle);
  // Its failure is the screen's to show, once it takes the reading.
  lecture.donnees.catch(() => {});
  enAttente = { cle, langue: currentLanguage(), lecture };
}

/** The reading started for this day in the current language, handed out once; null otherwise. */
export function prendreLectureDuJour(cle: string): LectureDuJour | null {
  const prise = enAttente;
  enAttente = null;
  return prise && prise.cle === cle && prise.langue === currentLanguage() ? prise.lecture : null;
}
