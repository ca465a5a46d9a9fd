import type { SaisonId, TempsFort } from "../calendar/types";
import type { Activite } from "../catalogue/types";
import { addDays, JOURS_SEMAINE, toDateKey, type NomJour } from "../data/dates";
import { buildAlertes } from "./alertes";
import { choisirActivitePourPlage } from "./choix";
import { activitesDeLaSaison } from "./filtres";
import {
  activiteChoisie,
  demiJourneeDe,
  enfantsDeLaDemiJournee,
  enfantsPresentsLeJour,
  plagePlanifiee,
} from "./jourPlanifie";
import { correspondancesDuRun, inventaireDuRun, memoDuRun, type MemoFiltres } from "./memoFiltres";
import { motsRequisDuCatalogue, vocabulairesDesMots, type Vocabulaires } from "./preparation";
import {
  PREFERENCES_PAR_DEFAUT,
  TYPES_PLAGE_ACTIVITE,
  type ContextePlanning,
  type DemandePlanning,
  type JourPlanifie,
  type PlageProfil,
  type PreferencesPlanning,
  type Resolveur,
  type ResultatPlanning,
  type ScoringChoix,
} from "./modele";
import { computeStatistiques } from "./statistiques";
import type { EnfantPresent, HumeurGroupe, MeteoPlanning } from "./types";

// The planning of 1 to 30 consecutive days. Pure: the same request, context, moment and
// random sequence give the same plan.

export const NOMBRE_JOURS_MAX = 30;

/** What the run knows and has placed so far; lives for one call. */
interface Run {
  demande: DemandePlanning;
  contexte: ContextePlanning;
  prefs: PreferencesPlanning;
  humeurs: Map<string, HumeurGroupe>;
  meteos: Map<string, MeteoPlanning>;
  maintenant: Date;
  memo: MemoFiltres;
  comptesThemes: Partial<Record<string, number>>;
  total: number;
  themesParJour: string[][];
  idsParJour: string[][];
  /** The weeks (see `Jour.semaine`) that have a festive activity. */
  semainesFestives: Set<number>;
  joursSousMinimum: number;
  saisons: Map<SaisonId, ReadonlySet<string>>;
  /** The ids used before the run, copied into each day's recent ids. */
  recentsAvant: readonly string[];
  /** The children of each weekday's half: the same list from week to week. */
  groupes: Map<string, EnfantPresent[]>;
  /** The children of each weekday. */
  presents: Map<NomJour, EnfantPresent[]>;
  vocabulaires: Vocabulaires;
}

/** One day while its slots are filled. */
interface Jour {
  cle: string;
  /** The run's day number of the week's Monday: the same for every day of a week. */
  semaine: number;
  nomJour: NomJour;
  enfants: EnfantPresent[];
  humeur: HumeurGroupe;
  meteo: MeteoPlanning;
  meteoFavorable: boolean;
  tempsFort: TempsFort | null;
  /** Made when the day's first slot is filled (days without children need none). */
  recents: Set<string> | null;
  themesRecents: readonly string[][];
  themes: string[];
  ids: string[];
  /** The same ids: a slot leaves out what the day already holds. */
  exclus: Set<string>;
  calendrier: { deSaison: ReadonlySet<string>; feteActive: string | null } | null;
}

function fusionnerPreferences(...sources: (Partial<PreferencesPlanning> | undefined)[]): PreferencesPlanning {
  const prefs: PreferencesPlanning = { ...PREFERENCES_PAR_DEFAUT };
  for (const source of sources) {
    if (!source) continue;
    for (const [champ, valeur] of Object.entries(source)) {
      if (valeur !== undefined) (prefs as unknown as Record<string, unknown>)[champ] = valeur;
    }
  }
  return prefs;
}

function resoudre<T>(resolveur: Resolveur<T> | undefined, cle: string): T | null {
  if (typeof resolveur === "function") return (resolveur as (cle: string) => T | null | undefined)(cle) ?? null;
  return resolveur ?? null;
}

/** The last `n` entries; none when n is 0 (slice(-0) would give them all). */
const derniers = <T>(liste: readonly T[], n: number): readonly T[] => (n > 0 ? liste.slice(-n) : []);

function ouvrirRun(demande: DemandePlanning, contexte: ContextePlanning): Run {
  // The catalogue's texts are checked once per run, for its words and its vocabularies.
  const requis = motsRequisDuCatalogue(contexte.catalogue);
  return {
    demande,
    contexte,
    prefs: fusionnerPreferences(contexte.preferences, demande.preferences),
    humeurs: new Map((demande.contextes ?? []).map((c) => [toDateKey(c.date), c.type])),
    meteos: new Map((demande.meteoPrevue ?? []).map((m) => [toDateKey(m.date), m.condition])),
    maintenant: contexte.maintenant ?? new Date(),
    memo: memoDuRun(contexte.catalogue, requis),
    comptesThemes: {},
    total: 0,
    themesParJour: [],
    idsParJour: [],
    semainesFestives: new Set(),
    joursSousMinimum: 0,
    saisons: new Map(),
    recentsAvant: [...(contexte.idsRecemmentUsees ?? [])],
    groupes: new Map(),
    presents: new Map(),
    vocabulaires: vocabulairesDesMots(requis),
  };
}

function presentsLe(run: Run, nomJour: NomJour): EnfantPresent[] {
  let enfants = run.presents.get(nomJour);
  if (!enfants) run.presents.set(nomJour, (enfants = enfantsPresentsLeJour(run.demande.enfantsPresents, nomJour)));
  return enfants;
}

function ouvrirJour(run: Run, date: Date, numero: number): Jour {
  const { prefs, contexte } = run;
  const cle = toDateKey(date);
  const nomJour = JOURS_SEMAINE[date.getDay()]!;
  const meteo = prefs.adaptationMeteo ? (run.meteos.get(cle) ?? "favorable") : "favorable";
  return {
    cle,
    semaine: numero - ((date.getDay() + 6) % 7),
    nomJour,
    enfants: presentsLe(run, nomJour),
    humeur: run.humeurs.get(cle) ?? "normal",
    meteo,
    meteoFavorable: prefs.adaptationMeteo && meteo === "favorable",
    tempsFort: contexte.tempsFort?.(cle) ?? null,
    recents: null,
    themesRecents: derniers(run.themesParJour, prefs.delaiThemeJours),
    themes: [],
    ids: [],
    exclus: new Set(),
    calendrier: null,
  };
}

/** The ids used before the run and on the last days, then those placed today. */
function recentsDuJour(run: Run, jour: Jour): Set<string> {
  if (jour.recents) return jour.recents;
  const recents = new Set(run.recentsAvant);
  for (const ids of derniers(run.idsParJour, run.prefs.delaiMaterielJours)) for (const id of ids) recents.add(id);
  return (jour.recents = recents);
}

function estPlanifie(run: Run, jour: Jour): boolean {
  if (jour.enfants.length === 0) return false;
  if (jour.nomJour === "samedi") return run.prefs.inclureSamedi;
  return jour.nomJour !== "dimanche" || run.prefs.inclureDimanche;
}

/** The calendar is asked only on days that choose activities: its answers cost more than a choice. */
function calendrierDuJour(run: Run, jour: Jour): NonNullable<Jour["calendrier"]> {
  if (jour.calendrier) return jour.calendrier;
  const saison = resoudre(run.contexte.saisonActive, jour.cle);
  let deSaison = saison ? run.saisons.get(saison) : new Set<string>();
  if (!deSaison && saison) {
    const { catalogue, materielDispo, mappingMateriel } = run.contexte;
    const index = inventaireDuRun(run.memo, materielDispo, run.vocabulaires);
    const correspondances = correspondancesDuRun(run.memo, catalogue, index, mappingMateriel);
    deSaison = activitesDeLaSaison(catalogue, correspondances, materielDispo, saison);
    run.saisons.set(saison, deSaison);
  }
  return (jour.calendrier = { deSaison: deSaison ?? new Set(), feteActive: resoudre(run.contexte.feteActive, jour.cle) });
}

function scoringDuJour(run: Run, jour: Jour): ScoringChoix {
  const { deSaison, feteActive } = calendrierDuJour(run, jour);
  return {
    themesRecents: jour.themesRecents,
    comptesThemes: run.comptesThemes,
    totalActivitesChoisies: run.total,
    idsRecemmentUsees: recentsDuJour(run, jour),
    exclureCategoriesRecentes: run.prefs.exclureCategoriesRecentes,
    equilibreSurPeriode: run.prefs.equilibreSurPeriode,
    exterieurSiBeau: run.prefs.exterieurSiBeau,
    meteoFavorable: jour.meteoFavorable,
    feteActive,
    activitesDeSaison: deSaison,
    premierJourDeSaison: jour.tempsFort?.nature === "saison",
  };
}

function placer(run: Run, jour: Jour, activite: Activite): void {
  run.comptesThemes[activite.theme_principal] = (run.comptesThemes[activite.theme_principal] ?? 0) + 1;
  run.total += 1;
  jour.themes.push(activite.theme_principal);
  jour.ids.push(activite.id);
  jour.exclus.add(activite.id);
  recentsDuJour(run, jour).add(activite.id);
  if (activite.fete_id) run.semainesFestives.add(jour.semaine);
}

function enfantsDuCreneau(run: Run, jour: Jour, plage: PlageProfil): EnfantPresent[] {
  const demi = demiJourneeDe(plage.heure_debut);
  const cle = `${jour.nomJour} ${demi}`;
  let enfants = run.groupes.get(cle);
  if (!enfants) run.groupes.set(cle, (enfants = enfantsDeLaDemiJournee(jour.enfants, jour.nomJour, demi)));
  return enfants;
}

function remplirPlage(run: Run, jour: Jour, plage: PlageProfil) {
  const enfants = enfantsDuCreneau(run, jour, plage);
  if (enfants.length === 0) return undefined;
  const { contexte } = run;
  const choix = choisirActivitePourPlage(
    plage,
    contexte.catalogue,
    {
      enfants,
      meteo: jour.meteo,
      contexte: jour.humeur,
      materielDispo: contexte.materielDispo,
      mappingMateriel: contexte.mappingMateriel,
      scoring: scoringDuJour(run, jour),
      prefs: run.prefs,
      idsExclus: jour.exclus,
      dateDuJour: jour.cle,
      saisonDejaPlaceeCetteSemaine: run.semainesFestives.has(jour.semaine),
      jourDeTempsFort: jour.tempsFort !== null,
      rng: contexte.rng,
      maintenant: run.maintenant,
      vocabulaires: run.vocabulaires,
    },
    run.memo,
  );
  if (!choix) return undefined;
  placer(run, jour, choix.activite);
  return activiteChoisie(choix.activite, plage, enfants, choix.raisons, choix.materielIds);
}

/** A day not planned keeps all its slots, without activities. */
function planifierJour(run: Run, date: Date, numero: number): JourPlanifie {
  const jour = ouvrirJour(run, date, numero);
  const planifie = estPlanifie(run, jour);
  const plages = run.contexte.profilPlages.map((plage) => {
    const planifiee = plagePlanifiee(plage);
    const ouverte = planifie && TYPES_PLAGE_ACTIVITE.has(plage.type) && jour.ids.length < run.prefs.activitesMax;
    const activite = ouverte ? remplirPlage(run, jour, plage) : undefined;
    if (activite) planifiee.activite = activite;
    return planifiee;
  });
  if (planifie && jour.ids.length < run.prefs.activitesMin) run.joursSousMinimum += 1;
  run.themesParJour.push(jour.themes);
  run.idsParJour.push(jour.ids);
  return jour.tempsFort ? { date: jour.cle, plages, tempsFort: jour.tempsFort } : { date: jour.cle, plages };
}

export function genererPlanning(demande: DemandePlanning, contexte: ContextePlanning): ResultatPlanning {
  const { nombreJours, dateDebut } = demande;
  if (!(Number.isInteger(nombreJours) && nombreJours >= 1 && nombreJours <= NOMBRE_JOURS_MAX)) {
    throw new Error(`nombreJours doit être un nombre entier entre 1 et ${NOMBRE_JOURS_MAX} (reçu : ${String(nombreJours)})`);
  }
  if (!(dateDebut instanceof Date) || Number.isNaN(dateDebut.getTime())) {
    throw new Error(`dateDebut n'est pas une date lisible (reçu : ${String(dateDebut)})`);
  }
  const run = ouvrirRun(demande, contexte);
  const joursPlanifies: JourPlanifie[] = [];
  for (let i = 0; i < nombreJours; i += 1) joursPlanifies.push(planifierJour(run, addDays(demande.dateDebut, i), i));

  const statistiques = computeStatistiques(joursPlanifies, contexte.catalogue);
  const alertes = buildAlertes(statistiques, nombreJours, demande.enfantsPresents);
  if (run.joursSousMinimum > 0) {
    alertes.push({ code: "jours_sous_minimum", params: { count: run.joursSousMinimum, min: run.prefs.activitesMin } });
  }
  return { joursPlanifies, statistiques, alertes };
}
