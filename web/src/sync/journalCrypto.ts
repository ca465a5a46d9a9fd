// The sealed segment envelope: "GRJ2", the key's 4-byte id, a fresh 12-byte IV, then the
// AES-256-GCM cipher text with its tag. Older segments may carry "GRJ1" (no key id, opened
// with the current key); anything without a magic is a plain body.

export const JOURNAL_MAGIC_V1 = "GRJ1";
export const JOURNAL_MAGIC_V2 = "GRJ2";

const IV_BYTES = 12;
const TAG_BYTES = 16;
const KEY_ID_BYTES = 4;

/** An imported journal key with its id, computed once for the key's life. */
export interface JournalKey {
  key: CryptoKey;
  /** 8 lower-case hex digits: the start of the SHA-256 of the raw key. */
  id: string;
}

export type EnvelopeHeader = { version: 2; keyId: string } | { version: 1 };

// WebCrypto wants buffers of its own realm; a copy into a fresh Uint8Array always is one.
const own = (bytes: Uint8Array): Uint8Array<ArrayBuffer> => new Uint8Array(bytes);

function magicAt(bytes: Uint8Array): string | null {
  if (bytes.length < 4) return null;
  const text = String.fromCharCode(bytes[0]!, bytes[1]!, bytes[2]!, bytes[3]!);
  return text === JOURNAL_MAGIC_V1 || text === JOURNAL_MAGIC_V2 ? text : null;
}

const hex = (bytes: Uint8Array): string => Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");

export function hasJournalMagic(bytes: Uint8Array): boolean {
  return magicAt(bytes) !== null;
}

export function readEnvelopeHeader(bytes: Uint8Array): EnvelopeHeader | null {
  const magic = magicAt(bytes);
  if (magic === JOURNAL_MAGIC_V1) return { version: 1 };
  if (magic === JOURNAL_MAGIC_V2 && bytes.length >= 4 + KEY_ID_BYTES) {
    return { version: 2, keyId: hex(bytes.subarray(4, 4 + KEY_ID_BYTES)) };
  }
  return null;
}

export function base64ToBytes(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

export async function journalKeyIdOfRaw(raw: Uint8Array): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", own(raw)));
  return hex(digest.subarray(0, KEY_ID_BYTES));
}

/** Imports a Base64 journal key; anything but 32 bytes is refused. */
export async function importJournalKey(base64: string): Promise<JournalKey> {
  let raw: Uint8Array;
  try {
    raw = base64ToBytes(base64.trim());
  } catch {
    throw new Error("journal-crypto: clé illisible (Base64 invalide)");
  }
  if (raw.length !== 32) {
    throw new Error(`journal-crypto: clé de longueur invalide (${raw.length} octets attendus 32)`);
  }
  const key = await crypto.subtle.importKey("raw", own(raw), { name: "AES-GCM", length: 256 }, true, [
    "encrypt",
    "decrypt",
  ]);
  return { key, id: await journalKeyIdOfRaw(raw) };
}

export function generateJournalKeyBase64(): string {
  return bytesToBase64(crypto.getRandomValues(new Uint8Array(32)));
}

/** Seals a body; the IV is drawn here unless a test fixes it. */
export async function encryptSegment(
  key: JournalKey,
  body: Uint8Array,
  iv: Uint8Array = crypto.getRandomValues(new Uint8Array(IV_BYTES)),
): Promise<Uint8Array> {
  if (iv.length !== IV_BYTES) throw new Error("journal-crypto: IV de 12 octets attendu");
  const sealed = new Uint8Array(
    await crypto.subtle.encrypt({ name: "AES-GCM", iv: own(iv), tagLength: 128 }, key.key, own(body)),
  );
  const out = new Uint8Array(4 + KEY_ID_BYTES + IV_BYTES + sealed.length);
  out.set(new TextEncoder().encode(JOURNAL_MAGIC_V2), 0);
  out.set(hexToBytes(key.id), 4);
  out.set(iv, 4 + KEY_ID_BYTES);
  out.set(sealed, 4 + KEY_ID_BYTES + IV_BYTES);
  return out;
}

function hexToBytes(text: string): Uint8Array {
  const out = new Uint8Array(text.length / 2);
  for (let i = 0; i < out.length; i += 1) out[i] = Number.parseInt(text.slice(i * 2, i * 2 + 2), 16);
  return out;
}

/** Opens a sealed segment; rejects without a magic, on a short envelope or a failed tag. */
export async function decryptSegment(key: JournalKey, envelope: Uint8Array): Promise<Uint8Array> {
  const magic = magicAt(envelope);
  if (magic === null) throw new Error("journal-crypto: segment non chiffré (MAGIC absent)");
  const ivAt = magic === JOURNAL_MAGIC_V2 ? 4 + KEY_ID_BYTES : 4;
  if (envelope.length < ivAt + IV_BYTES + TAG_BYTES) {
    throw new Error("journal-crypto: segment tronqué (enveloppe plus courte que son en-tête et son tag)");
  }
  const iv = envelope.subarray(ivAt, ivAt + IV_BYTES);
  try {
    const plain = await crypto.subtle.decrypt(
      { name: "AES-GCM", iv: own(iv), tagLength: 128 },
      key.key,
      own(envelope.subarray(ivAt + IV_BYTES)),
    );
    return new Uint8Array(plain);
  } catch (error) {
    throw new Error("journal-crypto: authentification du segment refusée (clé fausse ou contenu altéré)", {
      cause: error,
    });
  }
}

/** The key to open an envelope with: v1 the first (current) key, v2 the key whose id matches. */
export function pickDecryptionKey(keys: readonly JournalKey[], envelope: Uint8Array): JournalKey | null {
  const header = readEnvelopeHeader(envelope);
  if (header === null) return null;
  if (header.version === 1) return keys[0] ?? null;
  return keys.find((k) => k.id === header.keyId) ?? null;
}
