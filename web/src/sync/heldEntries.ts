import { getDb, type Statement } from "../data/db";
import type { JournalEntry } from "./journalFormat";

// Remote entries kept aside rather than lost: a change about a row that has not arrived yet
// (its creation sits in another device's file, read later) waits here for that row; an entry
// the database refused is recorded here and passed over, so one entry never stops the pull.

/** The row an entry waits for. */
export interface AwaitedRow {
  table: string;
  syncId: string;
}

export interface HeldEntry {
  id: number;
  deviceUuid: string;
  entry: JournalEntry;
}

/** The statement that keeps `entry` from `deviceUuid`, waiting for `awaited` (null: refused for good). */
export function holdEntryStatement(entry: JournalEntry, deviceUuid: string, awaited: AwaitedRow | null, reason: string): Statement {
  return {
    query:
      "INSERT INTO sync_held_entries (device_uuid, table_name, row_id, entry_json, awaited_table, awaited_sync_id, reason, held_at) " +
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
    values: [
      deviceUuid,
      entry.tableName,
      entry.rowId,
      JSON.stringify(entry),
      awaited?.table ?? null,
      awaited?.syncId ?? null,
      reason,
      new Date().toISOString(),
    ],
  };
}

export const releaseHeldStatement = (id: number): Statement => ({ query: "DELETE FROM sync_held_entries WHERE id = $1", values: [id] });

/** Drops what waited for a row that is now deleted: those changes have nothing left to apply to. */
export const dropAwaitingStatement = (awaited: AwaitedRow): Statement => ({
  query: "DELETE FROM sync_held_entries WHERE awaited_table = $1 AND awaited_sync_id = $2",
  values: [awaited.table, awaited.syncId],
});

/** The entries waiting for that row, oldest first. */
export async function entriesAwaiting(awaited: AwaitedRow): Promise<HeldEntry[]> {
  const db = await getDb();
  const rows = await db.select<{ id: number; device_uuid: string; entry_json: string }>(
    "SELECT id, device_uuid, entry_json FROM sync_held_entries WHERE awaited_table = $1 AND awaited_sync_id = $2 ORDER BY id",
    [awaited.table, awaited.syncId],
  );
  return rows.map((r) => ({ id: r.id, deviceUuid: r.device_uuid, entry: JSON.parse(r.entry_json) as JournalEntry }));
}

/** The rows some entry waits for, as "table\nsync id". */
export async function awaitedRows(): Promise<Set<string>> {
  const db = await getDb();
  const rows = await db.select<{ t: string; s: string }>(
    "SELECT DISTINCT awaited_table AS t, awaited_sync_id AS s FROM sync_held_entries WHERE awaited_sync_id IS NOT NULL",
  );
  return new Set(rows.map((r) => `${r.t}\n${r.s}`));
}
