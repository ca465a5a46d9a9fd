import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { createEnfant, updateEnfant } from "../children/enfants";
import { saveCloudCredentials } from "../cloud/credentials";
import { deviceKeySource, getDeviceKey } from "../cloud/deviceKey";
import { memoryKeychain } from "../test/syncSupport";
import { createMateriel } from "../materials/materiel";
import { photosMomentRepo } from "../today/photosMoment";
import { A, B, twoDevicesInCloud, type Device, type ProviderId } from "../test/cloudPair";
import { decodeCursorManifest, encodeJournalEntries, legacyJournalName, type JournalEntry } from "./journalFormat";
import { storeJournalKeyBase64 } from "./journalKey";
import { operationToEntry } from "./journalSegment";
import { MAX_SYNC_PHOTO_CHARS } from "./photoPayload";
import { RepoMergeHandler } from "./repoMerge";
import { ACKED_KEY, ENCRYPTION_INCOMPLETE_KEY, GAP_GRACE_MS, RESEED_PENDING_KEY, SyncEngine } from "./syncEngine";
import { readyProvider, runSyncIfConnected, type ProviderFactory } from "./syncRunner";
import { listPendingOperations, markOperationsSynced } from "./syncStores";
import { seedExistingRowsForSync } from "./syncSeed";

// Two installations through one fake cloud folder: pictures at the ceiling, a read that fails
// part-way through a journal, an older device's single journal, re-sends of the library (failing
// part-way, carrying later edits), and the window of the photos the seeding sends.

vi.setConfig({ testTimeout: 60_000 });

const pair = twoDevicesInCloud();
const { devA, devB, on, cycle, settle, q, shared, files, segmentNames, unresolved, child } = pair;

const JPEG = "data:image/jpeg;base64,";

/** A picture file of `bytes` bytes in the device's photos folder: its reference and inline form. */
function pictureFile(d: Device, bytes: number): { ref: string; url: string } {
  const name = `${crypto.randomUUID()}.jpg`;
  mkdirSync(join(d.host.dataDir, "photos"), { recursive: true });
  const content = Buffer.alloc(bytes, 0x5a);
  writeFileSync(join(d.host.dataDir, "photos", name), content);
  return { ref: `photos/${name}`, url: JPEG + content.toString("base64") };
}

/** An inline picture (one received earlier from another device) of exactly `chars` characters. */
function inlinePicture(chars: number): { ref: string; url: string } {
  const url = JPEG + "A".repeat(chars - JPEG.length);
  return { ref: url, url };
}

/** From now on the device logs every write into its children's table, by first name. */
function logChildWrites(d: Device): () => string[] {
  d.host.sqlite().exec(`
    CREATE TABLE test_writes (prenom TEXT);
    CREATE TRIGGER test_log_insert AFTER INSERT ON enfants BEGIN INSERT INTO test_writes VALUES (NEW.prenom); END;
    CREATE TRIGGER test_log_update AFTER UPDATE ON enfants BEGIN INSERT INTO test_writes VALUES (NEW.prenom); END;`);
  return () => q(d, "SELECT prenom FROM test_writes ORDER BY prenom").map((r) => String(r.prenom));
}

const prenoms = (d: Device) => q(d, "SELECT prenom FROM enfants ORDER BY prenom").map((r) => String(r.prenom));
const setting = (d: Device, key: string) => (q(d, "SELECT value FROM settings WHERE key = ?", key)[0]?.value as string | undefined) ?? null;
const cursor = (d: Device, key: string) => (q(d, "SELECT last_offset FROM cloud_journal_cursors WHERE device_uuid = ?", key)[0]?.last_offset as number | undefined) ?? 0;

describe.each(["google-drive", "dropbox"] as const)("two devices through %s", (id: ProviderId) => {
  /** How many times the file of that name was downloaded. */
  function downloadsOf(name: string): number {
    const fileId = files(id).find((f) => f.name === name)!.id;
    return pair.cloud.requests.filter((r) =>
      id === "dropbox"
        ? r.path === "/2/files/download" && (JSON.parse(String(r.headers["dropbox-api-arg"])) as { path: string }).path === fileId
        : r.path === `/drive/v3/files/${encodeURIComponent(fileId)}` && r.query.get("alt") === "media",
    ).length;
  }

  async function writeToFolder(name: string, bytes: Uint8Array): Promise<void> {
    const p = pair.provider(id);
    await p.writeFile(await p.ensureSyncFolder(), name, bytes);
  }

  /** The device's pending changes, taken as an older version wrote them into its single journal. */
  async function takeOutbox(d: Device): Promise<JournalEntry[]> {
    const ops = await on(d, () => listPendingOperations());
    await on(d, () => markOperationsSynced(ops.map((o) => o.id)));
    return ops.map(operationToEntry);
  }

  it.each([
    // A file of n bytes is 23 + 4 × ceil(n / 3) characters inline: these two straddle the ceiling.
    { what: "a picture file one step under the ceiling", picture: (d: Device) => pictureFile(d, 1_124_982), chars: 1_499_999, travels: true },
    { what: "a picture file one step over it", picture: (d: Device) => pictureFile(d, 1_124_983), chars: 1_500_003, travels: false },
    { what: "an inline picture of exactly the ceiling", picture: () => inlinePicture(MAX_SYNC_PHOTO_CHARS), chars: 1_500_000, travels: true },
    { what: "an inline picture one character over", picture: () => inlinePicture(MAX_SYNC_PHOTO_CHARS + 1), chars: 1_500_001, travels: false },
  ])("carry $what, or the change without it while the other device keeps its own", async ({ picture, chars, travels }) => {
    const a = devA();
    const b = devB();
    const small = pictureFile(a, 3);
    const leaId = await on(a, () => createEnfant({ ...child("Léa"), photo_path: small.ref }));
    await settle(id);
    expect(q(b, "SELECT photo_path FROM enfants")).toEqual([{ photo_path: small.url }]);

    const big = picture(a);
    expect(big.url).toHaveLength(chars);
    await on(a, () => updateEnfant(leaId, { photo_path: big.ref, allergies: "lait" }));
    await on(a, () => createEnfant({ ...child("Noé"), photo_path: big.ref }));
    await on(a, () => photosMomentRepo.ajouterPhoto({ enfantId: leaId, date: "2026-03-02", plageId: 1, activiteId: null, photoPath: big.ref }));
    await settle(id);

    // The rest of each change travels; the picture only within the ceiling.
    expect(shared(b)).toEqual(shared(a));
    expect(q(b, "SELECT prenom, allergies, photo_path FROM enfants ORDER BY prenom")).toEqual([
      { prenom: "Léa", allergies: "lait", photo_path: travels ? big.url : small.url },
      { prenom: "Noé", allergies: null, photo_path: travels ? big.url : null },
    ]);
    // A photo of the moment is nothing without its picture: over the ceiling it does not arrive.
    expect(q(b, "SELECT photo_path FROM photos_moment")).toEqual(travels ? [{ photo_path: big.url }] : []);
    expect(q(a, "SELECT DISTINCT photo_path FROM enfants")).toEqual([{ photo_path: big.ref }]);
    expect([unresolved(a), unresolved(b)]).toEqual([[], []]);
  });

  it.each([
    { journal: "a segment", failAt: 1 },
    { journal: "a segment", failAt: 4 },
    { journal: "a segment", failAt: 5 },
    { journal: "an older device's single journal", failAt: 4 },
  ])("resume $journal at entry $failAt after a failure there, applying nothing twice and losing nothing", async ({ journal, failAt }) => {
    const a = devA();
    const b = devB();
    const legacy = journal !== "a segment";
    // B's entries in order; "" stands for an edit of Inès. They are applied in transactions of
    // several entries, the second starting at that edit (a row the first one already changed).
    const order = ["Inès", "Jade", "", "Léa", "Noé"];
    const committed = failAt >= 3 ? 2 : 0;
    for (const name of ["Inès", "Jade"]) await on(b, () => createEnfant(child(name)));
    await on(b, () => updateEnfant(1, { allergies: "lait" }));
    for (const name of ["Léa", "Noé"]) await on(b, () => createEnfant(child(name)));
    let key = B;
    let readBefore: number;
    if (legacy) {
      const entries = await takeOutbox(b);
      await writeToFolder(legacyJournalName(B), encodeJournalEntries(entries));
      readBefore = encodeJournalEntries(entries.slice(0, committed)).length;
    } else {
      await cycle(b, id);
      key = segmentNames(id, B)[0]!;
      readBefore = committed === 0 ? 0 : -committed;
    }
    const failing = order[failAt - 1]!;
    const writes = logChildWrites(a);
    // A real failure of A's database at that entry (as a full disk would give).
    a.host.sqlite().exec(
      `CREATE TRIGGER test_refuse BEFORE INSERT ON enfants WHEN NEW.prenom = '${failing}' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;`,
    );

    expect(await cycle(a, id)).toMatchObject({ errorCount: 1 });
    expect(prenoms(a)).toEqual(order.slice(0, committed).filter(Boolean));
    // Saved with every transaction: the next read starts at the first entry of the failed one.
    expect(cursor(a, key)).toBe(readBefore);
    if (!legacy) {
      // Not acknowledged, so not purged by its writer.
      await cycle(b, id);
      expect(segmentNames(id, B)).toEqual([key]);
    }

    a.host.sqlite().exec("DROP TRIGGER test_refuse");
    expect(await cycle(a, id)).toMatchObject({ errorCount: 0 });
    expect(prenoms(a)).toEqual(["Inès", "Jade", "Léa", "Noé"]);
    expect(writes()).toEqual(["Inès", "Inès", "Jade", "Léa", "Noé"]);
    expect(unresolved(a)).toEqual([]);
    expect(cursor(a, key)).toBeGreaterThan(0);
    if (!legacy) {
      await cycle(b, id);
      expect(segmentNames(id, B)).toEqual([]);
    }
    expect(shared(a)).toEqual(shared(b));
  });

  it("read an older device's single journal from where it stopped, complete lines only, before that device's segments", async () => {
    const a = devA();
    const b = devB();
    // B writes its changes as the older version did: appended to one file, never encrypted.
    for (const name of ["Léa", "Noé"]) await on(b, () => createEnfant(child(name)));
    const first = encodeJournalEntries(await takeOutbox(b));
    await on(b, () => createEnfant(child("Inès")));
    const next = encodeJournalEntries(await takeOutbox(b));
    const legacy = legacyJournalName(B);
    // The last line is still being written.
    await writeToFolder(legacy, Buffer.concat([first, next.subarray(0, 25)]));
    const writes = logChildWrites(a);

    await cycle(a, id);
    expect(prenoms(a)).toEqual(["Léa", "Noé"]);
    expect(cursor(a, B)).toBe(first.length);

    // The file grew; B, upgraded meanwhile, also edits Inès in a segment of its own.
    await writeToFolder(legacy, Buffer.concat([first, next]));
    await on(b, () => updateEnfant(3, { allergies: "lait" }));
    await cycle(b, id);
    await cycle(a, id);
    expect(q(a, "SELECT prenom, allergies FROM enfants ORDER BY prenom")).toEqual([
      { prenom: "Inès", allergies: "lait" },
      { prenom: "Léa", allergies: null },
      { prenom: "Noé", allergies: null },
    ]);
    expect(cursor(a, B)).toBe(first.length + next.length);

    // Read to its end: not downloaded again, its cursor kept, and no acknowledgement comes from it.
    const before = downloadsOf(legacy);
    await settle(id);
    await cycle(a, id);
    expect(downloadsOf(legacy)).toBe(before);
    expect(cursor(a, B)).toBe(first.length + next.length);
    expect(writes()).toEqual(["Inès", "Inès", "Léa", "Noé"]);
    const manifest = decodeCursorManifest(files(id).find((f) => f.name === `cursors-${A}.json`)!.bytes);
    expect(manifest?.acked).toEqual({ [B]: 1 });
    expect(files(id).some((f) => f.name === legacy)).toBe(true);
    expect(shared(a)).toEqual(shared(b));
  });

  it("refuse a plain single journal under the name of a device that seals its segments", async () => {
    const a = devA();
    const b = devB();
    await on(b, () => createEnfant(child("Léa")));
    await cycle(b, id);
    await cycle(a, id);
    expect(prenoms(a)).toEqual(["Léa"]);

    // Anyone who can write to the folder could otherwise slip changes in under B's name.
    const forged: JournalEntry = {
      sourceId: 1,
      tableName: "enfants",
      rowId: `${B}:99`,
      op: "insert",
      rowUpdatedAt: new Date().toISOString(),
      payload: { id: 99, prenom: "Intrus", date_creation: new Date().toISOString() },
    };
    await writeToFolder(legacyJournalName(B), encodeJournalEntries([forged]));
    expect(await cycle(a, id)).toMatchObject({ pulledCount: 0, errorCount: 0 });
    expect(prenoms(a)).toEqual(["Léa"]);
    expect(cursor(a, B)).toBe(0);
    expect(setting(a, ENCRYPTION_INCOMPLETE_KEY)).toBe("1");
  });

  it("re-send the library to a new device after a re-send, then its upload, failed part-way, duplicating nothing", async () => {
    const a = devA();
    const b = devB();
    // A runs the real runner, with its account in the vault and the journal key B holds too.
    memoryKeychain(a.host);
    const factory: ProviderFactory = { buildProvider: (stored) => readyProvider(pair.provider(id), stored) };
    const run = () => on(a, () => runSyncIfConnected(factory));
    const today = new Date().toISOString().slice(0, 10);
    await on(a, async () => {
      a.host.sqlite().prepare("DELETE FROM cloud_credentials").run();
      // Connected with an empty library, which was sent then.
      a.host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.seeded', '2026-01-01T00:00:00.000Z')").run();
      await saveCloudCredentials(await getDeviceKey(), {
        provider: id,
        deviceUuid: A,
        folderId: "",
        credentials: { accessToken: pair.cloud.issueAccessToken(), refreshToken: "", expiresAt: "" },
      });
      await storeJournalKeyBase64(deviceKeySource, pair.keyBase64);
      const lea = await createEnfant(child("Léa"));
      await createEnfant(child("Noé"));
      await createMateriel({ nom: "Pâte à sel", photo_path: null, themes: [], age_min_mois: 18, lieu: "interieur" });
      await photosMomentRepo.ajouterPhoto({ enfantId: lea, date: today, plageId: 1, activiteId: null, photoPath: pictureFile(a, 3).ref });
    });
    expect(await run()).toMatchObject({ pushedCount: 4, errorCount: 0 });
    // Those segments were applied by an earlier device and purged long ago; then B appears.
    for (const f of files(id)) if (f.name.startsWith("journal-")) pair.folder(id).delete(f.id);
    await cycle(b, id);
    await run();
    expect(setting(a, RESEED_PENDING_KEY)).toBe("1");

    // The re-send stops at the photos; the cycle still pushes what was queued, and asks again.
    a.host.sqlite().exec("ALTER TABLE photos_moment RENAME TO test_photos_away");
    expect(await run()).toMatchObject({ pushedCount: 3, errorCount: 0 });
    expect(setting(a, RESEED_PENDING_KEY)).toBe("1");
    await cycle(b, id);
    expect(prenoms(b)).toEqual(["Léa", "Noé"]);
    expect(q(b, "SELECT count(*) AS n FROM photos_moment")).toEqual([{ n: 0 }]);

    // The re-send now completes, but the upload of what it queued fails once: it waits a cycle.
    a.host.sqlite().exec("ALTER TABLE test_photos_away RENAME TO photos_moment");
    pair.cloud.fault({ path: /upload/, status: 503 });
    expect(await run()).toMatchObject({ pushedCount: 0, errorCount: 1 });
    expect(setting(a, RESEED_PENDING_KEY)).toBeNull();
    expect(await run()).toMatchObject({ pushedCount: 4, errorCount: 0 });
    await settle(id);
    expect(prenoms(b)).toEqual(["Léa", "Noé"]);
    expect(q(b, "SELECT count(*) AS n FROM materiel")).toEqual([{ n: 1 }]);
    expect(q(b, "SELECT e.prenom, p.date FROM photos_moment p JOIN enfants e ON e.id = p.enfant_id")).toEqual([{ prenom: "Léa", date: today }]);
    expect([unresolved(a), unresolved(b)]).toEqual([[], []]);
    expect(shared(a)).toEqual(shared(b));
  });

  it("re-send a child edited since its creation under its latest clock, so an older edit arriving later loses on both", async () => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    const at = (time: string) => vi.setSystemTime(new Date(`2026-03-02T${time}:00.000Z`));
    at("08:00");
    const leaId = await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    // B edits while offline; A edits later, then re-sends its library from the sync screen.
    at("09:30");
    await on(b, () => updateEnfant(1, { allergies: "oeuf" }));
    at("10:00");
    await on(a, () => updateEnfant(leaId, { allergies: "lait" }));
    await cycle(a, id);
    at("11:00");
    await on(a, () => seedExistingRowsForSync(true));
    await settle(id);
    expect(q(a, "SELECT allergies FROM enfants")).toEqual([{ allergies: "lait" }]);
    expect(shared(b)).toEqual(shared(a));
    // A kept its later edit over B's and records it; B took A's edit.
    expect([unresolved(a).length, unresolved(b).length]).toEqual([1, 0]);
  });
});

describe.each(["google-drive", "dropbox"] as const)("acknowledgements through %s", (id: ProviderId) => {
  const cycleAt = (d: Device, now: number) =>
    on(d, () =>
      new SyncEngine({ cloud: pair.provider(id), thisDeviceUuid: d.uuid, merger: new RepoMergeHandler(d.uuid), keyring: pair.keyring, now: () => now }).syncOnce(),
    );
  const ackOfA = (d: Device) => (JSON.parse(String(q(d, "SELECT value FROM settings WHERE key = ?", ACKED_KEY)[0]?.value ?? "{}")) as Record<string, number>)[A];

  it("never acknowledge a segment the listing has not shown yet, and pass a number never filled once it has stayed missing", async () => {
    const a = devA();
    const b = devB();
    for (const name of ["Léa", "Noé", "Inès"]) {
      await on(a, () => createEnfant(child(name)));
      await cycle(a, id);
    }
    // The listing lags behind the upload of segment 2.
    const store = id === "dropbox" ? pair.cloud.dropbox : pair.cloud.drive;
    const second = segmentNames(id, A)[1];
    const [key, file] = [...store.entries()].find(([, f]) => f.name === second)!;
    store.delete(key);
    const t0 = Date.now();
    await cycleAt(b, t0);
    expect(ackOfA(b)).toBe(1);
    await cycleAt(b, t0 + GAP_GRACE_MS - 1);
    expect(ackOfA(b)).toBe(1);
    store.set(key, file);
    await cycleAt(b, t0 + GAP_GRACE_MS + 1);
    expect(ackOfA(b)).toBe(3);
    expect(q(b, "SELECT prenom FROM enfants ORDER BY prenom")).toEqual([{ prenom: "Inès" }, { prenom: "Léa" }, { prenom: "Noé" }]);

    // Segment 4 is reserved by an upload that failed, then 5 carries the change.
    pair.cloud.fault({ method: id === "dropbox" ? "POST" : undefined, path: /upload/, status: 503 });
    await on(a, () => createEnfant(child("Jade")));
    await cycle(a, id);
    await cycle(a, id);
    const t1 = t0 + 2 * GAP_GRACE_MS;
    await cycleAt(b, t1);
    expect(ackOfA(b)).toBe(3);
    await cycleAt(b, t1 + GAP_GRACE_MS);
    expect(ackOfA(b)).toBe(5);
    await cycle(a, id);
    expect(segmentNames(id, A)).toEqual([]);
    expect(shared(b)).toEqual(shared(a));
  });
});

describe("the photos the seeding sends", () => {
  it.each([
    { what: "at midday", now: "2026-03-15T12:00:00.000Z", inside: "2026-02-13", outside: "2026-02-12" },
    // Just after midnight in Paris the UTC day is still the day before.
    { what: "just after midnight", now: "2026-03-14T23:30:00.000Z", inside: "2026-02-13", outside: "2026-02-12" },
    // Across the change to summer time.
    { what: "just before midnight in summer time", now: "2026-04-10T21:59:00.000Z", inside: "2026-03-11", outside: "2026-03-10" },
  ])("are those of the last 30 days, $what", async ({ now, inside, outside }) => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(now));
    // A library written before the account was connected: nothing of it is in the outbox.
    const db = a.host.sqlite();
    db.prepare("INSERT INTO enfants (id, prenom, jours_presence_json, date_creation) VALUES (1, 'Léa', '[]', '2026-01-05T08:00:00.000Z')").run();
    const photo = db.prepare(
      "INSERT INTO photos_moment (enfant_id, date, plage_id, photo_path, legende, created_at) VALUES (1, ?, 1, ?, ?, ?)",
    );
    for (const date of [outside, inside]) photo.run(date, pictureFile(a, 3).ref, date, `${date}T09:00:00.000Z`);

    expect(await on(a, () => seedExistingRowsForSync())).toMatchObject({ enfants: 1, photos: 1 });
    await settle("dropbox");
    expect(q(b, "SELECT legende FROM photos_moment")).toEqual([{ legende: inside }]);
  });
});
