import { readFieldClocks, type FieldClocks } from "./fieldClocks";
import type { SyncOp } from "./trackWrite";

// What travels in the cloud folder, byte for byte: journal lines, file names and the cursor
// manifest. The phone reads and writes the same bytes, so every member order and every line
// feed here is part of the contract between devices.

export interface JournalEntry {
  /** Id of the outbox row the entry came from; 0 when absent. */
  sourceId: number;
  tableName: string;
  /** The row's sync id. */
  rowId: string;
  op: SyncOp;
  /** The row's last-writer-wins clock, ISO-8601. */
  rowUpdatedAt: string;
  payload: unknown;
  /**
   * Versions of some of the payload's fields when they differ from the entry's clock and writer
   * (a record sent as held); written last, and only then, so older readers read the line as before.
   */
  fieldClocks?: FieldClocks;
}

const OPS: ReadonlySet<string> = new Set(["insert", "update", "delete"]);
const encoder = new TextEncoder();

function entryLine(entry: JournalEntry): string {
  // Members written in this order on purpose: readers on the phone depend on it.
  return JSON.stringify({
    id: entry.sourceId,
    table: entry.tableName,
    row_id: entry.rowId,
    op: entry.op,
    row_updated_at: entry.rowUpdatedAt,
    payload: entry.payload,
    ...(entry.fieldClocks ? { field_clocks: entry.fieldClocks } : {}),
  });
}

/** One compact JSON line per entry, each ended by a line feed, as UTF-8. */
export function encodeJournalEntries(entries: readonly JournalEntry[]): Uint8Array {
  return encoder.encode(entries.map((e) => entryLine(e) + "\n").join(""));
}

function isDateText(value: unknown): value is string {
  return typeof value === "string" && !Number.isNaN(Date.parse(value));
}

const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
/** An escaped surrogate in a line may stand alone (a text cut inside an emoji). */
const SURROGATE_ESCAPE = /\\u[dD][89a-fA-F]/;

/** The text with every unpaired surrogate replaced: the host refuses a message that holds one. */
export function wellFormedText(text: string): string {
  return text.replace(LONE_SURROGATE, "\uFFFD");
}

const wellFormedStrings = (_key: string, value: unknown): unknown => (typeof value === "string" ? wellFormedText(value) : value);

function lineToEntry(line: string): JournalEntry | null {
  let parsed: unknown;
  try {
    parsed = SURROGATE_ESCAPE.test(line) ? JSON.parse(line, wellFormedStrings) : JSON.parse(line);
  } catch {
    return null;
  }
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return null;
  const o = parsed as Record<string, unknown>;
  if (typeof o.table !== "string" || typeof o.row_id !== "string") return null;
  if (typeof o.op !== "string" || !OPS.has(o.op) || !isDateText(o.row_updated_at)) return null;
  const id = typeof o.id === "number" && Number.isFinite(o.id) ? o.id : 0;
  const fieldClocks = readFieldClocks(o.field_clocks);
  return {
    sourceId: id,
    tableName: o.table,
    rowId: o.row_id,
    op: o.op as SyncOp,
    rowUpdatedAt: o.row_updated_at,
    payload: o.payload ?? {},
    ...(fieldClocks ? { fieldClocks } : {}),
  };
}

export interface DecodedJournal {
  entries: JournalEntry[];
  /** UTF-8 bytes up to and including the last line feed: a partial last line is never read. */
  consumedBytes: number;
}

/** An entry with the byte just after its line: where a read that stops after it resumes. */
export interface JournalLine {
  entry: JournalEntry;
  end: number;
}

/** As `decodeJournalEntries`, each entry with its line's end (for a growing single journal). */
export function decodeJournalLines(bytes: Uint8Array): JournalLine[] {
  // Cut at line-feed bytes, then decode: offsets stay in bytes, and a line feed is never part
  // of a longer UTF-8 sequence.
  const decoder = new TextDecoder("utf-8");
  const lines: JournalLine[] = [];
  for (let start = 0, lf = bytes.indexOf(0x0a); lf >= 0; start = lf + 1, lf = bytes.indexOf(0x0a, start)) {
    const line = decoder.decode(bytes.subarray(start, lf));
    if (line.trim() === "") continue;
    const entry = lineToEntry(line);
    if (entry) lines.push({ entry, end: lf + 1 });
  }
  return lines;
}

/** Reads the complete lines of a body; bad lines are skipped and the rest still read. */
export function decodeJournalEntries(bytes: Uint8Array): DecodedJournal {
  // One decoding of the whole body: faster than line by line when pictures travel inline.
  const last = bytes.lastIndexOf(0x0a);
  if (last < 0) return { entries: [], consumedBytes: 0 };
  const text = new TextDecoder("utf-8").decode(bytes.subarray(0, last));
  const entries: JournalEntry[] = [];
  for (const line of text.split("\n")) {
    if (line.trim() === "") continue;
    const entry = lineToEntry(line);
    if (entry) entries.push(entry);
  }
  return { entries, consumedBytes: last + 1 };
}

/** Keeps a device id safe inside a file name. */
export function sanitizeFileToken(token: string): string {
  return token.replace(/[^A-Za-z0-9_-]/g, "_");
}

/** The largest segment number a name holds (twelve digits). */
export const MAX_SEGMENT_SEQ = 999_999_999_999;

export function journalSegmentName(deviceUuid: string, seq: number): string {
  if (!Number.isSafeInteger(seq) || seq < 1 || seq > MAX_SEGMENT_SEQ) {
    throw new RangeError(`segment number out of range: ${seq}`);
  }
  return `journal-${sanitizeFileToken(deviceUuid)}.${String(seq).padStart(12, "0")}.ndjson`;
}

export function legacyJournalName(deviceUuid: string): string {
  return `journal-${sanitizeFileToken(deviceUuid)}.ndjson`;
}

export interface JournalFileName {
  deviceUuid: string;
  /** The segment number; null for a legacy single-file journal. */
  seq: number | null;
}

const SEGMENT_NAME = /^journal-([A-Za-z0-9_-]+)\.(\d{1,15})\.ndjson$/;
const LEGACY_NAME = /^journal-([A-Za-z0-9_-]+)\.ndjson$/;
const CURSORS_NAME = /^cursors-([A-Za-z0-9_-]+)\.json$/;

export function parseJournalFileName(name: string): JournalFileName | null {
  const segment = SEGMENT_NAME.exec(name);
  if (segment) return { deviceUuid: segment[1]!, seq: Number(segment[2]) };
  const legacy = LEGACY_NAME.exec(name);
  return legacy ? { deviceUuid: legacy[1]!, seq: null } : null;
}

export function cursorsFileName(deviceUuid: string): string {
  return `cursors-${sanitizeFileToken(deviceUuid)}.json`;
}

export function parseCursorsFileName(name: string): string | null {
  return CURSORS_NAME.exec(name)?.[1] ?? null;
}

export interface CursorManifest {
  version: 1;
  deviceUuid: string;
  /** Per other device: its segments 1 to n have all been applied here. */
  acked: Record<string, number>;
}

export function encodeCursorManifest(manifest: CursorManifest): Uint8Array {
  return encoder.encode(JSON.stringify({ version: 1, deviceUuid: manifest.deviceUuid, acked: manifest.acked }));
}

export function decodeCursorManifest(bytes: Uint8Array): CursorManifest | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(new TextDecoder("utf-8").decode(bytes));
  } catch {
    return null;
  }
  if (typeof parsed !== "object" || parsed === null) return null;
  const o = parsed as Record<string, unknown>;
  if (o.version !== 1 || typeof o.deviceUuid !== "string") return null;
  if (typeof o.acked !== "object" || o.acked === null || Array.isArray(o.acked)) return null;
  // A null-prototype object: a peer named "__proto__" stays a plain member.
  const acked: Record<string, number> = Object.create(null) as Record<string, number>;
  for (const [peer, n] of Object.entries(o.acked as Record<string, unknown>)) {
    if (typeof n === "number" && Number.isInteger(n) && n >= 0) acked[peer] = n;
  }
  return { version: 1, deviceUuid: o.deviceUuid, acked };
}
