import { getDb, type Statement } from "../data/db";
import { getDeviceUuid } from "./deviceUuid";
import { dropRepeatedPhoto, embedPhotoForSync } from "./photoPayload";
import { afterLocalWrite, FIELD_CLOCK_TABLES, versionsToSend, type FieldClocks } from "./fieldClocks";
import { isPlainObject } from "./mergeFields";
import { getRowVersion, rowStateUpsert, toSyncId, type SyncTable } from "./rowState";

// The outbox recorder. Data modules call it right after their own statement succeeded; it
// records the change for the other device while a cloud account is connected, and never
// fails its caller: the user's write stands whatever happens here.

export type SyncOp = "insert" | "update" | "delete";
export type { SyncTable } from "./rowState";
export { MAX_SYNC_PHOTO_CHARS } from "./photoPayload";

export interface TrackWriteInput {
  tableName: SyncTable;
  /** The local id or natural key of the row. */
  rowId: number | string;
  op: SyncOp;
  /** The row in snake_case, as the other device's merge reads it. */
  payload: Record<string, unknown>;
  /** The row's clock as ISO-8601 text; now when absent. */
  rowUpdatedAt?: string;
  /** Keep the row's picture in the payload even when it was already recorded. */
  forcePhoto?: boolean;
  /**
   * The row sent again as held here (a seeding), not changed: each field travels with the
   * version of its own last change, and the versions kept here stay as they are.
   */
  asHeld?: boolean;
}

/** The local storage mark of a connected cloud account. */
export const PAIRED_AT_STORAGE_KEY = "grln.paired_at";

let activeCache: boolean | null = null;

function pairedMarkPresent(): boolean {
  try {
    return window.localStorage.getItem(PAIRED_AT_STORAGE_KEY) !== null;
  } catch {
    return false;
  }
}

/** Whether a cloud account is connected; a failed query answers false for this call only. */
export async function isSyncActive(): Promise<boolean> {
  if (activeCache !== null) return activeCache;
  if (pairedMarkPresent()) return (activeCache = true);
  try {
    const db = await getDb();
    const rows = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM cloud_credentials");
    return (activeCache = Number(rows[0]?.n ?? 0) > 0);
  } catch {
    return false;
  }
}

/** Forgets the connection answer; called when an account is stored or disconnected. */
export function _resetPairingActiveCache(): void {
  activeCache = null;
}

async function outboxStatements(input: TrackWriteInput): Promise<Statement[]> {
  const now = new Date().toISOString();
  const clock = input.rowUpdatedAt ?? now;
  const localId = String(input.rowId);
  const myUuid = await getDeviceUuid();
  const syncId = await toSyncId(input.tableName, localId, myUuid);
  let payload = await embedPhotoForSync(input.tableName, input.payload);
  if (!input.forcePhoto) payload = await dropRepeatedPhoto(input.tableName, syncId, payload);
  let fieldClocks: FieldClocks | null = null;
  let sent: FieldClocks | undefined;
  if (FIELD_CLOCK_TABLES.has(input.tableName)) {
    const held = await getRowVersion(input.tableName, syncId);
    const fields = isPlainObject(payload) ? payload : {};
    if (input.asHeld) {
      fieldClocks = held?.fieldClocks ?? null;
      sent = versionsToSend(held, fields, clock, myUuid);
    } else fieldClocks = afterLocalWrite(held, input.op, fields, clock);
  }

  // The clock and the outbox row go together: a clock without its outbox row would make
  // this device refuse the other's older edits of a change it never sent.
  return [
    rowStateUpsert({
      tableName: input.tableName,
      syncId,
      localId,
      rowUpdatedAt: clock,
      deleted: input.op === "delete",
      fieldClocks,
    }),
    {
      query:
        "INSERT INTO sync_operations (table_name, row_id, op, payload_json, row_updated_at, created_at, synced_at, field_clocks_json) " +
        "VALUES ($1, $2, $3, $4, $5, $6, NULL, $7)",
      values: [input.tableName, syncId, input.op, JSON.stringify(payload ?? {}), clock, now, sent ? JSON.stringify(sent) : null],
    },
  ];
}

function warn(input: TrackWriteInput, error: unknown): void {
  console.warn(`[track-write] échec pour ${input.tableName}/${String(input.rowId)} (best-effort, ignoré) :`, error);
}

/** Records a change of a shared table in the outbox; never rejects. */
export async function trackWrite(input: TrackWriteInput): Promise<void> {
  try {
    if (!(await isSyncActive())) return;
    const db = await getDb();
    await db.batch(await outboxStatements(input));
  } catch (error) {
    warn(input, error);
  }
}

/**
 * The outbox statements of changes, for a caller that stores them in its own transaction
 * with the rows they describe; none while no account is connected. Never rejects: a change
 * that cannot be prepared is left out, as `trackWrite` would.
 */
export async function trackWriteStatements(inputs: readonly TrackWriteInput[]): Promise<Statement[]> {
  if (!(await isSyncActive())) return [];
  const statements: Statement[] = [];
  for (const input of inputs) {
    try {
      statements.push(...(await outboxStatements(input)));
    } catch (error) {
      warn(input, error);
    }
  }
  return statements;
}
