// Records of the seasonal calendar. Every date here is a local calendar day
// held as a Date at local midnight (never UTC).

export type SaisonId = "printemps" | "ete" | "automne" | "hiver";

export type LangueCalendrier = "fr" | "en" | "es" | "de";

/** "socle" applies in every language; a language code only in that language. */
export type Portee = "socle" | LangueCalendrier;

export interface MoisJour {
  mois: number;
  jour: number;
}

/** Yearly date rule. Months 1-12, weekdays 0 (Sunday) to 6 (Saturday). */
export type RegleDate =
  | { type: "fixe"; mois: number; jour: number }
  | { type: "nieme_jour"; mois: number; jourSemaine: number; rang: number }
  | { type: "paques"; decalage: number }
  | { type: "careme_dimanche"; rang: number }
  | { type: "fete_des_meres_fr" }
  | { type: "table"; dates: Readonly<Record<string, string>>; repli: MoisJour };

/** The first colour is the accent of the day; `texte` is the preferred tone on it. */
export interface Palette {
  couleurs: string[];
  texte: "clair" | "sombre";
}

export interface ClinOeil {
  id: string;
  portee: Portee;
  actifParDefaut: boolean;
  date: RegleDate;
  palette?: Palette;
}

export interface Saison {
  id: SaisonId;
  actifParDefaut: boolean;
  debut: RegleDate;
  palette: Palette;
}

export interface FenetreTheme {
  /** Replaces the theme's scope for this window when present. */
  portee?: Portee;
  debut: RegleDate;
  fin: RegleDate;
}

export interface ThemeSaison {
  id: string;
  portee: Portee;
  actifParDefaut: boolean;
  fenetres: FenetreTheme[];
  palettes: { defaut: Palette } & Partial<Record<LangueCalendrier, Palette>>;
}

export interface TempsFort {
  nature: "fete" | "saison";
  id: string;
}

export type NatureRepere = "theme" | "clin_oeil" | "saison";

export interface Repere {
  id: string;
  nature: NatureRepere;
  debut: Date;
  fin: Date;
}

export interface OccurrenceSaison {
  saison: Saison;
  debut: Date;
  fin: Date;
}

export type PorteurPalette = "clin_oeil" | "saison" | "theme";

export interface ChoixPalette {
  palette: Palette;
  porteur: PorteurPalette;
}

export interface RepereAVenir {
  repere: Repere;
  dansNJours: number;
}

export type ChoixFete = "oui" | "non";

/** Calendar id to the user's answer; only answered ids appear. */
export type ChoixFetes = Record<string, ChoixFete>;

/** Calendar id to the year in which the user was asked about it. */
export type FetesDemandees = Record<string, number>;

export type EnsembleActif = ReadonlySet<string>;
