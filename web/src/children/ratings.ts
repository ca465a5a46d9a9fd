import { getDb } from "../data/db";

// How each child took the activity of a slot (table `ratings`): one row per child, day and
// slot. Every write is journalled for the other device once its own statement succeeded.

export type ValeurNotation = "LOVED" | "OK" | "PASSED";

export const VALEURS_NOTATION: readonly ValeurNotation[] = ["LOVED", "OK", "PASSED"];

export const NOTE_MAX_CARACTERES = 200;

export interface Notation {
  id: number;
  enfantId: number;
  planningDate: string;
  plageId: number;
  activiteId: string;
  value: ValeurNotation;
  note: string | null;
  createdAt: string;
  updatedAt: string | null;
}

export interface NotationInput {
  enfantId: number;
  planningDate: string;
  plageId: number;
  activiteId: string;
  value: ValeurNotation;
  /** Absent leaves the stored note alone; null removes it. */
  note?: string | null;
}

export interface NoteInput {
  enfantId: number;
  planningDate: string;
  plageId: number;
  activiteId: string;
  note: string | null;
}

interface NotationRow {
  id: number;
  enfant_id: number;
  planning_date: string;
  plage_id: number;
  activite_id: string;
  value: ValeurNotation;
  note: string | null;
  created_at: string;
  updated_at: string | null;
}

const TAG = "[rating.repo]";
const DATE = /^\d{4}-\d{2}-\d{2}$/;
const COLONNES = "id, enfant_id, planning_date, plage_id, activite_id, value, note, created_at, updated_at";

type SyncIds = typeof import("../sync/syncIds");
type Enregistrement = Omit<import("../sync/trackWrite").TrackWriteInput, "tableName">;

/**
 * Records a change for the other device. The sync modules load on first use, the sync ids are
 * only worked out while an account is connected, and nothing here fails the user's write.
 */
async function journaliser(construire: (ids: SyncIds) => Promise<Enregistrement>): Promise<void> {
  try {
    const [ids, { trackWrite, isSyncActive }] = await Promise.all([
      import("../sync/syncIds"),
      import("../sync/trackWrite"),
    ]);
    if (!(await isSyncActive())) return;
    await trackWrite({ tableName: "ratings", ...(await construire(ids)) });
  } catch (erreur) {
    console.error(`${TAG} journal failed:`, erreur);
  }
}

function versNotation(row: NotationRow): Notation {
  return {
    id: row.id,
    enfantId: row.enfant_id,
    planningDate: row.planning_date,
    plageId: row.plage_id,
    activiteId: row.activite_id,
    value: row.value,
    note: row.note,
    createdAt: row.created_at,
    updatedAt: row.updated_at,
  };
}

/** The note's first characters up to the limit, never ending on half of an emoji. */
export function noteAuMaximum(note: string): string {
  if (note.length <= NOTE_MAX_CARACTERES) return note;
  const coupe = note.slice(0, NOTE_MAX_CARACTERES);
  return /[\ud800-\udbff]$/.test(coupe) ? coupe.slice(0, -1) : coupe;
}

/** Cuts a note to its limit; the warning's wording differs between the two writers. */
function couperNote(note: string, fin: string): string {
  if (note.length <= NOTE_MAX_CARACTERES) return note;
  console.warn(`${TAG} note tronquée de ${note.length} à ${NOTE_MAX_CARACTERES}${fin}`);
  return noteAuMaximum(note);
}

export function validateNotation(input: NotationInput): NotationInput {
  if (!VALEURS_NOTATION.includes(input.value)) throw new Error(`${TAG} value invalide : ${String(input.value)}`);
  if (typeof input.planningDate !== "string" || !DATE.test(input.planningDate)) {
    throw new Error(`${TAG} planningDate format invalide : ${String(input.planningDate)}`);
  }
  if (input.note === undefined || input.note === null) return input;
  return { ...input, note: couperNote(input.note, " caractères") };
}

async function relire(enfantId: number, planningDate: string, plageId: number): Promise<Notation | null> {
  const db = await getDb();
  const [row] = await db.select<NotationRow>(
    `SELECT ${COLONNES} FROM ratings WHERE enfant_id = $1 AND planning_date = $2 AND plage_id = $3`,
    [enfantId, planningDate, plageId],
  );
  return row ? versNotation(row) : null;
}

async function relireEtJournaliser(enfantId: number, planningDate: string, plageId: number): Promise<Notation> {
  const notation = await relire(enfantId, planningDate, plageId);
  if (!notation) throw new Error(`${TAG} notation introuvable après écriture`);
  await ratingRepo.trackNotation(notation);
  return notation;
}

export const ratingRepo = {
  /** A child's ratings, newest day first; only from `since` on when it is given. */
  async list(enfantId: number, since?: string): Promise<Notation[]> {
    const db = await getDb();
    const rows =
      since === undefined
        ? await db.select<NotationRow>(
            `SELECT ${COLONNES} FROM ratings WHERE enfant_id = $1 ORDER BY planning_date DESC, id DESC`,
            [enfantId],
          )
        : await db.select<NotationRow>(
            `SELECT ${COLONNES} FROM ratings WHERE enfant_id = $1 AND planning_date >= $2
             ORDER BY planning_date DESC, id DESC`,
            [enfantId, since],
          );
    return rows.map(versNotation);
  },

  async listForDay(date: string): Promise<Notation[]> {
    if (typeof date !== "string" || !DATE.test(date)) throw new Error(`${TAG} date format invalide : ${String(date)}`);
    const db = await getDb();
    const rows = await db.select<NotationRow>(
      `SELECT ${COLONNES} FROM ratings WHERE planning_date = $1 ORDER BY enfant_id, plage_id`,
      [date],
    );
    return rows.map(versNotation);
  },

  async upsert(brut: NotationInput): Promise<Notation> {
    const input = validateNotation(brut);
    const maintenant = new Date().toISOString();
    const avecNote = input.note !== undefined;
    const db = await getDb();
    // The first instant of a row is kept: a later change moves the value (and the note when one
    // is given). A slot whose activity was swapped since its rating gets a rating of the new
    // activity: the old one's word does not follow it.
    await db.execute(
      `INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at, updated_at)
       VALUES ($1, $2, $3, $4, $5, $6, $7, NULL)
       ON CONFLICT (enfant_id, planning_date, plage_id) DO UPDATE SET
         value = excluded.value,
         note = CASE WHEN $8 = 1 THEN excluded.note WHEN ratings.activite_id = excluded.activite_id THEN ratings.note ELSE NULL END,
         activite_id = excluded.activite_id,
         updated_at = $7`,
      [
        input.enfantId,
        input.planningDate,
        input.plageId,
        input.activiteId,
        input.value,
        input.note ?? null,
        maintenant,
        avecNote ? 1 : 0,
      ],
    );
    return relireEtJournaliser(input.enfantId, input.planningDate, input.plageId);
  },

  /**
   * Saves the word of a slot. A word on a slot not rated yet creates the rating "OK"; an empty
   * word there writes nothing (closing an empty editor is no rating).
   */
  async upsertNote(input: NoteInput): Promise<Notation | null> {
    const note = input.note ? couperNote(input.note, "") : null;
    const maintenant = new Date().toISOString();
    const db = await getDb();
    if (note === null) {
      const { rowsAffected } = await db.execute(
        "UPDATE ratings SET note = NULL, updated_at = $1 WHERE enfant_id = $2 AND planning_date = $3 AND plage_id = $4 AND activite_id = $5",
        [maintenant, input.enfantId, input.planningDate, input.plageId, input.activiteId],
      );
      if (rowsAffected === 0) return null;
    } else {
      await db.execute(
        `INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at, updated_at)
         VALUES ($1, $2, $3, $4, 'OK', $5, $6, NULL)
         ON CONFLICT (enfant_id, planning_date, plage_id) DO UPDATE SET
           note = excluded.note,
           value = CASE WHEN ratings.activite_id = excluded.activite_id THEN ratings.value ELSE 'OK' END,
           activite_id = excluded.activite_id,
           updated_at = $6`,
        [input.enfantId, input.planningDate, input.plageId, input.activiteId, note, maintenant],
      );
    }
    return relireEtJournaliser(input.enfantId, input.planningDate, input.plageId);
  },

  async delete(enfantId: number, planningDate: string, plageId: number): Promise<void> {
    const db = await getDb();
    await db.execute("DELETE FROM ratings WHERE enfant_id = $1 AND planning_date = $2 AND plage_id = $3", [
      enfantId,
      planningDate,
      plageId,
    ]);
    await journaliser(async (ids) => ({
      rowId: await ids.syncIdDeLaNotation(enfantId, planningDate, plageId),
      op: "delete",
      payload: {},
    }));
  },

  async trackNotation(notation: Notation): Promise<void> {
    await journaliser(async (ids) => ({
      rowId: await ids.syncIdDeLaNotation(notation.enfantId, notation.planningDate, notation.plageId),
      op: "update",
      payload: {
        enfant_sync_id: await ids.syncIdDeLEnfant(notation.enfantId),
        planning_date: notation.planningDate,
        plage_id: notation.plageId,
        activite_id: notation.activiteId,
        value: notation.value,
        note: notation.note,
        created_at: notation.createdAt,
      },
      rowUpdatedAt: notation.updatedAt ?? notation.createdAt,
    }));
  },
};
