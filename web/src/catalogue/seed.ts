import { getDb, type SqlValue, type Statement } from "../data/db";
import { getSettings, setSettings } from "../data/settings";
import type { Activite } from "./types";

// Copies the built-in catalogue into `activites` once per catalogue version. Rows that exist are
// never rewritten (INSERT OR IGNORE); the guarded age corrections are the only change made to
// them. The version is written last, once every statement has succeeded: a failed run leaves it
// unwritten, and the next page load runs again, ignoring what the failed run inserted.

export const CATALOGUE_VERSION_KEY = "catalogue.activites.version";
export const CATALOGUE_VERSION = "3";

const COLONNES = [
  "id", "titre", "theme_principal", "themes_secondaires_json", "age_min_mois", "age_max_mois",
  "duree_min_min", "duree_max_min", "nb_enfants_min", "nb_enfants_max", "materiel_texte", "lieu",
  "autonomie_am", "energie_enfant", "deroule", "benefices", "variations", "conseils_securite",
  "saisonnalite", "saison_debut", "saison_fin", "fete_id", "date_creation",
] as const;

const CORRIGER_AGES =
  "UPDATE activites SET age_min_mois = $1, age_max_mois = $2 WHERE id = $3 AND age_min_mois = $4 AND age_max_mois = $5";

const INSERT = `INSERT OR IGNORE INTO activites (${COLONNES.join(", ")}) VALUES (${COLONNES.map((_, i) => `$${i + 1}`).join(", ")})`;

/** [id, old min, old max, new min, new max]: applied only where the row still holds the old range. */
export const CORRECTIONS_AGES: readonly (readonly [string, number, number, number, number])[] = [
  ["ACT017", 12, 30, 12, 36],
  ["ACT019", 8, 36, 2, 36],
  ["ACT020", 18, 48, 2, 48],
  ["ACT022", 6, 48, 2, 48],
  ["ACT030", 6, 24, 2, 24],
  ["ACT042", 24, 60, 12, 60],
  ["ACT044", 12, 60, 9, 60],
  ["ACT049", 12, 48, 6, 48],
  ["ACT056", 12, 30, 9, 30],
  ["ACT077", 18, 48, 2, 48],
];

function valeurs(a: Activite, dateCreation: string): SqlValue[] {
  return [
    a.id, a.titre, a.theme_principal, JSON.stringify(a.themes_secondaires ?? []), a.age_min_mois, a.age_max_mois,
    a.duree_min_min, a.duree_max_min, a.nb_enfants_min ?? null, a.nb_enfants_max ?? null, a.materiel_texte ?? "",
    a.lieu, a.autonomie_am, a.energie_enfant, a.deroule ?? "", a.benefices ?? "", a.variations ?? "",
    a.conseils_securite ?? "", a.saisonnalite ?? "toute annee", a.saison_debut ?? null, a.saison_fin ?? null,
    a.fete_id ?? null, dateCreation,
  ];
}

/** True when this version of the catalogue has been copied in. */
export async function catalogueAJour(): Promise<boolean> {
  return (await getSettings(CATALOGUE_VERSION_KEY)) === CATALOGUE_VERSION;
}

// The copies under way on this page: the catalogue page waits for them, so that it never shows
// a catalogue half copied in.
const enCours = new Set<Promise<void>>();

export function seedCatalogueActivites(): Promise<void> {
  const copie = copier();
  enCours.add(copie);
  const fin = () => enCours.delete(copie);
  copie.then(fin, fin);
  return copie;
}

/** Settles once no copy of the catalogue is under way, whether they ended well or not. */
export async function copiesTerminees(): Promise<void> {
  while (enCours.size > 0) await Promise.allSettled([...enCours]);
}

async function copier(): Promise<void> {
  if (await catalogueAJour()) return;
  const { CATALOGUE_ACTIVITES, CATALOGUE_SAISON, CATALOGUE_NOUVEAUTES } = await import("./listes");
  const db = await getDb();
  const dateCreation = new Date().toISOString();
  const instructions: Statement[] = [
    ...[...CATALOGUE_ACTIVITES, ...CATALOGUE_SAISON, ...CATALOGUE_NOUVEAUTES].map((a) => ({ query: INSERT, values: valeurs(a, dateCreation) })),
    ...CORRECTIONS_AGES.map(([id, ancienMin, ancienMax, min, max]) => ({ query: CORRIGER_AGES, values: [min, max, id, ancienMin, ancienMax] })),
  ];
  try {
    // One round trip and one commit, where a statement each costs a synced commit and a round
    // trip, over a second in all on a new install, while the first screen waits for it.
    await db.batch(instructions);
  } catch {
    // The transaction left nothing: one by one, a failure keeps the rows before it and ends
    // the run with that statement's own error, as it always has.
    for (const { query, values } of instructions) await db.execute(query, values);
  }
  await setSettings(CATALOGUE_VERSION_KEY, CATALOGUE_VERSION);
}
