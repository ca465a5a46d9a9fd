import type { SaisonId } from "../calendar/types";
import { lireListeJson } from "../data/jsonList";
import { getDb, type SqlValue } from "../data/db";
import type { TrackWriteInput } from "../sync/trackWrite";
import type { Lieu, Materiel, MaterielInput } from "./types";

// The materials table. Lists are never cached here: screens read them when they open.

interface MaterielRow {
  id: number;
  nom: string;
  photo_path: string | null;
  themes_json: string | null;
  categories_json: string | null;
  saisons_json: string | null;
  age_min_mois: number | null;
  lieu: string | null;
  notes: string | null;
  est_disponible: number | null;
  date_creation: string;
  date_modification: string | null;
}

const COLONNES =
  "id, nom, photo_path, themes_json, categories_json, saisons_json, age_min_mois, lieu, notes, est_disponible, date_creation, date_modification";

function versMateriel(row: MaterielRow): Materiel {
  return {
    id: row.id,
    nom: row.nom,
    photo_path: row.photo_path ?? null,
    themes: lireListeJson(row.themes_json) as string[],
    categories: lireListeJson(row.categories_json) as string[],
    saisons: lireListeJson(row.saisons_json) as SaisonId[],
    age_min_mois: row.age_min_mois ?? null,
    lieu: (row.lieu ?? null) as Lieu | null,
    notes: row.notes ?? null,
    est_disponible: row.est_disponible === 1,
    date_creation: row.date_creation,
    date_modification: row.date_modification ?? null,
  };
}

/** Every material, newest first (the id settles two creations in the same instant). */
export async function listMateriel(): Promise<Materiel[]> {
  const db = await getDb();
  const rows = await db.select<MaterielRow>(
    `SELECT ${COLONNES} FROM materiel ORDER BY date_creation DESC, id DESC`,
  );
  return rows.map(versMateriel);
}

/** The eight written fields, in statement order, as the columns take them. */
function valeurs(input: MaterielInput): SqlValue[] {
  const notes = input.notes?.trim();
  return [
    input.nom.trim(),
    input.photo_path,
    JSON.stringify(input.themes),
    JSON.stringify(input.categories ?? []),
    JSON.stringify(input.saisons ?? []),
    input.age_min_mois,
    input.lieu,
    notes ? notes : null,
  ];
}

// The recorder is loaded on first use so that the sync code stays out of the first screens.
// It never fails by contract; a failed load must not turn a saved row into an error either.
async function journaliser(input: TrackWriteInput): Promise<void> {
  try {
    const { trackWrite } = await import("../sync/trackWrite");
    await trackWrite(input);
  } catch (error) {
    console.error("[materiel] journal indisponible :", error);
  }
}

export async function createMateriel(input: MaterielInput): Promise<number> {
  const now = new Date().toISOString();
  const db = await getDb();
  const { lastInsertId: id } = await db.execute(
    `INSERT INTO materiel (nom, photo_path, themes_json, categories_json, saisons_json, age_min_mois, lieu, notes, date_creation)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)`,
    [...valeurs(input), now],
  );
  await journaliser({
    tableName: "materiel",
    rowId: id,
    op: "insert",
    payload: { ...input, id, date_creation: now },
    rowUpdatedAt: now,
  });
  return id;
}

/** Replaces every field: callers always pass the whole record. */
export async function updateMateriel(id: number, input: MaterielInput): Promise<void> {
  const now = new Date().toISOString();
  const db = await getDb();
  await db.execute(
    `UPDATE materiel SET nom = $1, photo_path = $2, themes_json = $3, categories_json = $4, saisons_json = $5,
       age_min_mois = $6, lieu = $7, notes = $8, date_modification = $9
     WHERE id = $10`,
    [...valeurs(input), now, id],
  );
  await journaliser({
    tableName: "materiel",
    rowId: id,
    op: "update",
    payload: { id, ...input },
    rowUpdatedAt: now,
  });
}

/** Removes the row only; the photo file is the caller's to delete. */
export async function deleteMateriel(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM materiel WHERE id = $1", [id]);
  await journaliser({ tableName: "materiel", rowId: id, op: "delete", payload: { id } });
}
