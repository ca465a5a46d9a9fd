import type { SaisonId } from "../calendar/types";
import type { Lieu } from "../catalogue/types";

export type { Lieu } from "../catalogue/types";

export interface Materiel {
  id: number;
  nom: string;
  photo_path: string | null;
  themes: string[];
  categories: string[];
  saisons: SaisonId[];
  age_min_mois: number | null;
  lieu: Lieu | null;
  notes: string | null;
  /** Set only by the merge of the other device's changes; screens never write it. */
  est_disponible: boolean;
  date_creation: string;
  date_modification: string | null;
}

export interface MaterielInput {
  nom: string;
  photo_path: string | null;
  themes: string[];
  categories?: string[];
  saisons?: SaisonId[];
  age_min_mois: number | null;
  lieu: Lieu | null;
  notes?: string | null;
}

export interface ThemeMateriel {
  id: string;
  label: string;
  color: string;
  emoji: string;
  ordre: number;
  estPersonnel: boolean;
}

export interface ThemeMaterielInput {
  label: string;
  color: string;
  emoji: string;
}

export interface CategorieMateriel {
  id: string;
  parentId: string | null;
  estFamille: boolean;
  label: string;
  emoji: string;
  ordre: number;
  estPersonnel: boolean;
}

export interface FamilleCategories {
  famille: CategorieMateriel;
  categories: CategorieMateriel[];
}
