import type { SaisonId } from "../calendar/types";
import type { Activite } from "../catalogue/types";
import { addDays, JOURS_SEMAINE, startOfWeek, toDateKey, type NomJour } from "../data/dates";
import { buildAlertes } from "./alertes";
import { choisirActivitePourPlage } from "./choix";
import { activitesDeLaSaison } from "./filtres";
import { timeToMinutes } from "./mesures";
import {
  PREFERENCES_PAR_DEFAUT,
  TYPES_PLAGE_ACTIVITE,
  type ActiviteChoisie,
  type ContextePlanning,
  type DemandePlanning,
  type JourPlanifie,
  type PlagePlanifiee,
  type PlageProfil,
  type PreferencesPlanning,
  type Resolveur,
  type ResultatPlanning,
} from "./modele";
import { computeStatistiques } from "./statistiques";
import type { EnfantPresent, HumeurGroupe, MeteoPlanning } from "./types";

// The planning of 1 to 30 consecutive days. Pure: the same request, context, moment and
// random sequence give the same plan.

export const NOMBRE_JOURS_MAX = 30;

export type DemiJournee = "matin" | "aprem";

export function enfantsPresentsLeJour(enfants: readonly EnfantPresent[], jour: NomJour): EnfantPresent[] {
  return enfants.filter((enfant) => enfant.jours_presence.includes(jour));
}

/** The afternoon starts at 12:00; a day without half-day entry, or with none ticked, is whole. */
export function enfantsDeLaDemiJournee(
  enfants: readonly EnfantPresent[],
  jour: NomJour,
  demi: DemiJournee,
): EnfantPresent[] {
  return enfants.filter((enfant) => {
    const entree = enfant.demi_journees[jour];
    if (!entree || (!entree.matin && !entree.aprem)) return true;
    return entree[demi];
  });
}

export const demiJourneeDe = (heureDebut: string): DemiJournee => (heureDebut < "12:00" ? "matin" : "aprem");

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

function decouper(texte: string | null | undefined): string[] {
  return (texte ?? "")
    .split(/[,;]/)
    .map((morceau) => morceau.trim())
    .filter((morceau) => morceau !== "");
}

export function activiteChoisie(
  activite: Activite,
  plage: PlageProfil,
  enfants: readonly EnfantPresent[],
  raisons: string[],
): ActiviteChoisie {
  const longueur = timeToMinutes(plage.heure_fin) - timeToMinutes(plage.heure_debut);
  const choisie: ActiviteChoisie = {
    activiteId: activite.id,
    titre: activite.titre,
    themes: [activite.theme_principal, ...activite.themes_secondaires],
    enfantsConcernes: enfants.map((enfant) => enfant.id),
    duree: Math.min(Math.max(longueur, activite.duree_min_min), activite.duree_max_min),
    materielRequis: decouper(activite.materiel_texte),
    raisonsDuChoix: raisons,
  };
  if (activite.deroule) choisie.deroule = activite.deroule;
  if (activite.variations) choisie.variations = activite.variations;
  if (activite.benefices) choisie.benefices = activite.benefices;
  if (activite.conseils_securite) choisie.conseilsSecurite = activite.conseils_securite;
  if (activite.lieu) choisie.lieu = activite.lieu;
  if (activite.energie_enfant) choisie.energieEnfant = activite.energie_enfant;
  if (activite.fete_id) choisie.feteId = activite.fete_id;
  return choisie;
}

/** What the run has placed so far; lives for one call. */
interface EtatRun {
  comptesThemes: Partial<Record<string, number>>;
  total: number;
  themesParJour: string[][];
  idsParJour: string[][];
  semainesFestives: Set<string>;
  joursSousMinimum: number;
  saisons: Map<SaisonId, Set<string>>;
}

function parCle<T extends { date: Date }, V>(liste: readonly T[] | undefined, valeur: (item: T) => V): Map<string, V> {
  return new Map((liste ?? []).map((item) => [toDateKey(item.date), valeur(item)]));
}

export function genererPlanning(demande: DemandePlanning, contexte: ContextePlanning): ResultatPlanning {
  const { nombreJours } = demande;
  if (!(nombreJours >= 1 && nombreJours <= NOMBRE_JOURS_MAX)) throw new Error("nombreJours doit être entre 1 et 30");

  const prefs = fusionnerPreferences(contexte.preferences, demande.preferences);
  const humeurs = parCle<{ date: Date; type: HumeurGroupe }, HumeurGroupe>(demande.contextes, (c) => c.type);
  const meteos = parCle<{ date: Date; condition: MeteoPlanning }, MeteoPlanning>(demande.meteoPrevue, (m) => m.condition);
  const idsAvantLeRun = contexte.idsRecemmentUsees ?? new Set<string>();
  const catalogue = contexte.catalogue;
  const maintenant = contexte.maintenant ?? new Date();
  const etat: EtatRun = {
    comptesThemes: {},
    total: 0,
    themesParJour: [],
    idsParJour: [],
    semainesFestives: new Set(),
    joursSousMinimum: 0,
    saisons: new Map(),
  };

  const activitesDeSaison = (saison: SaisonId | null): Set<string> => {
    if (!saison) return new Set();
    let ids = etat.saisons.get(saison);
    if (!ids) {
      const materiels = contexte.materielDispo.filter((m) => m.saisons.includes(saison));
      ids = activitesDeLaSaison(catalogue, materiels, contexte.mappingMateriel);
      etat.saisons.set(saison, ids);
    }
    return ids;
  };

  const joursPlanifies: JourPlanifie[] = [];
  for (let i = 0; i < nombreJours; i += 1) {
    const date = addDays(demande.dateDebut, i);
    const cle = toDateKey(date);
    const cleSemaine = toDateKey(startOfWeek(date));
    const numeroJour = date.getDay();
    const nomJour = JOURS_SEMAINE[numeroJour]!;
    const enfantsDuJour = enfantsPresentsLeJour(demande.enfantsPresents, nomJour);
    const humeur = humeurs.get(cle) ?? "normal";
    const meteo = prefs.adaptationMeteo ? (meteos.get(cle) ?? "favorable") : "favorable";
    const meteoFavorable = prefs.adaptationMeteo && meteo === "favorable";
    const deSaison = activitesDeSaison(resoudre(contexte.saisonActive, cle));
    const feteActive = resoudre(contexte.feteActive, cle);
    const tempsFort = contexte.tempsFort?.(cle) ?? null;
    const planifie =
      enfantsDuJour.length > 0 &&
      !(numeroJour === 6 && !prefs.inclureSamedi) &&
      !(numeroJour === 0 && !prefs.inclureDimanche);

    const recents = new Set(idsAvantLeRun);
    for (const ids of derniers(etat.idsParJour, prefs.delaiMaterielJours)) for (const id of ids) recents.add(id);
    const themesRecents = derniers(etat.themesParJour, prefs.delaiThemeJours);
    const themesDuJour: string[] = [];
    const idsDuJour: string[] = [];

    const plages: PlagePlanifiee[] = [];
    for (const plage of contexte.profilPlages) {
      const planifiee: PlagePlanifiee = {
        plageHoraireId: plage.id,
        heureDebut: plage.heure_debut,
        heureFin: plage.heure_fin,
        type: plage.type,
        nom: plage.nom,
      };
      plages.push(planifiee);
      if (!TYPES_PLAGE_ACTIVITE.has(plage.type) || !planifie || idsDuJour.length >= prefs.activitesMax) continue;
      const enfants = enfantsDeLaDemiJournee(enfantsDuJour, nomJour, demiJourneeDe(plage.heure_debut));
      if (enfants.length === 0) continue;

      const scoring = {
        themesRecents,
        comptesThemes: etat.comptesThemes,
        totalActivitesChoisies: etat.total,
        idsRecemmentUsees: recents,
        exclureCategoriesRecentes: prefs.exclureCategoriesRecentes,
        equilibreSurPeriode: prefs.equilibreSurPeriode,
        exterieurSiBeau: prefs.exterieurSiBeau,
        meteoFavorable,
        feteActive,
        activitesDeSaison: deSaison,
        premierJourDeSaison: tempsFort?.nature === "saison",
      };
      const choix = choisirActivitePourPlage(plage, catalogue, {
        enfants,
        meteo,
        contexte: humeur,
        materielDispo: contexte.materielDispo,
        mappingMateriel: contexte.mappingMateriel,
        scoring,
        prefs,
        idsExclus: new Set(idsDuJour),
        dateDuJour: cle,
        saisonDejaPlaceeCetteSemaine: etat.semainesFestives.has(cleSemaine),
        jourDeTempsFort: tempsFort !== null,
        ...(contexte.rng ? { rng: contexte.rng } : {}),
        maintenant,
      });
      if (!choix) continue;

      const { activite } = choix;
      planifiee.activite = activiteChoisie(activite, plage, enfants, choix.raisons);
      etat.comptesThemes[activite.theme_principal] = (etat.comptesThemes[activite.theme_principal] ?? 0) + 1;
      etat.total += 1;
      themesDuJour.push(activite.theme_principal);
      idsDuJour.push(activite.id);
      recents.add(activite.id);
      if (activite.fete_id) etat.semainesFestives.add(cleSemaine);
    }

    if (planifie && idsDuJour.length < prefs.activitesMin) etat.joursSousMinimum += 1;
    etat.themesParJour.push(themesDuJour);
    etat.idsParJour.push(idsDuJour);
    joursPlanifies.push(tempsFort ? { date: cle, plages, tempsFort } : { date: cle, plages });
  }

  const statistiques = computeStatistiques(joursPlanifies, catalogue);
  const alertes = buildAlertes(statistiques, nombreJours, demande.enfantsPresents);
  if (etat.joursSousMinimum > 0) {
    alertes.push({ code: "jours_sous_minimum", params: { count: etat.joursSousMinimum, min: prefs.activitesMin } });
  }
  return { joursPlanifies, statistiques, alertes };
}
