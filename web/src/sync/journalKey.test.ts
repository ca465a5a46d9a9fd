import { beforeEach, describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { generateJournalKeyBase64, importJournalKey } from "./journalCrypto";
import { encodeJournalEntries } from "./journalFormat";
import {
  clearJournalKey,
  getOrCreateJournalKeyBase64,
  hasJournalKey,
  JOURNAL_KEY_SEALED,
  JOURNAL_KEYS_RETIRED_SEALED,
  loadJournalKeyring,
  MAX_RETIRED_JOURNAL_KEYS,
  rotateJournalKey,
  storeJournalKeyBase64,
  type DeviceKeySource,
} from "./journalKey";
import { openJournalSegment, readLegacyJournal, sealJournalSegment } from "./journalSegment";

const host = withTestHost({ openDb: true });

async function realKeySource(): Promise<DeviceKeySource> {
  const key = await crypto.subtle.generateKey({ name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
  return { getDeviceKey: () => Promise.resolve(key) };
}

const settingsText = () =>
  (host.sqlite().prepare("SELECT key, value FROM settings").all() as { key: string; value: string }[])
    .map((r) => `${r.key}=${r.value}`)
    .join("\n");

let source: DeviceKeySource;
beforeEach(async () => {
  source = await realKeySource();
});

describe("the journal key store", () => {
  it("never stores a key in the clear and opens its keys only with the same device key", async () => {
    expect(await hasJournalKey()).toBe(false);
    expect(await loadJournalKeyring(source)).toBeNull();
    const first = await getOrCreateJournalKeyBase64(source);
    expect(first).toHaveLength(44);
    expect(await getOrCreateJournalKeyBase64(source)).toBe(first);
    const second = await rotateJournalKey(source);
    expect(settingsText()).not.toContain(first);
    expect(settingsText()).not.toContain(second);
    expect(settingsText()).toContain(JOURNAL_KEY_SEALED);

    const ring = await loadJournalKeyring(source);
    expect(ring?.all.map((k) => k.id)).toEqual([ring?.current.id, (await importJournalKey(first)).id]);

    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    expect(await loadJournalKeyring(await realKeySource())).toBeNull();
    expect(warn.mock.calls[0]?.[0]).toBe("[journal-key] clé courante illisible — chiffrement désactivé :");
  });

  it("seals keys found in the clear by an older installation and removes the clear copy", async () => {
    const clear = generateJournalKeyBase64();
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.journal_key', ?), ('sync.journal_keys_retired', 'oops')").run(clear);
    expect(await hasJournalKey()).toBe(true);
    expect((await loadJournalKeyring(source))?.current.id).toBe((await importJournalKey(clear)).id);
    expect(settingsText()).not.toContain(clear);
    expect(settingsText()).not.toContain("sync.journal_keys_retired=");
  });

  it("keeps at most eight retired keys, never the current one, never one twice", async () => {
    const seen: string[] = [await getOrCreateJournalKeyBase64(source)];
    for (let i = 0; i < 11; i += 1) seen.push(await rotateJournalKey(source));
    const ring = (await loadJournalKeyring(source))!;
    const ids = await Promise.all(seen.map(async (k) => (await importJournalKey(k)).id));
    expect(ring.all.map((k) => k.id)).toEqual(ids.reverse().slice(0, 1 + MAX_RETIRED_JOURNAL_KEYS));

    // Receiving a retired key makes it current and removes it from the retired list.
    await storeJournalKeyBase64(source, seen[8]!);
    const after = (await loadJournalKeyring(source))!;
    expect(after.current.id).toBe(ids[seen.length - 1 - 8]);
    expect(new Set(after.all.map((k) => k.id)).size).toBe(after.all.length);
    expect(after.all.length).toBeLessThanOrEqual(1 + MAX_RETIRED_JOURNAL_KEYS);
  });

  it("refuses a malformed received key and keeps the current one", async () => {
    const current = await getOrCreateJournalKeyBase64(source);
    await expect(storeJournalKeyBase64(source, Buffer.alloc(31).toString("base64"))).rejects.toThrow("31 octets attendus 32");
    await expect(storeJournalKeyBase64(source, "%%%")).rejects.toThrow("Base64 invalide");
    expect(await getOrCreateJournalKeyBase64(source)).toBe(current);
  });

  it("gives one key to callers that arrive together, and forgets every key when cleared", async () => {
    const keys = await Promise.all([getOrCreateJournalKeyBase64(source), getOrCreateJournalKeyBase64(source)]);
    expect(keys[0]).toBe(keys[1]);
    await rotateJournalKey(source);
    await clearJournalKey();
    expect(await hasJournalKey()).toBe(false);
    expect(settingsText()).not.toContain(JOURNAL_KEYS_RETIRED_SEALED);
  });

  it("replaces keys sealed by another machine's device key, but not when the keychain fails", async () => {
    await getOrCreateJournalKeyBase64(source);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const failing: DeviceKeySource = { getDeviceKey: () => Promise.reject(new Error("keychain locked")) };
    await expect(getOrCreateJournalKeyBase64(failing)).rejects.toThrow("keychain locked");
    const other = await realKeySource();
    const fresh = await getOrCreateJournalKeyBase64(other);
    expect((await loadJournalKeyring(other))?.current.id).toBe((await importJournalKey(fresh)).id);
  });
});

describe("reading another device's segment", () => {
  const P = "33333333-3333-4333-8333-333333333333";
  const name = (seq: number) => `journal-${P}.${String(seq).padStart(12, "0")}.ndjson`;
  const entries = [
    { sourceId: 1, tableName: "settings", rowId: "saison.fetes", op: "update" as const, rowUpdatedAt: "2025-01-01T00:00:00.000Z", payload: { key: "saison.fetes", value: "{}" } },
  ];

  it("opens sealed segments, then refuses a plain one from the same peer", async () => {
    await getOrCreateJournalKeyBase64(source);
    const ring = (await loadJournalKeyring(source))!;
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);

    // Before any sealed segment, a plain one is read (and flagged while this device holds keys).
    expect(await openJournalSegment(name(1), encodeJournalEntries(entries), ring)).toEqual({ status: "plain", entries, whileKeyed: true });
    expect(await openJournalSegment(name(2), await sealJournalSegment(entries, ring), ring)).toEqual({ status: "opened", entries });
    const downgrade = await openJournalSegment(name(3), await sealJournalSegment(entries, null), ring);
    expect(downgrade).toMatchObject({ status: "skipped", reason: "downgrade" });
    expect(warn).toHaveBeenCalledWith(expect.stringContaining(`segment en clair ${name(3)} refusé`));
    // Nor is its legacy single-file journal read any more.
    expect(await readLegacyJournal(`journal-${P}.ndjson`, encodeJournalEntries(entries), 0)).toMatchObject({ status: "skipped", reason: "downgrade" });
    // Another peer is not concerned.
    expect((await openJournalSegment(`journal-x.000000000001.ndjson`, encodeJournalEntries(entries), null)).status).toBe("plain");
    const legacy = encodeJournalEntries([...entries, ...entries]);
    const half = legacy.length / 2;
    expect(await readLegacyJournal("journal-x.ndjson", legacy, half)).toEqual({
      status: "plain",
      entries,
      consumedBytes: half,
      ends: entries.map((_, i) => encodeJournalEntries(entries.slice(0, i + 1)).length),
    });
  });

  it("skips a segment without a matching key or with a flipped byte, and marks no peer", async () => {
    await getOrCreateJournalKeyBase64(source);
    const mine = (await loadJournalKeyring(source))!;
    const theirs = await importJournalKey(generateJournalKeyBase64());
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const foreign = await sealJournalSegment(entries, { current: theirs, all: [theirs] });
    expect(await openJournalSegment(name(1), foreign, mine)).toMatchObject({ status: "skipped", reason: "no_key" });
    expect(await openJournalSegment(name(1), foreign, null)).toMatchObject({ status: "skipped", reason: "no_key" });
    const flipped = await sealJournalSegment(entries, mine);
    flipped[25] = flipped[25]! ^ 0xff;
    expect(await openJournalSegment(name(1), flipped, mine)).toMatchObject({ status: "skipped", reason: "unreadable" });
    expect((await openJournalSegment(name(2), encodeJournalEntries(entries), mine)).status).toBe("plain");
  });
});
