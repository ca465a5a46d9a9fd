import type { TempsFort, SaisonId } from "../calendar/types";
import type { Activite, EnergieEnfant, Lieu, MappingMateriel, ThemePedagogique } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import type { PlageHoraire } from "../profile/plages";
import type { TypePlage } from "../ui/plageTypes";
import type { Vocabulaires } from "./preparation";
import type { EnfantPresent, HumeurGroupe, MeteoPlanning } from "./types";

// The records of the planning engine: what callers ask, what they gathered, and the plan
// that comes back (stored, shown, printed and sent to the other device).

export type VarieteParJour = "basse" | "moyenne" | "haute";

export interface PreferencesPlanning {
  varieteParJour: VarieteParJour;
  equilibreSurPeriode: boolean;
  exclureCategoriesRecentes: boolean;
  activitesMin: number;
  activitesMax: number;
  delaiThemeJours: number;
  delaiMaterielJours: number;
  adaptationMeteo: boolean;
  inclureSamedi: boolean;
  inclureDimanche: boolean;
  interieurSiPluie: boolean;
  exterieurSiBeau: boolean;
}

export const PREFERENCES_PAR_DEFAUT: Readonly<PreferencesPlanning> = Object.freeze({
  varieteParJour: "moyenne",
  equilibreSurPeriode: true,
  exclureCategoriesRecentes: true,
  activitesMin: 2,
  activitesMax: 3,
  delaiThemeJours: 2,
  delaiMaterielJours: 3,
  adaptationMeteo: true,
  inclureSamedi: false,
  inclureDimanche: false,
  interieurSiPluie: true,
  exterieurSiBeau: true,
});

/** The only slot types that receive activities. */
export const TYPES_PLAGE_ACTIVITE: ReadonlySet<TypePlage> = new Set<TypePlage>(["activite_dirigee", "activite_exterieure"]);

export interface ContexteJour {
  date: Date;
  type: HumeurGroupe;
}

export interface MeteoPrevue {
  date: Date;
  condition: MeteoPlanning;
}

export interface DemandePlanning {
  dateDebut: Date;
  /** 1 to 30. */
  nombreJours: number;
  enfantsPresents: readonly EnfantPresent[];
  contextes?: readonly ContexteJour[];
  meteoPrevue?: readonly MeteoPrevue[];
  preferences?: Partial<PreferencesPlanning>;
}

/** What the engine reads of a slot of the day profile. */
export type PlageProfil = Pick<PlageHoraire, "id" | "nom" | "type" | "heure_debut" | "heure_fin">;

/** A date resolver of the calendar, or the value it would give every day. */
export type Resolveur<T> = ((cle: string) => T | null | undefined) | T | null;

export interface ContextePlanning {
  /** In the caller's order, which breaks ties between equal scores. */
  catalogue: readonly Activite[];
  profilPlages: readonly PlageProfil[];
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  preferences?: Partial<PreferencesPlanning>;
  /** Activity ids placed on the 30 days before the run. */
  idsRecemmentUsees?: ReadonlySet<string>;
  saisonActive?: Resolveur<SaisonId>;
  /** The themed period of a day: the `fete_id` of the activities it favours. */
  feteActive?: Resolveur<string>;
  tempsFort?: (cle: string) => TempsFort | null | undefined;
  /** A number in [0, 1); the platform's generator when absent. */
  rng?: () => number;
  /** The moment of planning, at which the children's ages are taken; now when absent. */
  maintenant?: Date;
}

export interface ActiviteChoisie {
  activiteId: string;
  titre: string;
  /** Main theme first, then the secondary themes. */
  themes: ThemePedagogique[];
  enfantsConcernes: number[];
  /** Minutes. */
  duree: number;
  materielRequis: string[];
  /**
   * The materials the plan matched for it (ids of the library); absent in plans stored
   * before they were kept, which are matched again by their words.
   */
  materielIds?: number[];
  raisonsDuChoix: string[];
  deroule?: string;
  variations?: string;
  benefices?: string;
  conseilsSecurite?: string;
  lieu?: Lieu;
  energieEnfant?: EnergieEnfant;
  feteId?: string;
  /** Added later by the personalisation of a day. */
  consignePersonnalisee?: string;
}

export interface PlagePlanifiee {
  plageHoraireId: number;
  heureDebut: string;
  heureFin: string;
  type: TypePlage;
  nom: string;
  activite?: ActiviteChoisie;
}

export interface JourPlanifie {
  date: string;
  /** One per slot of the day profile, in its order; stored empty, a holiday. */
  plages: PlagePlanifiee[];
  tempsFort?: TempsFort;
}

export interface StatistiquesPlanning {
  totalActivitesPlanifiees: number;
  totalPlagesOuvertes: number;
  repartitionThemes: Partial<Record<string, number>>;
  dureeMinutesActivites: number;
  joursAvecExterieur: number;
}

export type CodeAlerte =
  | "aucun_enfant_present"
  | "aucune_activite_placee"
  | "aucune_activite_exterieure"
  | "aucune_motricite_globale"
  | "jours_sous_minimum";

export interface AlertePlanning {
  code: CodeAlerte;
  params?: { count: number; min: number };
}

export interface ResultatPlanning {
  joursPlanifies: JourPlanifie[];
  statistiques: StatistiquesPlanning;
  alertes: AlertePlanning[];
}

export interface ScoringChoix {
  /** Main themes of the recent days of the run, oldest day first. */
  themesRecents: readonly (readonly string[])[];
  comptesThemes: Readonly<Partial<Record<string, number>>>;
  totalActivitesChoisies: number;
  idsRecemmentUsees: ReadonlySet<string>;
  exclureCategoriesRecentes: boolean;
  equilibreSurPeriode: boolean;
  exterieurSiBeau: boolean;
  meteoFavorable: boolean;
  feteActive?: string | null;
  activitesDeSaison?: ReadonlySet<string>;
  premierJourDeSaison?: boolean;
}

export interface OptionsChoix {
  /** The children present in the slot. */
  enfants: readonly EnfantPresent[];
  meteo: MeteoPlanning;
  contexte: HumeurGroupe;
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  scoring: ScoringChoix;
  prefs: PreferencesPlanning;
  idsExclus?: ReadonlySet<string>;
  dateDuJour?: string | Date;
  saisonDejaPlaceeCetteSemaine?: boolean;
  jourDeTempsFort?: boolean;
  rng?: () => number;
  /** The moment at which the children's ages are taken; now when absent. */
  maintenant?: Date;
  /** The catalogue's words per language; worked out from the catalogue given when absent. */
  vocabulaires?: Vocabulaires;
}

export interface ChoixActivite {
  activite: Activite;
  raisons: string[];
  /** The materials given that serve it, as the material filter matched them. */
  materielIds: number[];
}
