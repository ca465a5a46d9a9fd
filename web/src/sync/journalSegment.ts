import { getDb, UPSERT_SETTING } from "../data/db";
import { getSettings } from "../data/settings";
import { decryptSegment, encryptSegment, hasJournalMagic, pickDecryptionKey } from "./journalCrypto";
import { readFieldClocks } from "./fieldClocks";
import { decodeJournalEntries, decodeJournalLines, encodeJournalEntries, parseJournalFileName, type JournalEntry } from "./journalFormat";
import type { SyncOperation } from "./syncStores";
import type { JournalKeyring } from "./journalKey";

// A segment from bytes to entries and back, for the engine that only moves files. Once a peer
// has sent one sealed segment, a plain one under its name is refused: a peer that seals never
// goes back, and anyone who can write to the folder could otherwise inject changes.

/** Settings key: the sorted JSON list of peers from which a sealed segment was opened. */
export const SEALED_PEERS_KEY = "sync.sealed_peers";

export type SegmentRead =
  | { status: "opened"; entries: JournalEntry[] }
  /** A plain body, accepted; `whileKeyed` when this device holds keys (encryption incomplete). */
  | { status: "plain"; entries: JournalEntry[]; whileKeyed: boolean }
  /** Nothing applied: no matching key, a failed opening, or a plain segment from a sealing peer. */
  | { status: "skipped"; reason: "no_key" | "unreadable" | "downgrade"; message: string };

export async function sealJournalSegment(entries: readonly JournalEntry[], keyring: JournalKeyring | null): Promise<Uint8Array> {
  const body = encodeJournalEntries(entries);
  return keyring ? encryptSegment(keyring.current, body) : body;
}

async function settingsList(key: string): Promise<string[]> {
  try {
    const parsed: unknown = JSON.parse((await getSettings(key)) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter((p): p is string => typeof p === "string") : [];
  } catch {
    return [];
  }
}

const sealedPeers = (): Promise<string[]> => settingsList(SEALED_PEERS_KEY);

/** Whether this device has opened a sealed segment from that peer. */
export async function isSealingPeer(deviceUuid: string): Promise<boolean> {
  return (await sealedPeers()).includes(deviceUuid);
}

/** Adds the peer to the sorted list stored under `key`. */
async function notePeer(key: string, peer: string): Promise<void> {
  const peers = await settingsList(key);
  if (peers.includes(peer)) return;
  const db = await getDb();
  await db.execute(UPSERT_SETTING, [key, JSON.stringify([...peers, peer].sort())]);
}

/** Settings key: the sorted JSON list of peers whose plain files were accepted here. */
export const PLAIN_PEERS_KEY = "sync.plain_peers";
/** The engine's acknowledgements per device, kept after their segments left the folder. */
const ACKED_KEY = "sync.journal.acked";

/** Whether files of that device were read here before (accepted plain, acknowledged, or a cursor). */
async function readBefore(peer: string): Promise<boolean> {
  if ((await settingsList(PLAIN_PEERS_KEY)).includes(peer)) return true;
  try {
    const acked: unknown = JSON.parse((await getSettings(ACKED_KEY)) ?? "{}");
    if (acked && typeof acked === "object" && Object.prototype.hasOwnProperty.call(acked, peer)) return true;
  } catch {
    // unreadable: no acknowledgement
  }
  const db = await getDb();
  const rows = await db.select<{ device_uuid: string }>("SELECT device_uuid FROM cloud_journal_cursors");
  return rows.some((r) => (parseJournalFileName(r.device_uuid)?.deviceUuid ?? r.device_uuid) === peer);
}

/**
 * Why a plain body from that device is refused, or null. A device that seals never goes back;
 * and once a device seals, a device never read here before that writes plain is not one of
 * hers: anyone who can write to the folder could otherwise put rows into her database. A
 * device that was read here plain before (an older phone) stays accepted.
 */
async function plainRefusal(peer: string, keyring: JournalKeyring | null): Promise<string | null> {
  const sealing = await sealedPeers();
  if (sealing.includes(peer)) return "cet appareil a déjà envoyé des segments chiffrés";
  if (!keyring || sealing.length === 0 || (await readBefore(peer))) return null;
  return "appareil inconnu alors que les appareils connus chiffrent";
}

/** Opens a segment file of another device; never rejects on its content. */
export async function openJournalSegment(
  fileName: string,
  bytes: Uint8Array,
  keyring: JournalKeyring | null,
): Promise<SegmentRead> {
  const peer = parseJournalFileName(fileName)?.deviceUuid ?? fileName;
  if (!hasJournalMagic(bytes)) {
    const refusal = await plainRefusal(peer, keyring);
    if (refusal) {
      const message = `[sync-engine] segment en clair ${fileName} refusé : ${refusal}`;
      console.warn(message);
      return { status: "skipped", reason: "downgrade", message };
    }
    await notePeer(PLAIN_PEERS_KEY, peer);
    return { status: "plain", entries: decodeJournalEntries(bytes).entries, whileKeyed: keyring !== null };
  }
  const key = keyring ? pickDecryptionKey(keyring.all, bytes) : null;
  if (!key) {
    const message = `[sync-engine] segment chiffré ${fileName} sans clé adaptée — ignoré (ré-appairer pour activer le déchiffrement)`;
    console.warn(message);
    return { status: "skipped", reason: "no_key", message };
  }
  let body: Uint8Array;
  try {
    body = await decryptSegment(key, bytes);
  } catch (error) {
    const message = `[sync-engine] déchiffrement du segment ${fileName} KO — ignoré : ${(error as Error).message}`;
    console.warn(message);
    return { status: "skipped", reason: "unreadable", message };
  }
  await notePeer(SEALED_PEERS_KEY, peer);
  return { status: "opened", entries: decodeJournalEntries(body).entries };
}

export type LegacyRead =
  /** `ends[i]`: the bytes read, from the offset, once entry i is in (a resume point). */
  | { status: "plain"; entries: JournalEntry[]; consumedBytes: number; ends: number[] }
  | { status: "skipped"; reason: "downgrade"; message: string };

/**
 * Reads a legacy single-file journal from a byte offset (complete lines only). It is never
 * sealed, so it is refused outright for a peer that seals its segments.
 */
export async function readLegacyJournal(
  fileName: string,
  bytes: Uint8Array,
  fromOffset: number,
  keyring: JournalKeyring | null = null,
): Promise<LegacyRead> {
  const peer = parseJournalFileName(fileName)?.deviceUuid ?? fileName;
  const refusal = await plainRefusal(peer, keyring);
  if (refusal) {
    const message = `[sync-engine] journal en clair ${fileName} refusé : ${refusal}`;
    console.warn(message);
    return { status: "skipped", reason: "downgrade", message };
  }
  await notePeer(PLAIN_PEERS_KEY, peer);
  const rest = bytes.subarray(Math.max(0, fromOffset));
  const lines = decodeJournalLines(rest);
  return { status: "plain", entries: lines.map((l) => l.entry), consumedBytes: rest.lastIndexOf(0x0a) + 1, ends: lines.map((l) => l.end) };
}

/** An outbox row as the journal line it becomes; a payload that does not parse travels as its text. */
export function operationToEntry(operation: SyncOperation): JournalEntry {
  let payload: unknown;
  try {
    payload = JSON.parse(operation.payloadJson);
  } catch {
    payload = operation.payloadJson;
  }
  const entry: JournalEntry = {
    sourceId: operation.id,
    tableName: operation.tableName,
    rowId: operation.rowId,
    op: operation.op,
    rowUpdatedAt: operation.rowUpdatedAt,
    payload,
  };
  const fieldClocks = readFieldClocks(operation.fieldClocksJson ?? null);
  return fieldClocks ? { ...entry, fieldClocks } : entry;
}
