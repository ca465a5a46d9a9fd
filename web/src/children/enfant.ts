import type { NomJour } from "../data/dates";
import { lireJson } from "../data/jsonList";
import { filtrerDemiJournees, type DemiJourneesParJour } from "../profile/semaine";

// A child's record as the screens see it, and the lenient reading of its row.

export type Genre = "fille" | "garcon";

export interface Enfant {
  id: number;
  prenom: string;
  nom: string | null;
  date_naissance: string | null;
  genre: Genre | null;
  photo_path: string | null;
  jours_presence: NomJour[];
  demi_journees: DemiJourneesParJour;
  heure_arrivee: string | null;
  heure_depart: string | null;
  heure_sieste: string | null;
  duree_sieste: number | null;
  allergies: string | null;
  preferences: string | null;
  a_eviter: string | null;
  langue_maison: string | null;
  parent1_nom: string | null;
  parent1_tel: string | null;
  parent1_email: string | null;
  parent2_nom: string | null;
  parent2_tel: string | null;
  parent2_email: string | null;
  autorisation_photos: boolean;
  autorisation_compte_rendu: boolean;
  autorisation_sortie: boolean;
  notes_libres: string | null;
  est_archive: boolean;
  date_creation: string;
  date_archivage: string | null;
}

/** The patchable fields and their columns; the only names an UPDATE of `enfants` is built from. */
export const ENFANT_COLONNES = {
  prenom: "prenom",
  nom: "nom",
  date_naissance: "date_naissance",
  genre: "genre",
  photo_path: "photo_path",
  jours_presence: "jours_presence_json",
  demi_journees: "demi_journees_json",
  heure_arrivee: "heure_arrivee",
  heure_depart: "heure_depart",
  heure_sieste: "heure_sieste",
  duree_sieste: "duree_sieste",
  allergies: "allergies",
  preferences: "preferences",
  a_eviter: "a_eviter",
  langue_maison: "langue_maison",
  parent1_nom: "parent1_nom",
  parent1_tel: "parent1_tel",
  parent1_email: "parent1_email",
  parent2_nom: "parent2_nom",
  parent2_tel: "parent2_tel",
  parent2_email: "parent2_email",
  autorisation_photos: "autorisation_photos",
  autorisation_compte_rendu: "autorisation_compte_rendu",
  autorisation_sortie: "autorisation_sortie",
  notes_libres: "notes_libres",
} as const satisfies Partial<Record<keyof Enfant, string>>;

export type ChampPatchable = keyof typeof ENFANT_COLONNES;
export type EnfantPatch = Partial<Pick<Enfant, ChampPatchable>>;

export const PERMISSIONS = ["autorisation_photos", "autorisation_compte_rendu", "autorisation_sortie"] as const;

export type EnfantInput = Pick<
  Enfant,
  | "prenom"
  | "nom"
  | "date_naissance"
  | "genre"
  | "photo_path"
  | "jours_presence"
  | "heure_arrivee"
  | "heure_depart"
  | "allergies"
  | "preferences"
  | "a_eviter"
  | "langue_maison"
  | "parent1_nom"
  | "parent1_tel"
  | "parent1_email"
  | "parent2_nom"
  | "parent2_tel"
  | "parent2_email"
> & { demi_journees?: DemiJourneesParJour };

/** The 29 columns every query reads, in the record's order. */
export const ENFANT_SELECT =
  "id, prenom, nom, date_naissance, genre, photo_path, jours_presence_json, demi_journees_json, heure_arrivee, " +
  "heure_depart, heure_sieste, duree_sieste, allergies, preferences, a_eviter, langue_maison, parent1_nom, " +
  "parent1_tel, parent1_email, parent2_nom, parent2_tel, parent2_email, autorisation_photos, " +
  "autorisation_compte_rendu, autorisation_sortie, notes_libres, est_archive, date_creation, date_archivage";

export type EnfantRow = Record<string, unknown>;

const orNull = <T>(value: unknown): T | null => (value ?? null) as T | null;

/** Never fails on the two presence columns: unreadable JSON reads as nothing. */
export function mapEnfantRow(row: EnfantRow): Enfant {
  const jours = lireJson(row.jours_presence_json as string | null);
  return {
    id: row.id as number,
    prenom: row.prenom as string,
    nom: orNull(row.nom),
    date_naissance: orNull(row.date_naissance),
    genre: row.genre === "fille" || row.genre === "garcon" ? row.genre : null,
    photo_path: orNull(row.photo_path),
    jours_presence: Array.isArray(jours) ? (jours as NomJour[]) : [],
    demi_journees: filtrerDemiJournees(lireJson(row.demi_journees_json as string | null)),
    heure_arrivee: orNull(row.heure_arrivee),
    heure_depart: orNull(row.heure_depart),
    heure_sieste: orNull(row.heure_sieste),
    duree_sieste: orNull(row.duree_sieste),
    allergies: orNull(row.allergies),
    preferences: orNull(row.preferences),
    a_eviter: orNull(row.a_eviter),
    langue_maison: orNull(row.langue_maison),
    parent1_nom: orNull(row.parent1_nom),
    parent1_tel: orNull(row.parent1_tel),
    parent1_email: orNull(row.parent1_email),
    parent2_nom: orNull(row.parent2_nom),
    parent2_tel: orNull(row.parent2_tel),
    parent2_email: orNull(row.parent2_email),
    autorisation_photos: row.autorisation_photos === 1,
    autorisation_compte_rendu: row.autorisation_compte_rendu === 1,
    autorisation_sortie: row.autorisation_sortie === 1,
    notes_libres: orNull(row.notes_libres),
    est_archive: row.est_archive === 1,
    date_creation: row.date_creation as string,
    date_archivage: orNull(row.date_archivage),
  };
}

export const DUREE_SIESTE_MAX_MINUTES = 300;

/** A typed nap length: null when emptied, undefined when it is no whole number of 0 to 300 minutes. */
export function dureeSiesteSaisie(texte: string): number | null | undefined {
  const t = texte.trim();
  if (t === "") return null;
  if (!/^\d+$/.test(t)) return undefined;
  const minutes = Number.parseInt(t, 10);
  return minutes <= DUREE_SIESTE_MAX_MINUTES ? minutes : undefined;
}
