import type { Statement } from "../data/db";
import { photoPathToDataUrl } from "../data/photos";
import type { JournalEntry } from "./journalFormat";
import { FIELD_CLOCK_TABLES, splitByField } from "./fieldClocks";
import { has, isPlainObject, type Payload } from "./mergeFields";
import { decideLastWriterWins, payloadsEquivalent } from "./mergeRules";
import { PHOTO_SYNC_TABLES } from "./photoPayload";
import { entriesAwaiting, holdEntryStatement, releaseHeldStatement } from "./heldEntries";
import { ID_TABLES, type RepoMergeHandler } from "./repoMerge";
import type { RowVersion } from "./rowState";
import { recordConflictStatement } from "./syncStores";

// One remote entry against the local row: last-writer-wins, the keep-local comparison, and the
// conflict when they disagree. Whatever the outcome, the statements the caller joins (its read
// cursor) commit with the entry's own writes, so a read resumes right after the last entry in.

export type MergeOutcome = "applied" | "conflict" | "noop";

/** Tables whose every change carries the whole row: a later edit can bring a deleted row back. */
const FULL_RECORD_TABLES: ReadonlySet<string> = new Set(["materiel"]);

const conflictStatements = (entry: JournalEntry, localRow: unknown, localClock: string): Statement[] =>
  recordConflictStatement({
    tableName: entry.tableName,
    rowId: entry.rowId,
    localPayloadJson: JSON.stringify(localRow ?? null),
    remotePayloadJson: JSON.stringify(entry.payload ?? {}),
    localUpdatedAt: localClock,
    remoteUpdatedAt: entry.rowUpdatedAt,
  });

/**
 * A delete against an edit of the same row. A material travels whole, so the later of the two
 * wins, as for any change: an edit after the delete brings the row back on every device. A child
 * or a photo changes field by field, and a partial edit cannot rebuild a deleted row: there the
 * delete wins whatever the clocks, and an edit it beats is kept as a conflict she can see.
 */
async function mergeDeletable(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  remoteDeviceUuid: string,
  local: RowVersion | null,
  joined: readonly Statement[],
): Promise<MergeOutcome | null> {
  if (!local?.deleted && entry.op !== "delete") return null;
  const remoteLater =
    local === null ||
    decideLastWriterWins({
      remoteUpdatedAt: entry.rowUpdatedAt,
      localUpdatedAt: local.clock,
      remoteDeviceUuid,
      localDeviceUuid: local.holderUuid || handler.myUuid,
    }) === "apply_remote";
  const wholeRows = FULL_RECORD_TABLES.has(entry.tableName);
  if (local?.deleted) {
    if (entry.op === "delete" || !remoteLater) {
      await handler.run(joined);
      return "noop";
    }
    if (wholeRows) return null;
    console.info(`[repo-merge] ${entry.tableName} : ${entry.rowId} supprimé ici — changement distant plus récent gardé en conflit.`);
    await handler.run([...conflictStatements(entry, null, local.clock), ...joined]);
    return "conflict";
  }
  if (remoteLater) {
    await handler.applyRemote(entry, joined, remoteDeviceUuid);
    return "applied";
  }
  if (wholeRows) {
    // The later edit held here travels to the device that deleted the row and brings it back.
    await handler.run(joined);
    return "noop";
  }
  const localRow = await handler.getLocalPayload(entry.tableName, entry.rowId);
  await handler.applyRemote({ ...entry, rowUpdatedAt: local!.clock }, [...conflictStatements(entry, localRow, local!.clock), ...joined], remoteDeviceUuid);
  return "conflict";
}

/**
 * A change of a row kept field by field: each field follows its own last writer, so an edit of
 * another field made meanwhile stays. Fields held here in a later version are kept, and recorded
 * as a conflict when their values differ.
 */
async function mergeByField(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  payload: Payload,
  remoteDeviceUuid: string,
  local: RowVersion,
  joined: readonly Statement[],
): Promise<MergeOutcome> {
  const split = splitByField({ ...entry, payload }, remoteDeviceUuid, local, handler.myUuid);
  const only = (fields: string[]): Payload => ({
    ...(has(payload, "id") ? { id: payload.id } : {}),
    ...Object.fromEntries(fields.map((f) => [f, payload[f]])),
  });
  const statements = [...joined];
  let conflict = false;
  if (split.lost.length > 0) {
    const beaten = { ...entry, payload: only(split.lost) };
    const localRow = await handler.getLocalPayload(entry.tableName, entry.rowId);
    if (!payloadsEquivalent(localRow, beaten.payload) || !(await samePicture(beaten, localRow))) {
      statements.push(...conflictStatements(beaten, localRow, local.clock));
      conflict = true;
    }
  }
  if (split.won.length === 0) {
    await handler.run(statements);
    return conflict ? "conflict" : "noop";
  }
  const won = { ...entry, payload: only(split.won), fieldClocks: split.wonClocks };
  const after = { clock: split.rowClock, holder: split.rowHolder, fieldClocks: split.after };
  const result = await handler.applyRemote(won, statements, remoteDeviceUuid, after);
  if (result === "applied") await replayAwaiting(handler, entry.tableName, entry.rowId);
  return conflict ? "conflict" : "applied";
}

async function mergeOnce(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  remoteDeviceUuid: string,
  joined: readonly Statement[],
): Promise<MergeOutcome> {
  const local = await handler.getLocalVersion(entry.tableName, entry.rowId);
  if (ID_TABLES.has(entry.tableName)) {
    const outcome = await mergeDeletable(handler, entry, remoteDeviceUuid, local, joined);
    if (outcome) return outcome;
  }
  if (local && FIELD_CLOCK_TABLES.has(entry.tableName) && isPlainObject(entry.payload)) {
    return mergeByField(handler, entry, entry.payload, remoteDeviceUuid, local, joined);
  }
  const decision = decideLastWriterWins({
    remoteUpdatedAt: entry.rowUpdatedAt,
    localUpdatedAt: local?.clock ?? null,
    remoteDeviceUuid,
    // Equal clocks are settled against the device that wrote the version held here.
    localDeviceUuid: local?.holderUuid || handler.myUuid,
  });
  if (decision === "apply_remote") {
    const result = await handler.applyRemote(entry, joined, remoteDeviceUuid);
    if (result === "applied" && ID_TABLES.has(entry.tableName)) await replayAwaiting(handler, entry.tableName, entry.rowId);
    return "applied";
  }
  if (decision === "keep_local_and_record") {
    const localRow = await handler.getLocalPayload(entry.tableName, entry.rowId);
    if (!payloadsEquivalent(localRow, entry.payload) || !(await samePicture(entry, localRow))) {
      await handler.run([...conflictStatements(entry, localRow, local?.clock ?? ""), ...joined]);
      return "conflict";
    }
  }
  await handler.run(joined);
  return "noop";
}

/**
 * Whether the local row shows the picture the entry carries. Pictures are left out of the field
 * comparison (the local one is a file, the remote one inline), so they are compared here by
 * content: a concurrent change of picture is a conflict like any other field.
 */
async function samePicture(entry: JournalEntry, localRow: Record<string, unknown> | null): Promise<boolean> {
  const payload = entry.payload;
  if (!PHOTO_SYNC_TABLES.has(entry.tableName) || !isPlainObject(payload) || !has(payload, "photo_path")) return true;
  const remote = typeof payload.photo_path === "string" && payload.photo_path !== "" ? payload.photo_path : null;
  let local = typeof localRow?.photo_path === "string" && localRow.photo_path !== "" ? localRow.photo_path : null;
  if (local !== null && remote !== null && !local.startsWith("data:")) local = (await photoPathToDataUrl(local).catch(() => null)) ?? null;
  return local === remote;
}

/** Errors that belong to the entry itself (its content), not to the database or the bridge. */
const ENTRY_REFUSAL = /constraint failed|malformed message|datatype mismatch|too big/i;
export const isEntryRefusal = (error: unknown): boolean => ENTRY_REFUSAL.test(error instanceof Error ? error.message : String(error));

/**
 * Merges one entry. An entry the database refuses is recorded and passed over with the caller's
 * statements (its read cursor), so that entry alone is lost, never the pull; any other failure
 * (the database unavailable) is passed on and the read resumes there next cycle.
 */
export async function mergeEntry(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  remoteDeviceUuid: string,
  joined: readonly Statement[] = [],
): Promise<MergeOutcome> {
  try {
    return await mergeOnce(handler, entry, remoteDeviceUuid, joined);
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    if (!isEntryRefusal(error)) throw error;
    console.warn(`[sync-engine] entrée ${entry.tableName} ${entry.rowId} refusée par la base — passée :`, message);
    await handler.run([holdEntryStatement(entry, remoteDeviceUuid, null, message), ...joined]);
    return "noop";
  }
}

/**
 * Applies, oldest first, the entries that waited for a row that has just arrived; once it is
 * stored, when the entries are gathered into a larger transaction.
 */
export async function replayAwaiting(handler: RepoMergeHandler, table: string, syncId: string): Promise<void> {
  if (handler.gathering) {
    handler.gathering.arrived.push({ table, syncId });
    return;
  }
  for (const held of await entriesAwaiting({ table, syncId })) {
    await mergeEntry(handler, held.entry, held.deviceUuid, [releaseHeldStatement(held.id)]);
  }
}
