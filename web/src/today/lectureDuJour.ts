import { catalogueAJour, seedCatalogueActivites } from "../catalogue/seed";
import { toDateKey } from "../data/dates";
import { currentLanguage } from "../i18n";
import { getPlanningDay, type PlanningEnregistre } from "../planning/planningStore";
import { chargerDonneesDuJour, type DonneesDuJour } from "./chargementJour";

// The reads that open the today screen. At start they begin with the boot (or once it is done,
// when the last boot did not find the wizard done), while the loading screen and the layout
// draw; the screen takes that reading once, when it opens on the same day in the same
// language, and reads afresh on any other opening.

export interface LectureDuJour {
  donnees: Promise<DonneesDuJour>;
  /** The day's stored plan; its failure only counts once the plan is needed. */
  plan: Promise<{ plan: PlanningEnregistre | null } | { erreur: unknown }>;
  /** Both reads once they have ended well, for the screen's first frame; null before. */
  lue: { donnees: DonneesDuJour; plan: PlanningEnregistre | null } | null;
}

/** The day's data, the built-in catalogue copied in first when its version is not the stored one. */
export async function lireDonneesDuJour(): Promise<DonneesDuJour> {
  // Read alongside the version check: the catalogue is there on every start but the first of a version.
  const [aJour, lues] = await Promise.all([catalogueAJour(), chargerDonneesDuJour()]);
  if (aJour) return lues;
  await seedCatalogueActivites();
  return chargerDonneesDuJour();
}

/** Reads begun before the boot: no write among them, so nothing is copied in before the boot allows it. */
interface LecturesAvantBoot {
  cle: string;
  langue: string;
  aJour: Promise<boolean>;
  donnees: Promise<DonneesDuJour>;
  plan: LectureDuJour["plan"];
}

const lirePlan = (cle: string): LectureDuJour["plan"] =>
  getPlanningDay(cle).then(
    (plan) => ({ plan }),
    (erreur: unknown) => ({ erreur }),
  );

/** The day's data from reads begun before the boot, read again where the boot may have changed it. */
async function reprendreDonnees(avant: LecturesAvantBoot): Promise<DonneesDuJour> {
  try {
    const [aJour, lues] = await Promise.all([avant.aJour, avant.donnees]);
    // A default day profile made by the boot is not in reads begun before it.
    if (aJour && lues.profilId !== null) return lues;
  } catch {
    // read again below: a lasting failure shows from there
  }
  await seedCatalogueActivites();
  return chargerDonneesDuJour();
}

export function lireJour(cle: string, avant: LecturesAvantBoot | null = null): LectureDuJour {
  const lecture: LectureDuJour = {
    donnees: avant ? reprendreDonnees(avant) : lireDonneesDuJour(),
    plan: avant?.plan ?? lirePlan(cle),
    lue: null,
  };
  void Promise.all([lecture.donnees, lecture.plan]).then(
    ([donnees, lu]) => {
      if ("plan" in lu) lecture.lue = { donnees, plan: lu.plan };
    },
    () => {},
  );
  return lecture;
}

/** Set by the boot when the wizard is done: the next start may begin the day's reads before its boot. */
export const ACCUEIL_PRET_STORAGE_KEY = "grln.accueil_pret";

let avantBoot: LecturesAvantBoot | null = null;

/**
 * At start, before the boot: the day's reads begin when the page opens at "/" and the last boot
 * found the wizard done. The boot then hands them to the screen, or leaves them.
 */
export function lireAvantBoot(maintenant = new Date()): void {
  try {
    if (window.location.pathname !== "/" || window.localStorage.getItem(ACCUEIL_PRET_STORAGE_KEY) !== "1") return;
  } catch {
    return;
  }
  const cle = toDateKey(maintenant);
  const aJour = catalogueAJour();
  const donnees = chargerDonneesDuJour();
  // Their failures are taken up once the boot is done.
  aJour.catch(() => {});
  donnees.catch(() => {});
  avantBoot = { cle, langue: currentLanguage(), aJour, donnees, plan: lirePlan(cle) };
}

/** The boot's end: remembers whether the wizard is done, and begins the day's reading for the today screen. */
export function lectureApresBoot(wizardTermine: boolean, maintenant = new Date()): void {
  const avant = avantBoot;
  avantBoot = null;
  try {
    if (wizardTermine) window.localStorage.setItem(ACCUEIL_PRET_STORAGE_KEY, "1");
    else window.localStorage.removeItem(ACCUEIL_PRET_STORAGE_KEY);
  } catch {
    // the next start waits for its boot
  }
  if (wizardTermine && window.location.pathname === "/") commencerLectureDuJour(maintenant, avant);
}

let enAttente: { cle: string; langue: string; lecture: LectureDuJour } | null = null;

/** Starts the reading of today for the screen about to open, from reads begun before the boot when they are of the same day and language. */
export function commencerLectureDuJour(maintenant = new Date(), avant: LecturesAvantBoot | null = null): LectureDuJour {
  const cle = toDateKey(maintenant);
  const lecture = lireJour(cle, avant && avant.cle === cle && avant.langue === currentLanguage() ? avant : null);
  // Its failure is the screen's to show, once it takes the reading.
  lecture.donnees.catch(() => {});
  enAttente = { cle, langue: currentLanguage(), lecture };
  return lecture;
}

/** The reading started for this day in the current language, handed out once; null otherwise. */
export function prendreLectureDuJour(cle: string): LectureDuJour | null {
  const prise = enAttente;
  enAttente = null;
  return prise && prise.cle === cle && prise.langue === currentLanguage() ? prise.lecture : null;
}
