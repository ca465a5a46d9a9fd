import { getDb, UPSERT_SETTING, type Statement } from "../data/db";
import { getSettings } from "../data/settings";
import { base64ToBytes, bytesToBase64, generateJournalKeyBase64, importJournalKey, type JournalKey } from "./journalCrypto";

// The journal key store. The shared key that seals this device's segments is kept sealed with
// the device key (from the system keychain), never in the clear: a copy of the database alone
// opens nothing. Retired keys stay, sealed the same way, to open older segments.

/** Where the device key comes from: the credentials vault in the application, a real key in tests. */
export interface DeviceKeySource {
  /** An AES-GCM 256-bit key usable to encrypt and decrypt. */
  getDeviceKey(): Promise<CryptoKey>;
}

export interface JournalKeyring {
  current: JournalKey;
  /** The current key first, then the retired ones in their stored order. */
  all: JournalKey[];
}

export const MAX_RETIRED_JOURNAL_KEYS = 8;
export const JOURNAL_KEY_SEALED = "sync.journal_key_sealed";
export const JOURNAL_KEYS_RETIRED_SEALED = "sync.journal_keys_retired_sealed";
// Older installations kept both in the clear; they are sealed and removed on first use.
const LEGACY_CLEAR_KEY = "sync.journal_key";
const LEGACY_CLEAR_RETIRED = "sync.journal_keys_retired";

const IV_BYTES = 12;

async function seal(source: DeviceKeySource, text: string): Promise<string> {
  const iv = crypto.getRandomValues(new Uint8Array(IV_BYTES));
  const sealed = new Uint8Array(
    await crypto.subtle.encrypt({ name: "AES-GCM", iv }, await source.getDeviceKey(), new TextEncoder().encode(text)),
  );
  const out = new Uint8Array(IV_BYTES + sealed.length);
  out.set(iv);
  out.set(sealed, IV_BYTES);
  return bytesToBase64(out);
}

/** Sealed keys that this device key does not open (a database copied from another machine). */
export class UnreadableJournalKeys extends Error {}

async function unseal(source: DeviceKeySource, sealedText: string): Promise<string> {
  // A keychain that does not answer rejects as it is: only a failed opening means "unreadable".
  const deviceKey = await source.getDeviceKey();
  try {
    const bytes = new Uint8Array(base64ToBytes(sealedText));
    const plain = await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.slice(0, IV_BYTES) }, deviceKey, bytes.slice(IV_BYTES));
    return new TextDecoder().decode(plain);
  } catch (error) {
    throw new UnreadableJournalKeys("[journal-key] clés scellées illisibles avec la clé de cet appareil", { cause: error });
  }
}

/** The stored keys; unreadable sealed ones count as none (the device has to be paired again). */
async function readKeysOrNone(source: DeviceKeySource): Promise<StoredKeys> {
  try {
    return await readKeys(source);
  } catch (error) {
    if (!(error instanceof UnreadableJournalKeys)) throw error;
    console.warn("[journal-key] clés scellées illisibles ici — remplacées :", error);
    return { current: null, retired: [] };
  }
}

function readRetiredList(json: string | null): string[] {
  if (!json) return [];
  try {
    const parsed: unknown = JSON.parse(json);
    return Array.isArray(parsed) ? parsed.filter((k): k is string => typeof k === "string" && k !== "") : [];
  } catch {
    return [];
  }
}

interface StoredKeys {
  current: string | null;
  retired: string[];
}

const setting = (key: string, value: string): Statement => ({ query: UPSERT_SETTING, values: [key, value] });
const unset = (key: string): Statement => ({ query: "DELETE FROM settings WHERE key = $1", values: [key] });

/** Writes both keys sealed, and drops any clear copy, in one transaction. */
async function writeKeys(source: DeviceKeySource, keys: StoredKeys): Promise<void> {
  const statements: Statement[] = [unset(LEGACY_CLEAR_KEY), unset(LEGACY_CLEAR_RETIRED)];
  statements.push(keys.current ? setting(JOURNAL_KEY_SEALED, await seal(source, keys.current)) : unset(JOURNAL_KEY_SEALED));
  statements.push(setting(JOURNAL_KEYS_RETIRED_SEALED, await seal(source, JSON.stringify(keys.retired))));
  await (await getDb()).batch(statements);
}

/** Reads both keys; rejects when the sealed ones cannot be opened with this device key. */
async function readKeys(source: DeviceKeySource): Promise<StoredKeys> {
  const [sealedCurrent, sealedRetired] = [await getSettings(JOURNAL_KEY_SEALED), await getSettings(JOURNAL_KEYS_RETIRED_SEALED)];
  if (sealedCurrent || sealedRetired) {
    return {
      current: sealedCurrent ? await unseal(source, sealedCurrent) : null,
      retired: readRetiredList(sealedRetired ? await unseal(source, sealedRetired) : null),
    };
  }
  const clear = { current: (await getSettings(LEGACY_CLEAR_KEY)) || null, retired: readRetiredList(await getSettings(LEGACY_CLEAR_RETIRED)) };
  if (clear.current || clear.retired.length > 0) await writeKeys(source, clear);
  return clear;
}

// Key changes run one after another: two first callers must end with one key, the one both got.
let queue: Promise<unknown> = Promise.resolve();
function serial<T>(work: () => Promise<T>): Promise<T> {
  const run = queue.then(work, work);
  queue = run.catch(() => undefined);
  return run;
}

function retire(retired: readonly string[], leaving: string, becoming: string): string[] {
  return [leaving, ...retired.filter((k) => k !== leaving && k !== becoming)]
    .filter((k) => k !== becoming)
    .slice(0, MAX_RETIRED_JOURNAL_KEYS);
}

export async function hasJournalKey(): Promise<boolean> {
  return Boolean((await getSettings(JOURNAL_KEY_SEALED)) || (await getSettings(LEGACY_CLEAR_KEY)));
}

/** The current key in Base64, made and stored first when there is none. */
export function getOrCreateJournalKeyBase64(source: DeviceKeySource): Promise<string> {
  return serial(async () => {
    const keys = await readKeysOrNone(source);
    if (keys.current) return keys.current;
    const fresh = generateJournalKeyBase64();
    await writeKeys(source, { current: fresh, retired: keys.retired.filter((k) => k !== fresh) });
    return fresh;
  });
}

/** Makes a key received from another device current; the previous one is retired. */
export function storeJournalKeyBase64(source: DeviceKeySource, base64: string): Promise<void> {
  return serial(async () => {
    const key = base64.trim();
    await importJournalKey(key); // a malformed key is refused before anything is replaced
    const keys = await readKeysOrNone(source);
    const retired = keys.current && keys.current !== key ? retire(keys.retired, keys.current, key) : keys.retired.filter((k) => k !== key);
    await writeKeys(source, { current: key, retired });
  });
}

/** Makes a new key current and gives it in Base64. */
export function rotateJournalKey(source: DeviceKeySource): Promise<string> {
  return serial(async () => {
    const fresh = generateJournalKeyBase64();
    const keys = await readKeysOrNone(source);
    const retired = keys.current ? retire(keys.retired, keys.current, fresh) : keys.retired;
    await writeKeys(source, { current: fresh, retired });
    return fresh;
  });
}

/** The usable keys, or null when the current one is missing or cannot be read. */
export async function loadJournalKeyring(source: DeviceKeySource): Promise<JournalKeyring | null> {
  let keys: StoredKeys;
  let current: JournalKey;
  try {
    keys = await serial(() => readKeys(source));
    if (!keys.current) return null;
    current = await importJournalKey(keys.current);
  } catch (error) {
    console.warn("[journal-key] clé courante illisible — chiffrement désactivé :", error);
    return null;
  }
  const all = [current];
  for (const base64 of keys.retired) {
    if (base64 === keys.current) continue;
    try {
      all.push(await importJournalKey(base64));
    } catch (error) {
      console.warn("[journal-key] clé retirée illisible — ignorée :", error);
    }
  }
  return { current, all };
}

/** Forgets the current and the retired keys, sealed or not. */
export function clearJournalKey(): Promise<void> {
  return serial(async () => {
    const db = await getDb();
    await db.batch([LEGACY_CLEAR_KEY, LEGACY_CLEAR_RETIRED, JOURNAL_KEY_SEALED, JOURNAL_KEYS_RETIRED_SEALED].map(unset));
  });
}
