import { getDb, UPSERT_SETTING } from "../data/db";
import { getSettings } from "../data/settings";
import { decryptSegment, encryptSegment, hasJournalMagic, pickDecryptionKey } from "./journalCrypto";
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

async function sealedPeers(): Promise<string[]> {
  try {
    const parsed: unknown = JSON.parse((await getSettings(SEALED_PEERS_KEY)) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter((p): p is string => typeof p === "string") : [];
  } catch {
    return [];
  }
}

/** Whether this device has opened a sealed segment from that peer. */
export async function isSealingPeer(deviceUuid: string): Promise<boolean> {
  return (await sealedPeers()).includes(deviceUuid);
}

async function noteSealingPeer(deviceUuid: string): Promise<void> {
  const peers = await sealedPeers();
  if (peers.includes(deviceUuid)) return;
  const db = await getDb();
  await db.execute(UPSERT_SETTING, [SEALED_PEERS_KEY, JSON.stringify([...peers, deviceUuid].sort())]);
}

/** Opens a segment file of another device; never rejects on its content. */
export async function openJournalSegment(
  fileName: string,
  bytes: Uint8Array,
  keyring: JournalKeyring | null,
): Promise<SegmentRead> {
  const peer = parseJournalFileName(fileName)?.deviceUuid ?? fileName;
  if (!hasJournalMagic(bytes)) {
    if (await isSealingPeer(peer)) {
      const message = `[sync-engine] segment en clair ${fileName} refusé : cet appareil a déjà envoyé des segments chiffrés`;
      console.warn(message);
      return { status: "skipped", reason: "downgrade", message };
    }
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
  await noteSealingPeer(peer);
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
export async function readLegacyJournal(fileName: string, bytes: Uint8Array, fromOffset: number): Promise<LegacyRead> {
  const peer = parseJournalFileName(fileName)?.deviceUuid ?? fileName;
  if (await isSealingPeer(peer)) {
    const message = `[sync-engine] journal en clair ${fileName} refusé : cet appareil a déjà envoyé des segments chiffrés`;
    console.warn(message);
    return { status: "skipped", reason: "downgrade", message };
  }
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
  return {
    sourceId: operation.id,
    tableName: operation.tableName,
    rowId: operation.rowId,
    op: operation.op,
    rowUpdatedAt: operation.rowUpdatedAt,
    payload,
  };
}
