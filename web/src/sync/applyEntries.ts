import type { Statement } from "../data/db";
import { awaitedRows } from "./heldEntries";
import type { JournalEntry } from "./journalFormat";
import { isEntryRefusal, mergeEntry, replayAwaiting, type MergeOutcome } from "./mergeEntry";
import { runTogether, type RepoMergeHandler } from "./repoMerge";
import { decomposerSyncIdCarnet, decomposerSyncIdNotation } from "./syncIds";
import { saveJournalCursorStatement, segmentCursorAfter } from "./syncStores";

// Applying what a file holds, a few transactions per segment: entries are merged in chunks, each
// committed as one transaction with the read cursor after its last entry, so a stop never applies
// an entry twice. An entry reads the rows it changes, so a chunk ends before an entry about a row
// the chunk already touched: every merge decision sees the entries before it.

/** Entries per transaction. */
export const CHUNK_ENTRIES = 25;
/** A chunk also ends once its statements carry this much text (pictures travel inline). */
const CHUNK_CHARS = 4_000_000;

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

function childOf(entry: JournalEntry): string | null {
  if (entry.tableName === "ratings") return decomposerSyncIdNotation(entry.rowId)?.enfantSyncId ?? null;
  if (entry.tableName === "comptes_rendus_jour") return decomposerSyncIdCarnet(entry.rowId)?.enfantSyncId ?? null;
  const payload = entry.payload as Record<string, unknown> | null;
  if (entry.tableName === "photos_moment" && typeof payload?.enfant_sync_id === "string") return payload.enfant_sync_id;
  return null;
}

/** The rows an entry's merge reads: its own, the child it belongs to, and a child it may adopt. */
function rowsRead(entry: JournalEntry): string[] {
  const rows = [`${entry.tableName}\n${entry.rowId}`];
  const child = childOf(entry);
  if (child !== null) rows.push(`enfants\n${child}`);
  const payload = entry.payload as Record<string, unknown> | null;
  if (entry.tableName === "enfants" && typeof payload?.prenom === "string") rows.push(`adopt\n${payload.prenom.trim()}\n${String(payload.date_creation)}`);
  return rows;
}

const textLength = (statements: readonly Statement[]): number =>
  statements.reduce((n, s) => n + s.query.length + (s.values ?? []).reduce<number>((m, v) => m + (typeof v === "string" ? v.length : 8), 0), 0);

/**
 * Merges entries in order, a chunk per transaction; with a cursor, each chunk commits with its
 * resume point. A chunk the database refuses is merged again entry by entry, so the entry at
 * fault is held alone and the others applied; any other failure ends the read there.
 */
export async function applyJournalEntries(
  handler: RepoMergeHandler,
  entries: readonly JournalEntry[],
  remoteDeviceUuid: string,
  cursor?: ReadCursor,
): Promise<ApplyCounts> {
  const counts: ApplyCounts = { pulledCount: 0, conflictsCount: 0 };
  const tally = (outcome: MergeOutcome) => {
    if (outcome !== "noop") counts.pulledCount += 1;
    if (outcome === "conflict") counts.conflictsCount += 1;
  };
  const cursorAt = (index: number): Statement[] => (cursor ? [saveJournalCursorStatement(cursor.key, cursorAfter(cursor, index))] : []);
  let from = 0;
  let outcomes: MergeOutcome[] = [];
  let rows = new Set<string>();
  let chars = 0;

  async function commit(): Promise<void> {
    const gathered = handler.gathering!;
    handler.gathering = null;
    const end = from + outcomes.length;
    if (outcomes.length > 0) {
      try {
        await runTogether([...gathered.statements, ...cursorAt(end - 1)]);
        outcomes.forEach(tally);
        // One look at what waits, rather than one per row that arrived.
        const waiting = gathered.arrived.length > 0 ? await awaitedRows() : new Set<string>();
        for (const row of gathered.arrived) {
          if (waiting.has(`${row.table}\n${row.syncId}`)) await replayAwaiting(handler, row.table, row.syncId);
        }
      } catch (error) {
        if (!isEntryRefusal(error)) throw error;
        for (let i = from; i < end; i++) tally(await mergeEntry(handler, entries[i]!, remoteDeviceUuid, cursorAt(i)));
      }
    }
    [from, outcomes, rows, chars] = [end, [], new Set(), 0];
    handler.gathering = { statements: [], arrived: [], localIds: new Map() };
  }

  handler.gathering = { statements: [], arrived: [], localIds: new Map() };
  try {
    for (const entry of entries) {
      const read = rowsRead(entry);
      if (outcomes.length >= CHUNK_ENTRIES || chars >= CHUNK_CHARS || read.some((row) => rows.has(row))) await commit();
      const before = handler.gathering.statements.length;
      outcomes.push(await mergeEntry(handler, entry, remoteDeviceUuid));
      chars += textLength(handler.gathering.statements.slice(before));
      for (const row of read) rows.add(row);
    }
    await commit();
  } finally {
    handler.gathering = null;
  }
  return counts;
}
