import { deleteSettings, getSettings, setSettings } from "../data/settings";
import type { CloudFile, CloudProvider } from "../cloud/provider";
import {
  cursorsFileName,
  decodeCursorManifest,
  encodeCursorManifest,
  journalSegmentName,
  MAX_SEGMENT_SEQ,
  parseCursorsFileName,
  parseJournalFileName,
  sanitizeFileToken,
  type JournalEntry,
} from "./journalFormat";
import type { JournalKeyring } from "./journalKey";
import { openJournalSegment, operationToEntry, readLegacyJournal, sealJournalSegment } from "./journalSegment";
import { applyJournalEntries, type ApplyCounts, type ReadCursor } from "./applyEntries";
import { mergeEntry, type MergeOutcome } from "./mergeEntry";
import type { RepoMergeHandler } from "./repoMerge";
import {
  countPendingOperations,
  deleteJournalCursors,
  entriesAlreadyApplied,
  getJournalCursor,
  isSegmentDone,
  listJournalCursors,
  listPendingOperations,
  markOperationsSynced,
  purgeSyncedOperations,
  saveJournalCursor,
} from "./syncStores";

// One synchronisation cycle against the cloud folder: push this device's pending changes as
// one segment, pull the other devices' unread segments, publish what was applied, delete own
// segments every peer has applied, and prune what is no longer needed.

export const SEGMENT_MAX_OPERATIONS = 100;
/**
 * A cycle sends segment after segment until the outbox is empty, or until this long has passed
 * (the rest goes with the next cycle): one cycle sends a whole library, and yet a cycle never
 * holds the pull back for ever while changes keep coming.
 */
export const PUSH_TIME_BOUND_MS = 10 * 60 * 1000;
export const NEXT_SEQ_KEY = "sync.journal.next_seq";
export const ENCRYPTION_INCOMPLETE_KEY = "sync.encryption_incomplete";
export const KNOWN_PEERS_KEY = "sync.known_peers";
export const RESEED_PENDING_KEY = "sync.reseed_pending";
/** Per other device, the highest contiguous segment number this device has applied. */
export const ACKED_KEY = "sync.journal.acked";
/** Per other device, when each number missing below its highest listed segment was first seen. */
export const GAPS_KEY = "sync.journal.gaps";
/**
 * A missing number counts as never filled (a failed upload) only once it has stayed missing this
 * long: a listing that lags behind an upload must not get a segment acknowledged, and so purged
 * by its writer, before it has been read here.
 */
export const GAP_GRACE_MS = 10 * 60 * 1000;
/**
 * How far above this device's stored counter a number under its name may lie and still be one it
 * wrote. A number further up, or beyond what a name holds, was put in the folder by someone else:
 * it must not stop this device's push nor drag its numbering to the end of the range.
 */
export const SEQ_PLAUSIBLE_LEAP = 100_000;
/**
 * A hole wider than this between another device's listed segments is not a run of failed
 * uploads: its acknowledgement stops below the hole rather than walk through it.
 */
export const GAP_MAX_SPAN = 1000;
const SYNCED_RETENTION_DAYS = 30;

export interface SyncEngineConfig {
  cloud: CloudProvider;
  thisDeviceUuid: string;
  merger: RepoMergeHandler;
  keyring: JournalKeyring | null;
  /** The clock, in milliseconds; tests pass their own. */
  now?: () => number;
  /** Told how far the sending has gone, after each segment. */
  onProgress?: (progress: SyncProgress) => void;
}

/** The sending of one cycle: pending changes sent so far, out of those pending when it began. */
export interface SyncProgress {
  sent: number;
  total: number;
}

export interface SyncResult {
  pushedCount: number;
  pulledCount: number;
  conflictsCount: number;
  errorCount: number;
  durationMs: number;
}

export interface PullOutcome {
  pulledCount: number;
  conflictsCount: number;
  encryptionIncomplete: boolean;
  sawFreshSegment: boolean;
}

const emptyOutcome = (): PullOutcome => ({ pulledCount: 0, conflictsCount: 0, encryptionIncomplete: false, sawFreshSegment: false });

function addOutcome(a: PullOutcome, b: PullOutcome): PullOutcome {
  return {
    pulledCount: a.pulledCount + b.pulledCount,
    conflictsCount: a.conflictsCount + b.conflictsCount,
    encryptionIncomplete: a.encryptionIncomplete || b.encryptionIncomplete,
    sawFreshSegment: a.sawFreshSegment || b.sawFreshSegment,
  };
}

/** The largest n such that segments 1 to n are all in `done`. */
export function contiguousAck(done: ReadonlySet<number>, from = 0): number {
  let n = from;
  while (done.has(n + 1)) n += 1;
  return n;
}

/**
 * The highest listed number reached from `from` without crossing a hole wider than
 * `GAP_MAX_SPAN`: a file far above the rest (a name anyone could write) bounds nothing.
 */
function reachableSeq(from: number, listed: ReadonlySet<number>): number {
  let reached = from;
  for (const seq of [...listed].filter((s) => s > from).sort((x, y) => x - y)) {
    if (seq - reached > GAP_MAX_SPAN) break;
    reached = seq;
  }
  return reached;
}

async function readJson(key: string): Promise<unknown> {
  try {
    return JSON.parse((await getSettings(key)) ?? "null");
  } catch {
    return null;
  }
}

async function readAcks(): Promise<Record<string, number>> {
  const parsed = await readJson(ACKED_KEY);
  const acks: Record<string, number> = Object.create(null) as Record<string, number>;
  if (parsed && typeof parsed === "object" && !Array.isArray(parsed)) {
    for (const [device, n] of Object.entries(parsed)) if (Number.isSafeInteger(n) && (n as number) > 0) acks[device] = n as number;
  }
  return acks;
}

async function readGaps(): Promise<Record<string, Record<string, number>>> {
  const parsed = await readJson(GAPS_KEY);
  const gaps = Object.create(null) as Record<string, Record<string, number>>;
  if (parsed && typeof parsed === "object" && !Array.isArray(parsed)) {
    for (const [device, seen] of Object.entries(parsed)) {
      if (!seen || typeof seen !== "object" || Array.isArray(seen)) continue;
      const kept = Object.create(null) as Record<string, number>;
      for (const [seq, at] of Object.entries(seen as Record<string, unknown>)) if (Number.isSafeInteger(at)) kept[seq] = at as number;
      gaps[device] = kept;
    }
  }
  return gaps;
}

export class SyncEngine {
  private readonly own: string;

  constructor(private readonly config: SyncEngineConfig) {
    this.own = sanitizeFileToken(config.thisDeviceUuid);
  }

  async syncOnce(): Promise<SyncResult> {
    const started = performance.now();
    let errorCount = 0;
    const folderId = await this.config.cloud.ensureSyncFolder();

    let files: CloudFile[] = [];
    let listed = true;
    try {
      files = await this.config.cloud.listFiles(folderId);
    } catch (error) {
      console.warn("[sync-engine] listFiles KO :", error);
      errorCount += 1;
      listed = false;
    }

    // Read once: they set the floor of this device's numbering and the limit of its purge.
    const peerAcks = listed ? await this.readPeerAcks(files) : new Map<string, number>();

    const { pushed: pushedCount, failure } = await this.pushAll(folderId, files, listed, peerAcks);
    if (failure !== null) {
      console.warn("[sync-engine] push KO :", failure);
      errorCount += 1;
    }

    let pulled = emptyOutcome();
    try {
      pulled = await this.pullAll(files);
    } catch (error) {
      console.warn("[sync-engine] pull KO :", error);
      errorCount += 1;
    }

    if (errorCount === 0 && (pulled.encryptionIncomplete || pulled.sawFreshSegment)) {
      await this.setEncryptionIncomplete(pulled.encryptionIncomplete).catch(() => undefined);
    }

    try {
      await this.maintainJournal(folderId, files, listed, peerAcks);
    } catch (error) {
      console.warn("[sync-engine] maintenance journal KO :", error);
    }
    try {
      await purgeSyncedOperations(SYNCED_RETENTION_DAYS);
    } catch (error) {
      console.warn("[sync-engine] purge sync_operations KO :", error);
    }

    return {
      pushedCount,
      pulledCount: pulled.pulledCount,
      conflictsCount: pulled.conflictsCount,
      errorCount,
      durationMs: Math.round(performance.now() - started),
    };
  }

  private isOwn(deviceUuid: string): boolean {
    return deviceUuid === this.own;
  }

  private async storedSeq(): Promise<number> {
    const n = Number.parseInt((await getSettings(NEXT_SEQ_KEY)) ?? "", 10);
    return Number.isSafeInteger(n) && n > 0 ? n : 0;
  }

  /**
   * The next segment number: above the stored counter, every number of this device listed and
   * every number a peer has acknowledged (a restored database brings back an older counter, and
   * a number reused there would be purged as already applied), and never one that is listed.
   * Numbers this device cannot have written are passed over.
   */
  nextSegmentSeq(stored: number, files: readonly CloudFile[], peerAcks: ReadonlyMap<string, number> = new Map()): number {
    const listedOwn = new Set<number>();
    for (const f of files) {
      const parsed = parseJournalFileName(f.name);
      if (parsed && parsed.seq !== null && this.isOwn(parsed.deviceUuid)) listedOwn.add(parsed.seq);
    }
    const plausible = (n: number) => n <= MAX_SEGMENT_SEQ && n <= stored + SEQ_PLAUSIBLE_LEAP;
    let last = stored;
    for (const n of [...listedOwn, ...peerAcks.values()]) if (plausible(n)) last = Math.max(last, n);
    const foreign = [...listedOwn].filter((n) => !plausible(n));
    if (foreign.length > 0) {
      console.warn(`[sync-engine] segment(s) ${foreign.join(", ")} sous le nom de cet appareil ignoré(s) : numéro qu'il n'a pas pu écrire`);
    }
    let seq = last + 1;
    while (listedOwn.has(seq)) seq += 1;
    if (seq > MAX_SEGMENT_SEQ) throw new Error("[sync-engine] plus aucun numéro de segment libre");
    return seq;
  }

  /** Pushes up to a segment's worth of pending rows; the number of rows pushed. */
  async push(folderId: string, files: readonly CloudFile[], listed = true, peerAcks?: ReadonlyMap<string, number>): Promise<number> {
    const operations = await listPendingOperations(SEGMENT_MAX_OPERATIONS);
    if (operations.length === 0) return 0;
    const stored = await this.storedSeq();
    // Without a listing and without a stored number, the next name might be one already in the
    // folder: wait for a cycle that lists rather than overwrite a segment.
    if (!listed && stored === 0) throw new Error("[sync-engine] numéro de segment inconnu sans listing — envoi reporté");
    const seq = this.nextSegmentSeq(stored, files, peerAcks ?? (listed ? await this.readPeerAcks(files) : new Map()));
    const name = journalSegmentName(this.config.thisDeviceUuid, seq);
    // Reserved before the upload: whatever happens next, this number is never used again.
    await setSettings(NEXT_SEQ_KEY, String(seq));
    const bytes = await sealJournalSegment(operations.map(operationToEntry), this.config.keyring);
    await this.config.cloud.writeFile(folderId, name, bytes);
    const marked = await markOperationsSynced(operations.map((o) => o.id));
    if (marked < operations.length) {
      throw new Error(
        `[sync-engine] segment ${name} envoyé, mais ${operations.length - marked} opération(s) sur ${operations.length} non marquées — elles repartiraient en boucle`,
      );
    }
    return operations.length;
  }

  /**
   * Pushes segments until the outbox is empty or the time bound has passed: the rows pushed, and
   * the failure that ended it early (null when none); the segments before a failure stay pushed.
   */
  async pushAll(
    folderId: string,
    files: readonly CloudFile[],
    listed = true,
    peerAcks?: ReadonlyMap<string, number>,
  ): Promise<{ pushed: number; failure: unknown }> {
    const clock = this.config.now ?? Date.now;
    const deadline = clock() + PUSH_TIME_BOUND_MS;
    let sent = 0;
    try {
      const total = await countPendingOperations();
      if (total > 0) this.config.onProgress?.({ sent: 0, total });
      for (;;) {
        const pushed = await this.push(folderId, files, listed, peerAcks);
        sent += pushed;
        if (pushed > 0) this.config.onProgress?.({ sent, total: Math.max(total, sent) });
        if (pushed < SEGMENT_MAX_OPERATIONS || clock() >= deadline) return { pushed: sent, failure: null };
      }
    } catch (error) {
      return { pushed: sent, failure: error };
    }
  }

  async pullAll(files: readonly CloudFile[]): Promise<PullOutcome> {
    const journals = files
      .map((file) => ({ file, parsed: parseJournalFileName(file.name) }))
      .filter((j): j is { file: CloudFile; parsed: NonNullable<typeof j.parsed> } => j.parsed !== null && !this.isOwn(j.parsed.deviceUuid))
      .sort((a, b) => {
        if (a.parsed.deviceUuid !== b.parsed.deviceUuid) return a.parsed.deviceUuid < b.parsed.deviceUuid ? -1 : 1;
        return (a.parsed.seq ?? -1) - (b.parsed.seq ?? -1);
      });
    let total = emptyOutcome();
    for (const { file, parsed } of journals) {
      const outcome =
        parsed.seq === null ? await this.pullLegacyFile(file, parsed.deviceUuid) : await this.pullSegmentFile(file, parsed.deviceUuid);
      total = addOutcome(total, outcome);
    }
    return total;
  }

  async pullLegacyFile(file: CloudFile, deviceUuid: string): Promise<PullOutcome> {
    const cursor = Math.max(0, await getJournalCursor(deviceUuid));
    if (file.size <= cursor) return emptyOutcome();
    const bytes = await this.config.cloud.readFile(file.id);
    // Never sealed: refused, like a plain segment, under the name of a device that seals.
    const read = await readLegacyJournal(file.name, bytes, cursor, this.config.keyring);
    if (read.status === "skipped") return { pulledCount: 0, conflictsCount: 0, encryptionIncomplete: true, sawFreshSegment: true };
    // Each entry commits with the offset after its line, so a read that fails part-way resumes
    // there instead of applying the entries before it again.
    const counts = await this.applyEntries(read.entries, deviceUuid, { key: deviceUuid, offsets: read.ends.map((end) => cursor + end) });
    await saveJournalCursor(deviceUuid, cursor + read.consumedBytes);
    return { ...counts, encryptionIncomplete: false, sawFreshSegment: true };
  }

  async pullSegmentFile(file: CloudFile, deviceUuid: string): Promise<PullOutcome> {
    const cursor = await getJournalCursor(file.name);
    if (isSegmentDone(cursor)) return emptyOutcome();
    const skip = entriesAlreadyApplied(cursor);
    const bytes = await this.config.cloud.readFile(file.id);
    const read = await openJournalSegment(file.name, bytes, this.config.keyring);
    if (read.status === "skipped") {
      return { pulledCount: 0, conflictsCount: 0, encryptionIncomplete: true, sawFreshSegment: true };
    }
    const counts = await this.applyEntries(read.entries.slice(skip), deviceUuid, { key: file.name, base: skip });
    await saveJournalCursor(file.name, Math.max(1, file.size));
    return { ...counts, encryptionIncomplete: read.status === "plain" && read.whileKeyed, sawFreshSegment: true };
  }

  applyEntries(entries: readonly JournalEntry[], deviceUuid: string, cursor?: ReadCursor): Promise<ApplyCounts> {
    return applyJournalEntries(this.config.merger, entries, deviceUuid, cursor);
  }

  processEntry(entry: JournalEntry, deviceUuid: string): Promise<MergeOutcome> {
    return mergeEntry(this.config.merger, entry, deviceUuid);
  }

  async setEncryptionIncomplete(value: boolean): Promise<void> {
    if (value) await setSettings(ENCRYPTION_INCOMPLETE_KEY, "1");
    else await deleteSettings(ENCRYPTION_INCOMPLETE_KEY);
  }

  async maintainJournal(folderId: string, files: readonly CloudFile[], listed: boolean, peerAcks?: ReadonlyMap<string, number>): Promise<void> {
    await this.publishManifest(folderId, listed ? files : null);
    if (listed) {
      try {
        await this.noteNewPeers(files);
      } catch (error) {
        console.warn("[sync-engine] détection de pair neuf KO (ignorée) :", error);
      }
    }
    await this.purgeAckedSegments(files, peerAcks);
    if (listed) await this.pruneStaleCursors(files);
  }

  /**
   * Writes which segments of each other device are applied here. The acknowledgement never goes
   * back: it starts from the highest one published, so pruning the cursors of purged segments
   * does not stop the purge. With a listing, a number between that and the device's highest
   * listed segment that has stayed missing from the folder for `GAP_GRACE_MS` is a number its
   * writer never filled (a failed upload), and does not hold the acknowledgement back.
   */
  async publishManifest(folderId: string, files: readonly CloudFile[] | null = null): Promise<void> {
    const done = new Map<string, Set<number>>();
    for (const cursor of await listJournalCursors()) {
      const parsed = parseJournalFileName(cursor.deviceUuid);
      if (!parsed || parsed.seq === null || this.isOwn(parsed.deviceUuid) || !isSegmentDone(cursor.lastOffset)) continue;
      if (!done.has(parsed.deviceUuid)) done.set(parsed.deviceUuid, new Set());
      done.get(parsed.deviceUuid)!.add(parsed.seq);
    }
    const listedSeqs = new Map<string, Set<number>>();
    for (const f of files ?? []) {
      const parsed = parseJournalFileName(f.name);
      if (!parsed || parsed.seq === null || this.isOwn(parsed.deviceUuid)) continue;
      if (!listedSeqs.has(parsed.deviceUuid)) listedSeqs.set(parsed.deviceUuid, new Set());
      listedSeqs.get(parsed.deviceUuid)!.add(parsed.seq);
    }
    const previous = await readAcks();
    const seenGaps = await readGaps();
    const now = (this.config.now ?? Date.now)();
    const acked: Record<string, number> = Object.create(null) as Record<string, number>;
    const gaps = Object.create(null) as Record<string, Record<string, number>>;
    for (const device of new Set([...Object.keys(previous), ...done.keys()])) {
      const applied = done.get(device) ?? new Set<number>();
      let n = contiguousAck(applied, previous[device] ?? 0);
      const listedHere = listedSeqs.get(device);
      if (listedHere) {
        const highest = reachableSeq(n, listedHere);
        const missing = Object.create(null) as Record<string, number>;
        for (let seq = n + 1; seq < highest; seq++) {
          if (!applied.has(seq) && !listedHere.has(seq)) missing[seq] = seenGaps[device]?.[seq] ?? now;
        }
        while (n < highest) {
          const next = n + 1;
          const gapSince = missing[next];
          if (!applied.has(next) && (gapSince === undefined || now - gapSince < GAP_GRACE_MS)) break;
          n = next;
        }
        for (const seq of Object.keys(missing)) if (Number(seq) <= n) delete missing[seq];
        if (Object.keys(missing).length > 0) gaps[device] = missing;
      }
      if (n > 0) acked[device] = n;
    }
    await setSettings(ACKED_KEY, JSON.stringify(acked));
    await setSettings(GAPS_KEY, JSON.stringify(gaps));
    await this.config.cloud.writeFile(
      folderId,
      cursorsFileName(this.config.thisDeviceUuid),
      encodeCursorManifest({ version: 1, deviceUuid: this.config.thisDeviceUuid, acked }),
    );
  }

  private peersIn(files: readonly CloudFile[]): Set<string> {
    const peers = new Set<string>();
    for (const f of files) {
      const device = parseJournalFileName(f.name)?.deviceUuid ?? parseCursorsFileName(f.name);
      if (device && !this.isOwn(device)) peers.add(device);
    }
    return peers;
  }

  async noteNewPeers(files: readonly CloudFile[]): Promise<void> {
    const present = this.peersIn(files);
    const stored = await getSettings(KNOWN_PEERS_KEY);
    const firstTime = stored === null;
    let known: string[] = [];
    try {
      const parsed: unknown = JSON.parse(stored ?? "[]");
      if (Array.isArray(parsed)) known = parsed.filter((p): p is string => typeof p === "string");
    } catch {
      known = [];
    }
    const fresh = [...present].filter((p) => !known.includes(p));
    if (fresh.length === 0 && !firstTime) return;
    await setSettings(KNOWN_PEERS_KEY, JSON.stringify([...new Set([...known, ...present])].sort()));
    if (!firstTime && fresh.length > 0) {
      console.info(`[sync-engine] appareil(s) neuf(s) dans le dossier : ${fresh.join(", ")} — renvoi de la bibliothèque demandé`);
      await setSettings(RESEED_PENDING_KEY, "1");
    }
  }

  /** What each other device's readable manifest acknowledges of this device's segments. */
  async readPeerAcks(files: readonly CloudFile[]): Promise<Map<string, number>> {
    const acks = new Map<string, number>();
    for (const f of files) {
      const device = parseCursorsFileName(f.name);
      if (!device || this.isOwn(device)) continue;
      try {
        const manifest = decodeCursorManifest(await this.config.cloud.readFile(f.id));
        if (!manifest || sanitizeFileToken(manifest.deviceUuid) !== device) continue;
        acks.set(device, manifest.acked[this.own] ?? manifest.acked[this.config.thisDeviceUuid] ?? 0);
      } catch {
        // An unreadable manifest counts as no acknowledgement.
      }
    }
    return acks;
  }

  /**
   * Deletes own segments every present peer has applied, oldest first, and stops at the first
   * deletion that fails: a later segment left alone in the folder (a delete without the row it
   * deletes) would give a device that joins the older change without the one that undid it.
   */
  async purgeAckedSegments(files: readonly CloudFile[], peerAcks?: ReadonlyMap<string, number>): Promise<number> {
    const peers = this.peersIn(files);
    if (peers.size === 0) return 0;
    const acks = peerAcks ?? (await this.readPeerAcks(files));
    const limit = Math.min(...[...peers].map((p) => acks.get(p) ?? 0));
    if (limit <= 0) return 0;
    const due = files
      .map((file) => ({ file, parsed: parseJournalFileName(file.name) }))
      .filter(({ parsed }) => parsed && parsed.seq !== null && this.isOwn(parsed.deviceUuid) && parsed.seq <= limit)
      .sort((x, y) => x.parsed!.seq! - y.parsed!.seq!);
    let deleted = 0;
    for (const { file } of due) {
      try {
        await this.config.cloud.deleteFile(file.id);
        deleted += 1;
      } catch (error) {
        console.warn("[sync-engine] purge segment KO :", file.name, error);
        break;
      }
    }
    return deleted;
  }

  async pruneStaleCursors(files: readonly CloudFile[]): Promise<number> {
    const names = new Set(files.map((f) => f.name));
    const stale = (await listJournalCursors())
      .map((c) => c.deviceUuid)
      .filter((key) => {
        const parsed = parseJournalFileName(key);
        return parsed !== null && parsed.seq !== null && !names.has(key);
      });
    return deleteJournalCursors(stale);
  }
}
