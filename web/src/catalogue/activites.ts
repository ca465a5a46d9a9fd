import { getDb } from "../data/db";
import { lireListeJson } from "../data/jsonList";
import { currentLanguage } from "../i18n";
import { applyActiviteTranslation, ensureActiviteTranslations, loadMaterielsTraduits } from "./overlay";
import type {
  Activite,
  AutonomieAm,
  EnergieEnfant,
  Lieu,
  MappingMateriel,
  TextesActivite,
  ThemePedagogique,
} from "./types";

// Reading the catalogue and the activity-to-material mapping.

export interface ActiviteRow {
  id: string;
  titre: string;
  theme_principal: string;
  themes_secondaires_json: string | null;
  age_min_mois: number;
  age_max_mois: number;
  duree_min_min: number;
  duree_max_min: number;
  nb_enfants_min: number | null;
  nb_enfants_max: number | null;
  materiel_texte: string | null;
  lieu: string | null;
  autonomie_am: string | null;
  energie_enfant: string | null;
  deroule: string | null;
  benefices: string | null;
  variations: string | null;
  conseils_securite: string | null;
  saisonnalite: string | null;
  saison_debut: string | null;
  saison_fin: string | null;
  fete_id: string | null;
  est_personnel: number | null;
}

const COLONNES = [
  "id",
  "titre",
  "theme_principal",
  "themes_secondaires_json",
  "age_min_mois",
  "age_max_mois",
  "duree_min_min",
  "duree_max_min",
  "nb_enfants_min",
  "nb_enfants_max",
  "materiel_texte",
  "lieu",
  "autonomie_am",
  "energie_enfant",
  "deroule",
  "benefices",
  "variations",
  "conseils_securite",
  "saisonnalite",
  "saison_debut",
  "saison_fin",
  "fete_id",
  "est_personnel",
].join(", ");

/** A stored row as a record, with the read defaults for empty columns. */
export function versActivite(row: ActiviteRow): Activite {
  return {
    id: row.id,
    titre: row.titre,
    theme_principal: row.theme_principal as ThemePedagogique,
    themes_secondaires: lireListeJson(row.themes_secondaires_json) as ThemePedagogique[],
    age_min_mois: row.age_min_mois,
    age_max_mois: row.age_max_mois,
    duree_min_min: row.duree_min_min,
    duree_max_min: row.duree_max_min,
    nb_enfants_min: row.nb_enfants_min ?? null,
    nb_enfants_max: row.nb_enfants_max ?? null,
    materiel_texte: row.materiel_texte ?? "",
    lieu: (row.lieu ?? "les_deux") as Lieu,
    autonomie_am: (row.autonomie_am ?? "moyenne") as AutonomieAm,
    energie_enfant: (row.energie_enfant ?? "moderee") as EnergieEnfant,
    deroule: row.deroule ?? "",
    benefices: row.benefices ?? "",
    variations: row.variations ?? "",
    conseils_securite: row.conseils_securite ?? "",
    saisonnalite: row.saisonnalite ?? "toute annee",
    saison_debut: row.saison_debut ?? null,
    saison_fin: row.saison_fin ?? null,
    fete_id: row.fete_id ?? null,
    est_personnel: row.est_personnel === 1,
  };
}

const textesDe = (a: Activite): TextesActivite => ({
  titre: a.titre,
  materiel_texte: a.materiel_texte,
  deroule: a.deroule,
  benefices: a.benefices,
  variations: a.variations,
  conseils_securite: a.conseils_securite,
});

/** The record in the interface language; the stored French texts stay beside an overlay. */
export function traduireActivite(francais: Activite): Activite {
  const affichee = applyActiviteTranslation(francais);
  return affichee === francais ? francais : { ...affichee, textes_fr: textesDe(francais) };
}

/**
 * The whole catalogue in storage (seeding) order, in the interface language, each record
 * with its material text in the other languages (for the planner's material matching).
 */
export async function listActivites(): Promise<Activite[]> {
  // The rows are read while the translated texts load.
  const [traduits, , rows] = await Promise.all([
    loadMaterielsTraduits(),
    ensureActiviteTranslations(currentLanguage() || "fr"),
    getDb().then((db) => db.select<ActiviteRow>(`SELECT ${COLONNES} FROM activites ORDER BY rowid`)),
  ]);
  return rows.map((row) => {
    const activite = traduireActivite(versActivite(row));
    const materiel = traduits.get(activite.id);
    return materiel ? { ...activite, materiel_traduit: materiel } : activite;
  });
}

/** Activity id to its material ids, in recording order. */
export async function loadActiviteMaterielMapping(): Promise<MappingMateriel> {
  const db = await getDb();
  const rows = await db.select<{ activite_id: string; materiel_id: number }>(
    "SELECT activite_id, materiel_id FROM activite_materiel_mapping ORDER BY rowid",
  );
  const mapping = new Map<string, number[]>();
  for (const { activite_id, materiel_id } of rows) {
    const ids = mapping.get(activite_id);
    if (ids) ids.push(materiel_id);
    else mapping.set(activite_id, [materiel_id]);
  }
  return mapping;
}
