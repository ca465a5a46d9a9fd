import { listEnfants } from "../children/enfants";
import type { Enfant } from "../children/enfant";
import { prelecture } from "../data/prelecture";
import { currentLanguage } from "../i18n";
import { listMateriel } from "../materials/materiel";
import type { Materiel } from "../materials/types";
import { listActivites } from "./activites";
import { copiesTerminees } from "./seed";
import type { Activite } from "./types";

// The catalogue page's three reads, made ahead once the first screen is drawn (and kept from
// each opening for the next), so that the page can draw its cards with its first frame.

export interface DonneesFiches {
  activites: Activite[];
  enfants: Enfant[];
  materiel: Materiel[];
}

const lecture = prelecture<DonneesFiches>(
  () => Promise.all([listActivites(), listEnfants(), listMateriel()]).then(([activites, enfants, materiel]) => ({ activites, enfants, materiel })),
  currentLanguage,
);

/**
 * Reads the activities (in the current language), the active children and the inventory; a copy
 * of the built-in catalogue under way is waited for first, so that every sheet is there.
 */
export async function lireFiches(): Promise<DonneesFiches> {
  await copiesTerminees();
  return lecture.lire();
}

/** The last reading when nothing has been written since it began; null otherwise. */
export const fichesPrelues = lecture.fraiche;
