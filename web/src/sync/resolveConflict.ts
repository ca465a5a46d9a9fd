import { getDb } from "../data/db";
import { getDeviceUuid } from "./deviceUuid";
import { RepoMergeHandler } from "./repoMerge";
import type { SyncTable } from "./rowState";
import { getConflict, markConflictResolved } from "./syncStores";
import { trackWrite } from "./trackWrite";

// Settling a conflict the last-writer-wins merge kept for the user. Keeping her version changes
// nothing. Taking the other device's version applies it here under a fresh clock and journals it
// with that clock: the other device had taken this device's newer version, and only a newer
// change brings both back to the one she chose.

async function localIdOf(tableName: string, syncId: string): Promise<string | null> {
  const db = await getDb();
  const rows = await db.select<{ local_id: string }>(
    "SELECT local_id FROM sync_row_state WHERE table_name = $1 AND sync_id = $2",
    [tableName, syncId],
  );
  const id = rows[0]?.local_id;
  return id === undefined || id === "" ? null : id;
}

function parsePayload(json: string): Record<string, unknown> {
  try {
    const value: unknown = JSON.parse(json);
    return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

export async function resolveSyncConflict(conflictId: number, choice: "local" | "remote", now: () => Date = () => new Date()): Promise<void> {
  if (choice === "local") {
    await markConflictResolved(conflictId, "local");
    return;
  }
  const conflict = await getConflict(conflictId);
  if (!conflict) return;
  const payload = parsePayload(conflict.remotePayloadJson);
  const clock = now().toISOString();
  const handler = new RepoMergeHandler(await getDeviceUuid());
  await handler.applyRemote({ sourceId: 0, tableName: conflict.tableName, rowId: conflict.rowId, op: "update", rowUpdatedAt: clock, payload });
  const localId = await localIdOf(conflict.tableName, conflict.rowId);
  if (localId !== null) {
    await trackWrite({ tableName: conflict.tableName as SyncTable, rowId: localId, op: "update", payload, rowUpdatedAt: clock });
  }
  await markConflictResolved(conflictId, "remote");
}
