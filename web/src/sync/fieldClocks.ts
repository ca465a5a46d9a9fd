import { decideLastWriterWins } from "./mergeRules";

// A child changes field by field, on any device: each field keeps the version (clock, writer) of
// its own last change, so two edits of different fields made at the same time both stay, and a
// whole record sent again (to a device that joins) carries each field's own version rather than
// the latest clock of the row, which would make its stale fields win.

/** A field's version: the clock of its last change and the device that made it ("" for this one). */
export type FieldVersion = readonly [clock: string, device: string];
/** Versions by field; "*" stands for every field not listed. */
export type FieldClocks = Readonly<Record<string, FieldVersion>>;

/** Tables whose changes may carry some fields only. */
export const FIELD_CLOCK_TABLES: ReadonlySet<string> = new Set(["enfants"]);

const EVERY_FIELD = "*";
/** Payload keys that name the row rather than hold one of its fields. */
const NOT_FIELDS: ReadonlySet<string> = new Set(["id"]);

const isVersion = (v: unknown): v is FieldVersion =>
  Array.isArray(v) && v.length === 2 && typeof v[0] === "string" && typeof v[1] === "string" && !Number.isNaN(Date.parse(v[0]));

/** Versions read from a journal line or the row state; anything malformed reads as none. */
export function readFieldClocks(value: unknown): FieldClocks | null {
  let parsed = value;
  if (typeof value === "string") {
    try {
      parsed = JSON.parse(value);
    } catch {
      return null;
    }
  }
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return null;
  const out: Record<string, FieldVersion> = {};
  for (const [field, version] of Object.entries(parsed)) if (isVersion(version)) out[field] = [version[0], version[1]];
  return Object.keys(out).length > 0 ? out : null;
}

export const fieldsOfPayload = (payload: Record<string, unknown>): string[] => Object.keys(payload).filter((k) => !NOT_FIELDS.has(k));

/** The row's version as held here, which its fields fall back to when they keep none of their own. */
export interface HeldVersion {
  clock: string;
  holderUuid: string;
  fieldClocks: FieldClocks | null;
}

const versionOf = (held: HeldVersion, field: string): FieldVersion =>
  held.fieldClocks?.[field] ?? held.fieldClocks?.[EVERY_FIELD] ?? [held.clock, held.holderUuid];

/** The versions after a change made here: a whole record resets them, an update stamps its fields. */
export function afterLocalWrite(
  held: HeldVersion | null,
  op: "insert" | "update" | "delete",
  payload: Record<string, unknown>,
  clock: string,
): FieldClocks | null {
  if (op === "delete") return null;
  if (op === "insert" || held === null) return { [EVERY_FIELD]: [clock, ""] };
  const stamped: Record<string, FieldVersion> = { ...(held.fieldClocks ?? { [EVERY_FIELD]: [held.clock, held.holderUuid] }) };
  for (const field of fieldsOfPayload(payload)) stamped[field] = [clock, ""];
  return stamped;
}

/**
 * The versions a record sent as held here carries: those of its fields that differ from the
 * entry's own clock and writer (a reader takes the entry's for the others), writers named.
 */
export function versionsToSend(
  held: HeldVersion | null,
  payload: Record<string, unknown>,
  entryClock: string,
  myUuid: string,
): FieldClocks | undefined {
  if (held === null) return undefined;
  const out: Record<string, FieldVersion> = {};
  for (const field of fieldsOfPayload(payload)) {
    const [clock, device] = versionOf(held, field);
    const writer = device || myUuid;
    if (clock !== entryClock || writer !== myUuid) out[field] = [clock, writer];
  }
  return Object.keys(out).length > 0 ? out : undefined;
}

/** A remote change split field by field against the version held here. */
export interface FieldSplit {
  /** Fields whose remote version is later: applied. */
  won: string[];
  /** Fields whose local version is later: kept, and compared. */
  lost: string[];
  /** The versions of the won fields, as the entry gave them. */
  wonClocks: FieldClocks;
  /** The row's versions once the won fields are applied. */
  after: FieldClocks;
  /** The row's clock and writer once applied: the later of the two. */
  rowClock: string;
  rowHolder: string;
}

export function splitByField(
  entry: { rowUpdatedAt: string; payload: Record<string, unknown>; fieldClocks?: FieldClocks },
  remoteDeviceUuid: string,
  held: HeldVersion,
  myUuid: string,
): FieldSplit {
  const won: string[] = [];
  const lost: string[] = [];
  const wonClocks: Record<string, FieldVersion> = {};
  const after: Record<string, FieldVersion> = { ...(held.fieldClocks ?? { [EVERY_FIELD]: [held.clock, held.holderUuid] }) };
  for (const field of fieldsOfPayload(entry.payload)) {
    const remote = entry.fieldClocks?.[field] ?? [entry.rowUpdatedAt, remoteDeviceUuid];
    const local = versionOf(held, field);
    const decision = decideLastWriterWins({
      remoteUpdatedAt: remote[0],
      localUpdatedAt: local[0],
      remoteDeviceUuid: remote[1] || remoteDeviceUuid,
      localDeviceUuid: local[1] || myUuid,
    });
    if (decision === "apply_remote") {
      won.push(field);
      wonClocks[field] = remote;
      after[field] = remote;
    } else if (decision === "keep_local_and_record") lost.push(field);
  }
  const remoteLater =
    decideLastWriterWins({
      remoteUpdatedAt: entry.rowUpdatedAt,
      localUpdatedAt: held.clock,
      remoteDeviceUuid,
      localDeviceUuid: held.holderUuid || myUuid,
    }) === "apply_remote";
  return {
    won,
    lost,
    wonClocks,
    after,
    rowClock: remoteLater ? entry.rowUpdatedAt : held.clock,
    rowHolder: remoteLater ? remoteDeviceUuid : held.holderUuid,
  };
}

/** The versions of a row first received: the entry's for every field, but those it names. */
export const receivedVersions = (entry: { rowUpdatedAt: string; fieldClocks?: FieldClocks }, source: string): FieldClocks => ({
  [EVERY_FIELD]: [entry.rowUpdatedAt, source],
  ...entry.fieldClocks,
});
