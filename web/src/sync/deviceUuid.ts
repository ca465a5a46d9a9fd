import { getDb } from "../data/db";

// This installation's identity in the journal: made once, then read from the settings store.

export const DEVICE_UUID_SETTINGS_KEY = "sync.device_uuid";

const hex = (b: number) => b.toString(16).padStart(2, "0");

/** A random version-4 UUID in lower case, from the platform when it has a generator. */
export function generateUuid(): string {
  const c = globalThis.crypto;
  if (typeof c?.randomUUID === "function") return c.randomUUID().toLowerCase();
  const bytes = new Uint8Array(16);
  c.getRandomValues(bytes);
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const text = Array.from(bytes, hex).join("");
  return `${text.slice(0, 8)}-${text.slice(8, 12)}-${text.slice(12, 16)}-${text.slice(16, 20)}-${text.slice(20)}`;
}

// Fills an absent or empty value only, so whichever caller writes first wins and the
// others read the winner back.
const STORE_IF_EMPTY =
  "INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value " +
  "WHERE settings.value IS NULL OR settings.value = ''";

async function readStored(): Promise<string | null> {
  const db = await getDb();
  const rows = await db.select<{ value: string | null }>("SELECT value FROM settings WHERE key = $1", [
    DEVICE_UUID_SETTINGS_KEY,
  ]);
  const value = rows[0]?.value;
  return typeof value === "string" && value !== "" ? value : null;
}

async function loadOrCreate(): Promise<string> {
  const stored = await readStored();
  if (stored) return stored;
  const db = await getDb();
  await db.execute(STORE_IF_EMPTY, [DEVICE_UUID_SETTINGS_KEY, generateUuid()]);
  const winner = await readStored();
  if (!winner) throw new Error("device uuid could not be stored");
  return winner;
}

let cached: string | null = null;
let pending: Promise<string> | null = null;

/** The device UUID; callers that arrive together before it exists share one creation. */
export async function getDeviceUuid(): Promise<string> {
  if (cached) return cached;
  pending ??= loadOrCreate().then(
    (uuid) => {
      cached = uuid;
      pending = null;
      return uuid;
    },
    (error: unknown) => {
      pending = null;
      throw error;
    },
  );
  return pending;
}

/** For tests: forget the cached identity (a new page). */
export function _resetDeviceUuidCache(): void {
  cached = null;
  pending = null;
}
