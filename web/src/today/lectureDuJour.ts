import { catalogueAJour, seedCatalogueActivites } from "../catalogue/seed";
import { toDateKey } from "../data/dates";
import { currentLanguage } from "../i18n";
import { getPlanningDay, type PlanningEnregistre } from "../planning/planningStore";
import { chargerDonneesDuJour, type DonneesDuJour } from "./chargementJour";

// The reads that open the today screen. At start they begin with the boot, while the loading
// screen draws; the screen takes that reading once, when it opens on the same day in the same
// language, and reads afresh on any other opening.

export interface LectureDuJour {
  donnees: Promise<DonneesDuJour>;
  /** The day's stored plan; its failure only counts once the plan is needed. */
  plan: Promise<{ plan: PlanningEnregistre | null } | { erreur: unknown }>;
  /** Both reads once they have ended well, for the screen's first frame; null before. */
  lue: { donnees: DonneesDuJour; plan: PlanningEnregistre | null } | null;
}

const copierPuisLire = () => seedCatalogueActivites().then(chargerDonneesDuJour);

/** The day's data, the built-in catalogue copied in first when its version is not the stored one. */
export async function lireDonneesDuJour(): Promise<DonneesDuJour> {
  // Read alongside the version check: the catalogue is there on every start but the first of a version.
  const [aJour, lues] = await Promise.all([catalogueAJour(), chargerDonneesDuJour()]);
  return aJour ? lues : copierPuisLire();
}

/** Reads begun before the boot: the day's data when they need nothing written first (null otherwise), and the plan. */
interface LecturesAvantBoot {
  cle: string;
  langue: string;
  donnees: Promise<DonneesDuJour | null>;
  plan: LectureDuJour["plan"];
  /** Both once ended: the screen's first frame has them in the same turn as the boot's end. */
  finies?: { donnees: DonneesDuJour | null; plan: Awaited<LectureDuJour["plan"]> };
}

const lirePlan = (cle: string): LectureDuJour["plan"] =>
  getPlanningDay(cle).then(
    (plan) => ({ plan }),
    (erreur: unknown) => ({ erreur }),
  );

export function lireJour(cle: string, avant: LecturesAvantBoot | null = null): LectureDuJour {
  const finies = avant?.finies;
  const lecture: LectureDuJour = {
    donnees: avant ? avant.donnees.then((lues) => lues ?? copierPuisLire()) : lireDonneesDuJour(),
    plan: avant?.plan ?? lirePlan(cle),
    lue: finies?.donnees && "plan" in finies.plan ? { donnees: finies.donnees, plan: finies.plan.plan } : null,
  };
  void Promise.all([lecture.donnees, lecture.plan]).then(
    ([donnees, lu]) => {
      if ("plan" in lu) lecture.lue = { donnees, plan: lu.plan };
    },
    () => {},
  );
  return lecture;
}

let avantBoot: LecturesAvantBoot | null = null;

/** At start, when the page opens at "/": the day's reads begin with the boot, which hands them to the screen or leaves them. */
export function lireAvantBoot(maintenant = new Date()): void {
  if (window.location.pathname !== "/") return;
  const cle = toDateKey(maintenant);
  // Read again after the boot: a catalogue to copy in, a default day profile it made, a failure.
  const donnees = Promise.all([catalogueAJour(), chargerDonneesDuJour()]).then(
    ([aJour, lues]) => (aJour && lues.profilId !== null ? lues : null),
    () => null,
  );
  const lectures: LecturesAvantBoot = { cle, langue: currentLanguage(), donnees, plan: lirePlan(cle) };
  void Promise.all([donnees, lectures.plan]).then(([d, plan]) => (lectures.finies = { donnees: d, plan }));
  avantBoot = lectures;
}

/** The boot's end: the day's reading for the today screen about to open, once the wizard is done. */
export function lectureApresBoot(wizardTermine: boolean, maintenant = new Date()): void {
  const avant = avantBoot;
  avantBoot = null;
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
