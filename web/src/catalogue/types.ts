// The activity record, as the built-in lists hold it and as the store returns it.

export type ThemePedagogique =
  | "motricite_globale"
  | "motricite_fine"
  | "langage"
  | "sensoriel"
  | "jeu_symbolique"
  | "creatif"
  | "musical"
  | "logique"
  | "nature";

export type Lieu = "interieur" | "exterieur" | "les_deux";

export type AutonomieAm = "faible" | "moyenne" | "forte";
export type EnergieEnfant = "calme" | "moderee" | "dynamique";

/** The six texts that the translation overlay replaces. */
export interface TextesActivite {
  titre: string;
  materiel_texte: string;
  deroule: string;
  benefices: string;
  variations: string;
  conseils_securite: string;
}

export interface Activite extends TextesActivite {
  id: string;
  theme_principal: ThemePedagogique;
  themes_secondaires: ThemePedagogique[];
  age_min_mois: number;
  age_max_mois: number;
  duree_min_min: number;
  duree_max_min: number;
  nb_enfants_min: number | null;
  nb_enfants_max: number | null;
  lieu: Lieu;
  autonomie_am: AutonomieAm;
  energie_enfant: EnergieEnfant;
  saisonnalite: string;
  saison_debut: string | null;
  saison_fin: string | null;
  fete_id: string | null;
  est_personnel: boolean;
  /**
   * The stored French texts, present when an overlay replaced them. Allergies and material
   * words are matched on these: the word lists are French, the overlay is for display.
   */
  textes_fr?: TextesActivite;
  /** The material text in the catalogue's other languages, for the planner's matching. */
  materiel_traduit?: Readonly<Partial<Record<"en" | "es" | "de", string>>>;
}

/** Activity id to the material ids recorded for it. */
export type MappingMateriel = ReadonlyMap<string, readonly number[]>;
