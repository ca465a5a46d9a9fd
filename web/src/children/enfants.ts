import { getDb, type SqlValue } from "../data/db";
import { texteOuNull } from "../profile/semaine";
import {
  ENFANT_COLONNES,
  ENFANT_SELECT,
  mapEnfantRow,
  PERMISSIONS,
  type ChampPatchable,
  type Enfant,
  type EnfantInput,
  type EnfantPatch,
  type EnfantRow,
} from "./enfant";

// The children's records (table `enfants`). Every write made here on the user's behalf is
// journalled for her other device once its own statement has succeeded.

export type { Enfant, EnfantInput, EnfantPatch, Genre } from "./enfant";

async function journal(rowId: number, op: "insert" | "update" | "delete", payload: Record<string, unknown>, rowUpdatedAt?: string) {
  const { trackWrite } = await import("../sync/trackWrite");
  await trackWrite({ tableName: "enfants", rowId, op, payload, rowUpdatedAt });
}

async function selectEnfants(where: string, order: string, values: SqlValue[] = []): Promise<Enfant[]> {
  const db = await getDb();
  const rows = await db.select<EnfantRow>(`SELECT ${ENFANT_SELECT} FROM enfants WHERE ${where} ORDER BY ${order}`, values);
  return rows.map(mapEnfantRow);
}

export function listEnfants(): Promise<Enfant[]> {
  return selectEnfants("est_archive = 0", "id ASC");
}

/** Most recently archived first. */
export function listEnfantsArchives(): Promise<Enfant[]> {
  return selectEnfants("est_archive = 1", "date_archivage DESC");
}

export async function getEnfant(id: number): Promise<Enfant | null> {
  return (await selectEnfants("id = $1", "id ASC", [id]))[0] ?? null;
}

export async function createEnfant(input: EnfantInput): Promise<number> {
  const dateCreation = new Date().toISOString();
  const db = await getDb();
  const { lastInsertId: id } = await db.execute(
    "INSERT INTO enfants (prenom, nom, date_naissance, genre, photo_path, jours_presence_json, demi_journees_json, " +
      "heure_arrivee, heure_depart, allergies, preferences, a_eviter, langue_maison, parent1_nom, parent1_tel, " +
      "parent1_email, parent2_nom, parent2_tel, parent2_email, date_creation) " +
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20)",
    [
      input.prenom.trim(),
      texteOuNull(input.nom),
      input.date_naissance ?? null,
      input.genre ?? null,
      input.photo_path ?? null,
      JSON.stringify(input.jours_presence ?? []),
      JSON.stringify(input.demi_journees ?? {}),
      input.heure_arrivee ?? null,
      input.heure_depart ?? null,
      texteOuNull(input.allergies),
      texteOuNull(input.preferences),
      texteOuNull(input.a_eviter),
      texteOuNull(input.langue_maison),
      texteOuNull(input.parent1_nom),
      texteOuNull(input.parent1_tel),
      texteOuNull(input.parent1_email),
      texteOuNull(input.parent2_nom),
      texteOuNull(input.parent2_tel),
      texteOuNull(input.parent2_email),
      dateCreation,
    ],
  );
  await journal(id, "insert", { ...input, id, date_creation: dateCreation }, dateCreation);
  return id;
}

const estPermission = (champ: ChampPatchable) => (PERMISSIONS as readonly string[]).includes(champ);

/** A patched value as its column stores it. */
function valeurColonne(champ: ChampPatchable, value: unknown): SqlValue {
  if (champ === "jours_presence") return JSON.stringify(value ?? []);
  if (champ === "demi_journees") return JSON.stringify(value ?? {});
  if (estPermission(champ)) return value ? 1 : 0;
  if (typeof value === "string") return texteOuNull(value);
  return (value ?? null) as SqlValue;
}

/**
 * Writes the patch as one UPDATE. Column names come from ENFANT_COLONNES alone (a key it
 * does not list is ignored) and every value is bound.
 */
export async function updateEnfant(id: number, patch: EnfantPatch): Promise<void> {
  const champs = Object.keys(patch).filter((k): k is ChampPatchable => Object.hasOwn(ENFANT_COLONNES, k));
  if (champs.length === 0) return;
  const values = champs.map((champ) => valeurColonne(champ, patch[champ]));
  const assignments = champs.map((champ, i) => `${ENFANT_COLONNES[champ]} = $${i + 1}`);
  const db = await getDb();
  await db.execute(`UPDATE enfants SET ${assignments.join(", ")} WHERE id = $${champs.length + 1}`, [...values, id]);
  // A field set to undefined was written as NULL; it travels as null so the other device clears it too.
  const payload: Record<string, unknown> = { id };
  for (const champ of champs) payload[champ] = patch[champ] ?? null;
  await journal(id, "update", payload);
}

export async function archiveEnfant(id: number): Promise<void> {
  const now = new Date().toISOString();
  const db = await getDb();
  await db.execute("UPDATE enfants SET est_archive = 1, date_archivage = $1 WHERE id = $2", [now, id]);
  await journal(id, "update", { id, est_archive: true, date_archivage: now }, now);
}

export async function unarchiveEnfant(id: number): Promise<void> {
  const now = new Date().toISOString();
  const db = await getDb();
  await db.execute("UPDATE enfants SET est_archive = 0, date_archivage = NULL WHERE id = $1", [id]);
  await journal(id, "update", { id, est_archive: false, date_archivage: null }, now);
}

/**
 * Deletes the child's daily reports, ratings and period reports, then the child. Photos of
 * the moment and the picture file stay; the other device drops the ratings by its own cascade.
 */
export async function deleteEnfant(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM comptes_rendus_jour WHERE enfant_id = $1", [id]);
  await db.execute("DELETE FROM ratings WHERE enfant_id = $1", [id]);
  await db.execute("DELETE FROM reports WHERE enfant_id = $1", [id]);
  await db.execute("DELETE FROM enfants WHERE id = $1", [id]);
  await journal(id, "delete", { id });
}
