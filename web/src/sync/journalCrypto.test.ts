import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import {
  decryptSegment,
  encryptSegment,
  generateJournalKeyBase64,
  hasJournalMagic,
  importJournalKey,
  pickDecryptionKey,
  readEnvelopeHeader,
} from "./journalCrypto";
import { decodeJournalEntries, encodeJournalEntries } from "./journalFormat";

// Computed once by fixtures/envelope-vector.py with Python's cryptography package.
const vector = JSON.parse(readFileSync(join(__dirname, "fixtures", "envelope-vector.json"), "utf8")) as {
  keyBase64: string;
  ivHex: string;
  keyIdHex: string;
  bodyHex: string;
  envelopeHex: string;
};
const fromHex = (text: string) => Uint8Array.from(text.match(/../g)!, (b) => Number.parseInt(b, 16));
const toHex = (bytes: Uint8Array) => Buffer.from(bytes).toString("hex");

describe("the sealed envelope", () => {
  it("seals the reference body to exactly the independently computed bytes and opens them", async () => {
    const key = await importJournalKey(vector.keyBase64);
    expect(key.id).toBe(vector.keyIdHex);
    // Our own encoder must produce the reference body too.
    const body = encodeJournalEntries([
      {
        sourceId: 7,
        tableName: "enfants",
        rowId: "11111111-1111-4111-8111-111111111111:12",
        op: "update",
        rowUpdatedAt: "2025-03-04T10:00:00.000Z",
        payload: { id: 12, prenom: "Léa", est_archive: false },
      },
    ]);
    expect(toHex(body)).toBe(vector.bodyHex);
    const sealed = await encryptSegment(key, body, fromHex(vector.ivHex));
    expect(toHex(sealed)).toBe(vector.envelopeHex);
    expect(toHex(await decryptSegment(key, fromHex(vector.envelopeHex)))).toBe(vector.bodyHex);
    expect(readEnvelopeHeader(sealed)).toEqual({ version: 2, keyId: vector.keyIdHex });
  });

  const envelope = fromHex(vector.envelopeHex);
  const tampered = (at: number) => {
    const copy = envelope.slice();
    copy[at] = copy[at]! ^ 0x01;
    return copy;
  };
  it.each([
    ["a flipped byte of the cipher text", tampered(30), /authentification/],
    ["a flipped byte of the IV", tampered(10), /authentification/],
    ["a flipped byte of the tag", tampered(envelope.length - 1), /authentification/],
    ["a truncated tag", envelope.slice(0, envelope.length - 5), /authentification/],
    ["an envelope shorter than its header and tag", envelope.slice(0, 30), /tronqué/],
    ["a plain body", fromHex(vector.bodyHex), /MAGIC absent/],
  ])("refuses %s with a clear reason", async (_name, bytes, reason) => {
    const key = await importJournalKey(vector.keyBase64);
    await expect(decryptSegment(key, bytes)).rejects.toThrow(reason);
  });

  it("picks the key by its id, the current key for the older form, none for an unknown id", async () => {
    const reference = await importJournalKey(vector.keyBase64);
    const other = await importJournalKey(generateJournalKeyBase64());
    expect(pickDecryptionKey([other, reference], envelope)).toBe(reference);
    const wrongId = tampered(5);
    expect(pickDecryptionKey([other, reference], wrongId)).toBeNull();
    const v1 = new Uint8Array([...new TextEncoder().encode("GRJ1"), ...envelope.subarray(8)]);
    expect(readEnvelopeHeader(v1)).toEqual({ version: 1 });
    expect(pickDecryptionKey([reference, other], v1)).toBe(reference);
    expect(decodeJournalEntries(await decryptSegment(reference, v1)).entries).toHaveLength(1);
    expect(pickDecryptionKey([reference], fromHex(vector.bodyHex))).toBeNull();
    expect(hasJournalMagic(envelope)).toBe(true);
    expect(hasJournalMagic(fromHex(vector.bodyHex))).toBe(false);
  });

  it("draws a fresh IV for every segment", async () => {
    const key = await importJournalKey(generateJournalKeyBase64());
    const body = new TextEncoder().encode("x\n");
    const [a, b] = [await encryptSegment(key, body), await encryptSegment(key, body)];
    expect(toHex(a.subarray(8, 20))).not.toBe(toHex(b.subarray(8, 20)));
    expect(toHex(await decryptSegment(key, a))).toBe(toHex(body));
  });

  it("refuses a key that is not 32 bytes", async () => {
    const short = Buffer.alloc(31, 1).toString("base64");
    await expect(importJournalKey(short)).rejects.toThrow("journal-crypto: clé de longueur invalide (31 octets attendus 32)");
  });
});
