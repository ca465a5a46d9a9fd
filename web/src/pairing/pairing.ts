import { PWA_CANONICAL_ORIGIN, withoutTrailingSlash } from "../cloud/config";
import { getDb } from "../data/db";
import { bytesToBase64 } from "../sync/journalCrypto";

// Pairing the phone: the desktop's pairing identity and the journal key, sealed under a key
// derived from a six-digit PIN. The sealed payload travels in the link; the PIN is only shown,
// so a photographed screen without the PIN opens nothing.

export const PAIRING_VALIDITY_MS = 10 * 60 * 1000;
export const PAIRING_VALIDITY_MINUTES = PAIRING_VALIDITY_MS / 60_000;
export const PIN_LENGTH = 6;
export const PBKDF2_ITERATIONS = 600_000;
export const SALT_BYTES = 16;
export const IV_BYTES = 12;
export const PAIRING_IDENTITY_STORAGE_KEY = "grln.desktop_device_uuid";

export interface PairingPayload {
  desktopDeviceUuid: string;
  issuedAt: string;
  expiresAt: string;
  journalKey?: string;
}

export interface PairingChallenge {
  qrData: string;
  pin: string;
  expiresAt: string;
}

type RandomBytes = (n: number) => Uint8Array<ArrayBuffer>;
const secureRandom: RandomBytes = (n) => crypto.getRandomValues(new Uint8Array(n));

/** Six decimal digits; bytes of 250 and above are drawn again so every digit is equally likely. */
export function drawPin(random: RandomBytes = secureRandom): string {
  let pin = "";
  while (pin.length < PIN_LENGTH) {
    const byte = random(1)[0] ?? 255;
    if (byte < 250) pin += String(byte % 10);
  }
  return pin;
}

export function buildPairingPayload(
  desktopDeviceUuid: string,
  options: { journalKey?: string } = {},
  now: Date = new Date(),
): PairingPayload {
  const payload: PairingPayload = {
    desktopDeviceUuid,
    issuedAt: now.toISOString(),
    expiresAt: new Date(now.getTime() + PAIRING_VALIDITY_MS).toISOString(),
  };
  if (options.journalKey) payload.journalKey = options.journalKey;
  return payload;
}

const toBase64Url = (bytes: Uint8Array) => bytesToBase64(bytes).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");

async function pinKey(pin: string, salt: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  const material = await crypto.subtle.importKey("raw", new TextEncoder().encode(pin), "PBKDF2", false, ["deriveKey"]);
  return crypto.subtle.deriveKey(
    { name: "PBKDF2", hash: "SHA-256", salt, iterations: PBKDF2_ITERATIONS },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt"],
  );
}

async function sha256Hex(text: string): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text)));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

/** Seals the payload under a fresh PIN, salt and IV, and records that a code was shown. */
export async function createPairingChallenge(payload: PairingPayload, random: RandomBytes = secureRandom): Promise<PairingChallenge> {
  const pin = drawPin(random);
  const salt = random(SALT_BYTES);
  const iv = random(IV_BYTES);
  const key = await pinKey(pin, salt);
  const sealed = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new TextEncoder().encode(JSON.stringify(payload))));
  const bytes = new Uint8Array(SALT_BYTES + IV_BYTES + sealed.length);
  bytes.set(salt);
  bytes.set(iv, SALT_BYTES);
  bytes.set(sealed, SALT_BYTES + IV_BYTES);
  const qrData = toBase64Url(bytes);
  try {
    // Only a digest of the link: neither the PIN nor the payload is kept.
    const db = await getDb();
    await db.execute("INSERT INTO pairing_tokens (token, pin_hash, created_at, expires_at) VALUES ($1, $2, $3, $4)", [
      await sha256Hex(qrData),
      "audit-only",
      new Date().toISOString(),
      payload.expiresAt,
    ]);
  } catch (error) {
    console.warn("[pairing] audit log failed (non-bloquant):", error instanceof Error ? error.message : String(error));
  }
  return { qrData, pin, expiresAt: payload.expiresAt };
}

/** The phone application's pairing page, with the sealed payload in its query parameter `t`, where the phone reads it. */
export function pairingLink(qrData: string, origin: string = PWA_CANONICAL_ORIGIN): string {
  return `${withoutTrailingSlash(origin)}/pair?t=${qrData}`;
}

/** Whole seconds until the code expires, never below 0. */
export function secondsLeft(expiresAt: string, now: number = Date.now()): number {
  return Math.max(0, Math.ceil((Date.parse(expiresAt) - now) / 1000));
}

/** "10:00", "9:59", "0:05". */
export function formatCountdown(seconds: number): string {
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}

/** The desktop's pairing identity, kept apart from the synchronisation device id. */
export function readOrCreatePairingIdentity(storage: Storage = window.localStorage): string {
  const known = storage.getItem(PAIRING_IDENTITY_STORAGE_KEY);
  if (known) return known;
  const fresh = crypto.randomUUID();
  storage.setItem(PAIRING_IDENTITY_STORAGE_KEY, fresh);
  return fresh;
}
