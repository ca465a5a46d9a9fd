import { base64ToBytes, bytesToBase64, invoke } from "../app/bridge";
import { deleteSettings, getSettings } from "../data/settings";
import type { DeviceKeySource } from "../sync/journalKey";

// This installation's own key: 32 random bytes kept in the system keychain, imported in the page
// as a non-extractable AES-GCM key. It seals the stored cloud tokens and the journal keys.

/** Where versions before the keychain kept the key; moved out on first use. */
export const LEGACY_DEVICE_KEY_SETTING = "sync.device_key";
const KEY_BYTES = 32;
const IV_BYTES = 12;
const TAG_BYTES = 16;

/** The key's bytes from a stored text, or null when it is empty or not base64 of 32 bytes. */
function decodeKeyText(text: string | null | undefined): Uint8Array | null {
  if (!text) return null;
  try {
    const bytes = base64ToBytes(text.trim());
    return bytes.length === KEY_BYTES ? bytes : null;
  } catch {
    return null;
  }
}

async function loadOrCreate(): Promise<CryptoKey> {
  let bytes = decodeKeyText(await invoke<string | null>("keychain_get_device_key"));
  if (!bytes) {
    const legacyText = await getSettings(LEGACY_DEVICE_KEY_SETTING);
    const legacy = decodeKeyText(legacyText);
    bytes = legacy ?? crypto.getRandomValues(new Uint8Array(KEY_BYTES));
    // Stored before use: a key that could not be kept would seal what nothing opens later.
    await invoke("keychain_set_device_key", { value: bytesToBase64(bytes) });
    if (legacyText !== null) await deleteSettings(LEGACY_DEVICE_KEY_SETTING);
  }
  return crypto.subtle.importKey("raw", bytes as Uint8Array<ArrayBuffer>, { name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
}

/** True for a failure the host's keychain commands gave: no keychain, or no answer from it. */
export function isKeychainFailure(error: unknown): boolean {
  return error instanceof Error && error.message.startsWith("trousseau du système");
}

let cached: CryptoKey | null = null;
let pending: Promise<CryptoKey> | null = null;

/** The device key, made on first use; callers that arrive together share one creation. */
export function getDeviceKey(): Promise<CryptoKey> {
  if (cached) return Promise.resolve(cached);
  pending ??= loadOrCreate().then(
    (key) => {
      cached = key;
      pending = null;
      return key;
    },
    (error: unknown) => {
      pending = null;
      throw error;
    },
  );
  return pending;
}

/** Forgets the cached key, as a reload of the page does. */
export function _resetDeviceKeyCache(): void {
  cached = null;
  pending = null;
}

export const deviceKeySource: DeviceKeySource = { getDeviceKey };

/** Base64 of a fresh IV, then the cipher text and its tag. */
export async function encryptToken(key: CryptoKey, token: string): Promise<string> {
  const iv = crypto.getRandomValues(new Uint8Array(IV_BYTES));
  const sealed = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new TextEncoder().encode(token)));
  const out = new Uint8Array(IV_BYTES + sealed.length);
  out.set(iv);
  out.set(sealed, IV_BYTES);
  return bytesToBase64(out);
}

export async function decryptToken(key: CryptoKey, sealedText: string): Promise<string> {
  const bytes = base64ToBytes(sealedText);
  if (bytes.length < IV_BYTES + TAG_BYTES) throw new Error("[device-key] payload chiffré trop court (IV + tag = 28 bytes mini)");
  const plain = await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.slice(0, IV_BYTES) }, key, bytes.slice(IV_BYTES));
  return new TextDecoder("utf-8", { fatal: true }).decode(plain);
}
