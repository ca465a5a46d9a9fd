import { getDb, type SqlValue, type Statement } from "../data/db";
import type { SyncOp } from "./trackWrite";

// The local state of synchronisation that is not in the cloud: the outbox of changes still to
// push, the conflicts last-writer-wins decided against a remote change, and the read cursors of
// the other devices' journal files.

export interface SyncOperation {
  id: number;
  tableName: string;
  rowId: string;
  op: SyncOp;
  payloadJson: string;
  rowUpdatedAt: string;
  createdAt: string;
  syncedAt: string | null;
  /** Versions of fields that differ from the row's clock (a record sent as held), as JSON. */
  fieldClocksJson?: string | null;
}

export interface SyncConflict {
  id: number;
  tableName: string;
  rowId: string;
  localPayloadJson: string;
  remotePayloadJson: string;
  localUpdatedAt: string;
  remoteUpdatedAt: string;
  detectedAt: string;
  resolvedAt: string | null;
  resolution: "local" | "remote" | null;
}

export interface NewConflict {
  tableName: string;
  rowId: string;
  localPayloadJson: string;
  remotePayloadJson: string;
  localUpdatedAt: string;
  remoteUpdatedAt: string;
}

export interface JournalCursor {
  /** A legacy journal's device id, or a segment's file name. */
  deviceUuid: string;
  /** Legacy: bytes read. Segment: 0 not read, -k first k entries applied, > 0 done. */
  lastOffset: number;
  lastSeenAt: string;
}

const BATCH = 100;
const nowIso = () => new Date().toISOString();
const placeholders = (count: number, from: number) => Array.from({ length: count }, (_, i) => `$${from + i}`).join(", ");

interface OperationRow {
  id: number;
  table_name: string;
  row_id: string;
  op: SyncOp;
  payload_json: string;
  row_updated_at: string;
  created_at: string;
  synced_at: string | null;
  field_clocks_json: string | null;
}

export async function listPendingOperations(limit = 1000): Promise<SyncOperation[]> {
  const db = await getDb();
  const rows = await db.select<OperationRow>(
    "SELECT * FROM sync_operations WHERE synced_at IS NULL ORDER BY id ASC LIMIT $1",
    [Math.max(0, Math.floor(limit))],
  );
  return rows.map((r) => ({
    id: r.id,
    tableName: r.table_name,
    rowId: r.row_id,
    op: r.op,
    payloadJson: r.payload_json,
    rowUpdatedAt: r.row_updated_at,
    createdAt: r.created_at,
    syncedAt: r.synced_at,
    fieldClocksJson: r.field_clocks_json,
  }));
}

export async function countPendingOperations(): Promise<number> {
  const db = await getDb();
  const rows = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM sync_operations WHERE synced_at IS NULL");
  return Number(rows[0]?.n ?? 0);
}

/** Marks rows pushed, 100 ids a statement, all with one time; the number of rows changed. */
export async function markOperationsSynced(ids: readonly number[]): Promise<number> {
  if (ids.length === 0) return 0;
  const db = await getDb();
  const at = nowIso();
  let changed = 0;
  for (let i = 0; i < ids.length; i += BATCH) {
    const slice = ids.slice(i, i + BATCH);
    const result = await db.execute(
      `UPDATE sync_operations SET synced_at = $1 WHERE id IN (${placeholders(slice.length, 2)})`,
      [at, ...slice],
    );
    changed += result.rowsAffected;
  }
  return changed;
}

/** Deletes rows pushed more than `days` days ago; pending rows are never purged. */
export async function purgeSyncedOperations(days = 30): Promise<number> {
  const limit = new Date(Date.now() - days * 24 * 3600 * 1000).toISOString();
  const db = await getDb();
  const result = await db.execute("DELETE FROM sync_operations WHERE synced_at IS NOT NULL AND synced_at < $1", [limit]);
  return result.rowsAffected;
}

/**
 * The statement that records a conflict, refreshing the row's open one when there is one, so
 * a row never has two. One statement, so it can join the transaction of a merge.
 */
export function recordConflictStatement(conflict: NewConflict, at = nowIso()): Statement[] {
  const values: SqlValue[] = [
    conflict.tableName,
    conflict.rowId,
    conflict.localPayloadJson,
    conflict.remotePayloadJson,
    conflict.localUpdatedAt,
    conflict.remoteUpdatedAt,
    at,
  ];
  const open = "SELECT MAX(id) FROM sync_conflicts WHERE table_name = $1 AND row_id = $2 AND resolved_at IS NULL";
  return [
    {
      query:
        "UPDATE sync_conflicts SET local_payload_json = $3, remote_payload_json = $4, local_updated_at = $5, " +
        `remote_updated_at = $6, detected_at = $7 WHERE id = (${open})`,
      values,
    },
    {
      query:
        "INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, local_updated_at, " +
        `remote_updated_at, detected_at) SELECT $1, $2, $3, $4, $5, $6, $7 WHERE (${open}) IS NULL`,
      values,
    },
  ];
}

/** Records a conflict (or refreshes the row's open one) and gives its id. */
export async function recordConflict(conflict: NewConflict): Promise<number> {
  const db = await getDb();
  await db.batch(recordConflictStatement(conflict));
  const rows = await db.select<{ id: number }>(
    "SELECT MAX(id) AS id FROM sync_conflicts WHERE table_name = $1 AND row_id = $2 AND resolved_at IS NULL",
    [conflict.tableName, conflict.rowId],
  );
  return Number(rows[0]?.id);
}

interface ConflictRow {
  id: number;
  table_name: string;
  row_id: string;
  local_payload_json: string;
  remote_payload_json: string;
  local_updated_at: string;
  remote_updated_at: string;
  detected_at: string;
  resolved_at: string | null;
  resolution: "local" | "remote" | null;
}

const toConflict = (r: ConflictRow): SyncConflict => ({
  id: r.id,
  tableName: r.table_name,
  rowId: r.row_id,
  localPayloadJson: r.local_payload_json,
  remotePayloadJson: r.remote_payload_json,
  localUpdatedAt: r.local_updated_at,
  remoteUpdatedAt: r.remote_updated_at,
  detectedAt: r.detected_at,
  resolvedAt: r.resolved_at,
  resolution: r.resolution,
});

export async function listUnresolvedConflicts(): Promise<SyncConflict[]> {
  const db = await getDb();
  const rows = await db.select<ConflictRow>(
    "SELECT * FROM sync_conflicts WHERE resolved_at IS NULL ORDER BY detected_at DESC, id DESC",
  );
  return rows.map(toConflict);
}

export async function getConflict(id: number): Promise<SyncConflict | null> {
  const db = await getDb();
  const rows = await db.select<ConflictRow>("SELECT * FROM sync_conflicts WHERE id = $1", [id]);
  return rows[0] ? toConflict(rows[0]) : null;
}

export async function markConflictResolved(id: number, resolution: "local" | "remote"): Promise<void> {
  if (resolution !== "local" && resolution !== "remote") throw new Error(`résolution inconnue : ${String(resolution)}`);
  const db = await getDb();
  await db.execute("UPDATE sync_conflicts SET resolved_at = $1, resolution = $2 WHERE id = $3", [nowIso(), resolution, id]);
}

export async function getJournalCursor(key: string): Promise<number> {
  const db = await getDb();
  const rows = await db.select<{ last_offset: number }>(
    "SELECT last_offset FROM cloud_journal_cursors WHERE device_uuid = $1",
    [key],
  );
  return Number(rows[0]?.last_offset ?? 0);
}

/** The statement that saves a cursor, so it can join the transaction that applied its entry. */
export function saveJournalCursorStatement(key: string, offset: number, at = nowIso()): Statement {
  if (!Number.isSafeInteger(offset)) throw new RangeError(`curseur invalide : ${offset}`);
  return {
    query:
      "INSERT INTO cloud_journal_cursors (device_uuid, last_offset, last_seen_at) VALUES ($1, $2, $3) " +
      "ON CONFLICT(device_uuid) DO UPDATE SET last_offset = excluded.last_offset, last_seen_at = excluded.last_seen_at",
    values: [key, offset, at],
  };
}

export async function saveJournalCursor(key: string, offset: number): Promise<void> {
  const { query, values } = saveJournalCursorStatement(key, offset);
  await (await getDb()).execute(query, values);
}

export async function listJournalCursors(): Promise<JournalCursor[]> {
  const db = await getDb();
  const rows = await db.select<{ device_uuid: string; last_offset: number; last_seen_at: string }>(
    "SELECT * FROM cloud_journal_cursors ORDER BY last_seen_at DESC, rowid DESC",
  );
  return rows.map((r) => ({ deviceUuid: r.device_uuid, lastOffset: Number(r.last_offset), lastSeenAt: r.last_seen_at }));
}

export async function deleteJournalCursors(keys: readonly string[]): Promise<number> {
  if (keys.length === 0) return 0;
  const db = await getDb();
  const result = await db.execute(
    `DELETE FROM cloud_journal_cursors WHERE device_uuid IN (${placeholders(keys.length, 1)})`,
    [...keys],
  );
  return result.rowsAffected;
}

/** The value a segment's cursor holds once its first `applied` entries are in. */
export const segmentCursorAfter = (applied: number): number => -applied;
/** Where a segment read starts: the number of entries already applied (0 for a done or new one). */
export const entriesAlreadyApplied = (cursor: number): number => (cursor < 0 ? -cursor : 0);
export const isSegmentDone = (cursor: number): boolean => cursor > 0;
