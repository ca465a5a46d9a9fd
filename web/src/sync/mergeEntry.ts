import type { Statement } from "../data/db";
import type { JournalEntry } from "./journalFormat";
import { decideLastWriterWins, payloadsEquivalent } from "./mergeRules";
import { ID_TABLES, runTogether, type RepoMergeHandler } from "./repoMerge";
import { recordConflictStatement, saveJournalCursorStatement, segmentCursorAfter } from "./syncStores";

// One remote entry against the local row: last-writer-wins, the keep-local comparison, and the
// conflict when they disagree. Whatever the outcome, the statements the caller joins (its read
// cursor) commit with the entry's own writes, so a read resumes right after the last entry in.

export type MergeOutcome = "applied" | "conflict" | "noop";

const later = (a: string | null, b: string): string => {
  if (a === null || Number.isNaN(Date.parse(a))) return b;
  return Date.parse(a) > Date.parse(b) ? a : b;
};

/**
 * A row created by one device and deleted on any stays deleted everywhere: a delete is applied
 * whatever the clocks, and later changes of a deleted row are left out. A partial update cannot
 * rebuild a row, so letting the newer side win would keep the row on one device only.
 */
async function mergeDeletable(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  joined: readonly Statement[],
): Promise<MergeOutcome | null> {
  if (await handler.isTombstoned(entry.tableName, entry.rowId)) {
    if (entry.op !== "delete") {
      console.info(`[repo-merge] ${entry.tableName} : ${entry.rowId} supprimé ici — changement distant ignoré.`);
    }
    await runTogether(joined);
    return "noop";
  }
  if (entry.op !== "delete") return null;
  const local = await handler.getLocalUpdatedAt(entry.tableName, entry.rowId);
  await handler.applyRemote({ ...entry, rowUpdatedAt: later(local, entry.rowUpdatedAt) }, joined);
  return "applied";
}

export async function mergeEntry(
  handler: RepoMergeHandler,
  entry: JournalEntry,
  remoteDeviceUuid: string,
  joined: readonly Statement[] = [],
): Promise<MergeOutcome> {
  if (ID_TABLES.has(entry.tableName)) {
    const outcome = await mergeDeletable(handler, entry, joined);
    if (outcome) return outcome;
  }
  const localClock = await handler.getLocalUpdatedAt(entry.tableName, entry.rowId);
  const decision = decideLastWriterWins({
    remoteUpdatedAt: entry.rowUpdatedAt,
    localUpdatedAt: localClock,
    remoteDeviceUuid,
    localDeviceUuid: handler.myUuid,
  });
  if (decision === "apply_remote") {
    await handler.applyRemote(entry, joined);
    return "applied";
  }
  if (decision === "keep_local_and_record") {
    const localRow = await handler.getLocalPayload(entry.tableName, entry.rowId);
    if (!payloadsEquivalent(localRow, entry.payload)) {
      const conflict = recordConflictStatement({
        tableName: entry.tableName,
        rowId: entry.rowId,
        localPayloadJson: JSON.stringify(localRow),
        remotePayloadJson: JSON.stringify(entry.payload ?? {}),
        localUpdatedAt: localClock ?? "",
        remoteUpdatedAt: entry.rowUpdatedAt,
      });
      await runTogether([...conflict, ...joined]);
      return "conflict";
    }
  }
  await runTogether(joined);
  return "noop";
}

export interface ApplyCounts {
  pulledCount: number;
  conflictsCount: number;
}

/**
 * Where a read resumes: in a segment, after `base` entries plus those applied by this call; in a
 * single growing journal, at the byte offset given for each entry.
 */
export type ReadCursor = { key: string; base: number } | { key: string; offsets: readonly number[] };

const cursorAfter = (cursor: ReadCursor, index: number): number =>
  "offsets" in cursor ? cursor.offsets[index]! : segmentCursorAfter(cursor.base + index + 1);

/** Merges entries in order; with a cursor, each entry commits together with its resume point. */
export async function applyJournalEntries(
  handler: RepoMergeHandler,
  entries: readonly JournalEntry[],
  remoteDeviceUuid: string,
  cursor?: ReadCursor,
): Promise<ApplyCounts> {
  const counts: ApplyCounts = { pulledCount: 0, conflictsCount: 0 };
  for (const [index, entry] of entries.entries()) {
    const joined = cursor ? [saveJournalCursorStatement(cursor.key, cursorAfter(cursor, index))] : [];
    const outcome = await mergeEntry(handler, entry, remoteDeviceUuid, joined);
    if (outcome !== "noop") counts.pulledCount += 1;
    if (outcome === "conflict") counts.conflictsCount += 1;
  }
  return counts;
}
