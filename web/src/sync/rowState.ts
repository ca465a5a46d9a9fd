import { getDb, type Statement } from "../data/db";
import { readFieldClocks, type FieldClocks } from "./fieldClocks";

// The row identity map: which local row each sync id denotes on this device, and the clock
// of the row's last change, recorded here or applied from the other device.

/** The eight tables that travel between devices. */
export type SyncTable =
  | "enfants"
  | "materiel"
  | "photos_moment"
  | "planning"
  | "profil_am"
  | "ratings"
  | "comptes_rendus_jour"
  | "settings";

/** Tables whose rows are named by a key both devices share, so no mapping is kept. */
export const NATURAL_KEY_TABLES: ReadonlySet<string> = new Set([
  "planning",
  "profil_am",
  "ratings",
  "comptes_rendus_jour",
  "settings",
]);

export interface SyncRowState {
  tableName: string;
  syncId: string;
  /** Decimal text of the local id, the natural key, or "" for a row never held here. */
  localId: string;
  rowUpdatedAt: string;
  deleted: boolean;
  /**
   * The device that wrote the version held, which settles equal clocks; "" when unknown (rows
   * recorded before it was kept), read as this device.
   */
  holderUuid?: string;
  /** The versions of the row's fields, for a table changed field by field; none otherwise. */
  fieldClocks?: FieldClocks | null;
}

/**
 * A row's version as this device holds it: its clock, who wrote it, whether it is a delete, and
 * the versions of its fields when it keeps them.
 */
export interface RowVersion {
  clock: string;
  holderUuid: string;
  deleted: boolean;
  fieldClocks: FieldClocks | null;
  /** This device's id of the row as the map holds it. */
  localId: string;
}

export function hasNaturalSyncKey(tableName: string): boolean {
  return NATURAL_KEY_TABLES.has(tableName);
}

export async function toSyncId(tableName: string, localId: string, deviceUuid: string): Promise<string> {
  if (hasNaturalSyncKey(tableName)) return localId;
  const db = await getDb();
  // The earliest entry wins when a local id was ever mapped twice.
  const rows = await db.select<{ sync_id: string }>(
    "SELECT sync_id FROM sync_row_state WHERE table_name = $1 AND local_id = $2 ORDER BY rowid ASC LIMIT 1",
    [tableName, localId],
  );
  return rows[0]?.sync_id ?? `${deviceUuid}:${localId}`;
}

/** The local id a sync id names, given the local id its row state holds (if read): none when unknown. */
export function localIdOf(tableName: string, syncId: string, deviceUuid: string, mapped: string | null): string | null {
  if (hasNaturalSyncKey(tableName)) return syncId;
  const own = `${deviceUuid}:`;
  return syncId.startsWith(own) ? syncId.slice(own.length) : mapped;
}

export async function toLocalId(tableName: string, syncId: string, deviceUuid: string): Promise<string | null> {
  if (hasNaturalSyncKey(tableName) || syncId.startsWith(`${deviceUuid}:`)) return localIdOf(tableName, syncId, deviceUuid, null);
  const db = await getDb();
  const rows = await db.select<{ local_id: string }>(
    "SELECT local_id FROM sync_row_state WHERE table_name = $1 AND sync_id = $2",
    [tableName, syncId],
  );
  return rows[0]?.local_id ?? null;
}

export async function getRowClock(tableName: string, syncId: string): Promise<string | null> {
  const db = await getDb();
  const rows = await db.select<{ row_updated_at: string }>(
    "SELECT row_updated_at FROM sync_row_state WHERE table_name = $1 AND sync_id = $2",
    [tableName, syncId],
  );
  return rows[0]?.row_updated_at ?? null;
}

export async function getRowVersion(tableName: string, syncId: string): Promise<RowVersion | null> {
  const db = await getDb();
  const rows = await db.select<{ row_updated_at: string; holder_uuid: string; deleted: number; field_clocks: string | null; local_id: string }>(
    "SELECT row_updated_at, holder_uuid, deleted, field_clocks, local_id FROM sync_row_state WHERE table_name = $1 AND sync_id = $2",
    [tableName, syncId],
  );
  const row = rows[0];
  if (!row) return null;
  return {
    clock: row.row_updated_at,
    holderUuid: row.holder_uuid ?? "",
    deleted: Number(row.deleted) === 1,
    fieldClocks: readFieldClocks(row.field_clocks),
    localId: row.local_id,
  };
}

/**
 * The statement that records a row's clock (inserted or replaced). The same version recorded
 * again (same clock, same kind, as a re-send does) keeps the device that wrote it.
 */
export function rowStateUpsert(state: SyncRowState): Statement {
  return {
    query:
      "INSERT INTO sync_row_state (table_name, sync_id, local_id, row_updated_at, deleted, holder_uuid, field_clocks) " +
      "VALUES ($1, $2, $3, $4, $5, $6, $7) " +
      "ON CONFLICT(table_name, sync_id) DO UPDATE SET local_id = excluded.local_id, field_clocks = excluded.field_clocks, " +
      "holder_uuid = CASE WHEN sync_row_state.row_updated_at = excluded.row_updated_at AND sync_row_state.deleted = excluded.deleted " +
      "AND excluded.holder_uuid = '' THEN sync_row_state.holder_uuid ELSE excluded.holder_uuid END, " +
      "row_updated_at = excluded.row_updated_at, deleted = excluded.deleted",
    values: [
      state.tableName,
      state.syncId,
      state.localId,
      state.rowUpdatedAt,
      state.deleted ? 1 : 0,
      state.holderUuid ?? "",
      state.fieldClocks ? JSON.stringify(state.fieldClocks) : null,
    ],
  };
}

export async function upsertRowState(state: SyncRowState): Promise<void> {
  const db = await getDb();
  const { query, values } = rowStateUpsert(state);
  await db.execute(query, values);
}
