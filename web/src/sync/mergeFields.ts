import type { SqlValue } from "../data/db";

// What a remote payload may write, table by table: payload key, column, and the conversion on
// the way in. Only keys present in a payload are written.

export type Payload = Record<string, unknown>;

export const has = (payload: Payload, key: string) => Object.prototype.hasOwnProperty.call(payload, key);
export const isPlainObject = (v: unknown): v is Payload => typeof v === "object" && v !== null && !Array.isArray(v);

export function sqlValue(value: unknown): SqlValue {
  if (value === undefined || value === null) return null;
  if (typeof value === "boolean") return value ? 1 : 0;
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value === "string") return value;
  return JSON.stringify(value);
}

export function trimmedText(value: unknown): SqlValue {
  if (typeof value !== "string") return sqlValue(value);
  const t = value.trim();
  return t === "" ? null : t;
}

// A picture arrives inline; a stored reference is only ever one of our own picture files.
const PHOTO_REFERENCE = /^(data:image\/|photos\/[0-9a-f-]{36}\.jpg$)/;

type Converter = (value: unknown) => SqlValue;
export const listJson: Converter = (v) => JSON.stringify(Array.isArray(v) ? v : []);
const objectJson: Converter = (v) => JSON.stringify(isPlainObject(v) ? v : {});
const truth: Converter = (v) => (v ? 1 : 0);

interface Field {
  column: string;
  convert: Converter;
}

export function fieldsOf(spec: Record<string, Field>, payload: Payload): Map<string, SqlValue> {
  const out = new Map<string, SqlValue>();
  for (const [key, field] of Object.entries(spec)) {
    if (!has(payload, key)) continue;
    const value = payload[key];
    if (key === "photo_path" && value != null && !(typeof value === "string" && PHOTO_REFERENCE.test(value))) continue;
    out.set(field.column, field.convert(value));
  }
  return out;
}

/** Leaves out a null for a column that refuses one: the row keeps its value rather than the merge failing. */
export function withoutNulls(fields: Map<string, SqlValue>, columns: readonly string[]): Map<string, SqlValue> {
  for (const c of columns) if (fields.get(c) === null) fields.delete(c);
  return fields;
}

const text = (column: string): Field => ({ column, convert: trimmedText });
const raw = (column: string): Field => ({ column, convert: sqlValue });

export const ENFANT_FIELDS: Record<string, Field> = {
  ...Object.fromEntries(
    [
      "prenom", "nom", "date_naissance", "genre", "photo_path", "heure_arrivee", "heure_depart", "heure_sieste",
      "duree_sieste", "allergies", "preferences", "a_eviter", "langue_maison", "parent1_nom", "parent1_tel",
      "parent1_email", "parent2_nom", "parent2_tel", "parent2_email", "notes_libres", "date_archivage", "date_creation",
    ].map((k) => [k, text(k)]),
  ),
  jours_presence: { column: "jours_presence_json", convert: listJson },
  demi_journees: { column: "demi_journees_json", convert: objectJson },
  ...Object.fromEntries(
    ["autorisation_photos", "autorisation_compte_rendu", "autorisation_sortie", "est_archive"].map((k) => [k, { column: k, convert: truth }]),
  ),
};

export const MATERIEL_FIELDS: Record<string, Field> = {
  nom: { column: "nom", convert: (v) => trimmedText(v) ?? "Sans nom" },
  photo_path: text("photo_path"),
  themes: { column: "themes_json", convert: listJson },
  categories: { column: "categories_json", convert: listJson },
  saisons: { column: "saisons_json", convert: listJson },
  age_min_mois: raw("age_min_mois"),
  lieu: text("lieu"),
  notes: text("notes"),
  est_disponible: { column: "est_disponible", convert: truth },
  date_creation: text("date_creation"),
};

export const PHOTO_MOMENT_FIELDS: Record<string, Field> = Object.fromEntries(
  ["date", "plage_id", "activite_id", "photo_path", "legende", "inclure_compte_rendu", "created_at"].map((k) => [k, raw(k)]),
);

export const CARNET_FIELDS: Record<string, Field> = Object.fromEntries(
  [
    "inclure_activites", "arrivee", "depart", "repas_appetit", "repas_note", "gouter_appetit", "gouter_note",
    "biberons", "sieste", "change", "selles", "humeur", "temperature", "sante", "mot_libre", "affaires",
  ].map((k) => [k, raw(k)]),
);

export const PROFIL_FIELDS: Record<string, Field> = Object.fromEntries(
  ["prenom", "nom", "photo", "numero_agrement", "date_premier_agrement", "capacite_accueil", "adresse"].map((k) => [k, raw(k)]),
);
