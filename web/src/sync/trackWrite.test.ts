import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { upsertRowState } from "./rowState";
import { connectCloud, DEVICE_U, outboxRows, resetSyncCaches, rowStates } from "../test/syncSupport";
import { _resetPairingActiveCache, isSyncActive, MAX_SYNC_PHOTO_CHARS, PAIRED_AT_STORAGE_KEY, trackWrite } from "./trackWrite";

const U = DEVICE_U;
const V = "22222222-2222-4222-8222-222222222222";
const CLOCK = "2025-03-04T10:00:00.000Z";
const PHOTO = "photos/0f8e2c1a-3b4d-4e5f-8a9b-0c1d2e3f4a5b.jpg";

const host = withTestHost();

beforeEach(() => {
  resetSyncCaches();
});

afterEach(() => {
  window.localStorage.clear();
});

function putPhoto(bytes: Buffer): void {
  mkdirSync(join(host.dataDir, "photos"), { recursive: true });
  writeFileSync(join(host.dataDir, PHOTO), bytes);
}

const dataUrl = (length: number) => "data:image/png;base64," + "A".repeat(length - "data:image/png;base64,".length);

describe("the connection gate", () => {
  it("records nothing and maps nothing while no account is connected", async () => {
    await getDb();
    await trackWrite({ tableName: "enfants", rowId: 7, op: "insert", payload: { id: 7, prenom: "Léa" } });
    await trackWrite({ tableName: "settings", rowId: "saison.fetes", op: "update", payload: { key: "saison.fetes", value: "{}" } });
    expect(outboxRows(host)).toEqual([]);
    expect(rowStates(host)).toEqual([]);
  });

  it("is active with a stored account or with the connection mark", async () => {
    await getDb();
    expect(await isSyncActive()).toBe(false);
    window.localStorage.setItem(PAIRED_AT_STORAGE_KEY, CLOCK);
    expect(await isSyncActive()).toBe(false); // the answer is kept until the cache is cleared
    _resetPairingActiveCache();
    expect(await isSyncActive()).toBe(true);
    window.localStorage.clear();
    _resetPairingActiveCache();
    await connectCloud(host);
    expect(await isSyncActive()).toBe(true);
  });

  it("answers false on a failing query without keeping that answer", async () => {
    await connectCloud(host);
    host.failNext("plugin:sql|select", "database is locked", 1);
    expect(await isSyncActive()).toBe(false);
    expect(await isSyncActive()).toBe(true);
  });
});

describe("recording while connected", () => {
  beforeEach(() => connectCloud(host));

  it("records a child under its origin's sync id, inserts and updates alike", async () => {
    await trackWrite({ tableName: "enfants", rowId: 7, op: "insert", payload: { id: 7, prenom: "Léa" }, rowUpdatedAt: CLOCK });
    await trackWrite({ tableName: "enfants", rowId: 7, op: "update", payload: { id: 7, nom: "Martin" } });
    const [insert, update] = outboxRows(host);
    expect(insert).toMatchObject({ table_name: "enfants", row_id: `${U}:7`, op: "insert", row_updated_at: CLOCK, synced_at: null });
    expect(insert!.payload).toEqual({ id: 7, prenom: "Léa" });
    expect(update).toMatchObject({ row_id: `${U}:7`, op: "update", payload: { id: 7, nom: "Martin" } });
    expect(update!.row_updated_at).toBe(update!.created_at);
    expect(rowStates(host)).toEqual([
      {
        table_name: "enfants",
        sync_id: `${U}:7`,
        local_id: "7",
        row_updated_at: update!.row_updated_at,
        deleted: 0,
        holder_uuid: "",
        // Each field keeps the clock of its own last change.
        field_clocks: JSON.stringify({ "*": [CLOCK, ""], nom: [update!.row_updated_at, ""] }),
      },
    ]);
  });

  it("records a child received from another device under that device's id", async () => {
    await upsertRowState({ tableName: "enfants", syncId: `${V}:3`, localId: "9", rowUpdatedAt: CLOCK, deleted: false });
    await trackWrite({ tableName: "enfants", rowId: 9, op: "update", payload: { id: 9, nom: "Durand" } });
    expect(outboxRows(host).map((r) => r.row_id)).toEqual([`${V}:3`]);
    expect(rowStates(host)).toHaveLength(1);
  });

  it("keys natural-key tables by the id given, and a delete leaves a tombstone with its clock", async () => {
    await trackWrite({ tableName: "profil_am", rowId: 1, op: "update", payload: { id: 1, prenom: "Sophie" } });
    await trackWrite({ tableName: "enfants", rowId: 4, op: "delete", payload: { id: 4 }, rowUpdatedAt: CLOCK });
    expect(outboxRows(host).map((r) => [r.table_name, r.row_id, r.op])).toEqual([
      ["profil_am", "1", "update"],
      ["enfants", `${U}:4`, "delete"],
    ]);
    expect(rowStates(host)[1]).toMatchObject({ sync_id: `${U}:4`, row_updated_at: CLOCK, deleted: 1 });
  });

  it("writes an empty object for a missing payload", async () => {
    await trackWrite({ tableName: "photos_moment", rowId: 2, op: "delete", payload: undefined as never });
    expect(outboxRows(host)[0]!.payload).toEqual({});
  });

  it("swallows a failing database with one warning", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    host.failNext("plugin:sql|batch", "disk I/O error");
    await expect(trackWrite({ tableName: "enfants", rowId: 7, op: "update", payload: { id: 7 } })).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledOnce();
    expect(warn.mock.calls[0]![0]).toBe("[track-write] échec pour enfants/7 (best-effort, ignoré) :");
  });
});

describe("an interrupted recording", () => {
  beforeEach(() => connectCloud(host));

  const EARLIER = "2025-01-01T08:00:00.000Z";
  const earlierState = { table_name: "enfants", sync_id: `${U}:7`, local_id: "7", row_updated_at: EARLIER, deleted: 0, holder_uuid: "", field_clocks: null };
  it.each([
    { name: "a row never recorded", before: [] as (typeof earlierState)[] },
    { name: "a row recorded earlier", before: [earlierState] },
  ])("a failing outbox insert leaves nothing behind for $name, and the next write journals normally", async ({ before }) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    if (before.length) {
      await upsertRowState({ tableName: "enfants", syncId: `${U}:7`, localId: "7", rowUpdatedAt: EARLIER, deleted: false });
    }
    const db = host.sqlite();
    db.exec("CREATE TEMP TRIGGER outbox_full BEFORE INSERT ON sync_operations BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const change = { tableName: "enfants", rowId: 7, op: "update", payload: { id: 7, nom: "Martin" }, rowUpdatedAt: CLOCK } as const;
    await trackWrite(change);
    expect(outboxRows(host)).toEqual([]);
    expect(rowStates(host)).toEqual(before);

    db.exec("DROP TRIGGER outbox_full");
    await trackWrite(change);
    expect(outboxRows(host)).toMatchObject([{ row_id: `${U}:7`, row_updated_at: CLOCK, payload: change.payload }]);
    expect(rowStates(host)).toEqual([
      {
        table_name: "enfants",
        sync_id: `${U}:7`,
        local_id: "7",
        row_updated_at: CLOCK,
        deleted: 0,
        holder_uuid: "",
        field_clocks: JSON.stringify(before.length ? { "*": [EARLIER, ""], nom: [CLOCK, ""] } : { "*": [CLOCK, ""] }),
      },
    ]);
  });

  it("writes nothing when the clock itself fails", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    host.sqlite().exec("CREATE TEMP TRIGGER clock_full BEFORE INSERT ON sync_row_state BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    await trackWrite({ tableName: "enfants", rowId: 7, op: "insert", payload: { id: 7 } });
    expect(outboxRows(host)).toEqual([]);
    expect(rowStates(host)).toEqual([]);
  });
});

describe("pictures in the payload", () => {
  beforeEach(() => connectCloud(host));

  it("embeds a child's picture file as a data URL", async () => {
    putPhoto(Buffer.from("jpeg bytes"));
    await trackWrite({ tableName: "enfants", rowId: 7, op: "update", payload: { id: 7, photo_path: PHOTO } });
    expect(outboxRows(host)[0]!.payload.photo_path).toBe(`data:image/jpeg;base64,${Buffer.from("jpeg bytes").toString("base64")}`);
  });

  it("leaves the key out, with a warning, for a missing file", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await trackWrite({ tableName: "materiel", rowId: 3, op: "update", payload: { id: 3, nom: "pâte", photo_path: PHOTO } });
    const payload = outboxRows(host)[0]!.payload;
    expect(payload).toEqual({ id: 3, nom: "pâte" });
    expect("photo_path" in payload).toBe(false);
    expect(warn).toHaveBeenCalledWith(`[track-write] photo ${PHOTO} illisible, non embarquée pour la synchro`);
  });

  it.each([
    [MAX_SYNC_PHOTO_CHARS, true],
    [MAX_SYNC_PHOTO_CHARS + 1, false],
  ])("lets a picture of %i characters travel: %s", async (length, travels) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const url = dataUrl(length);
    await trackWrite({ tableName: "enfants", rowId: 7, op: "update", payload: { id: 7, photo_path: url } });
    expect(outboxRows(host)[0]!.payload.photo_path).toBe(travels ? url : undefined);
  });

  it.each([
    [1_124_982, true], // 1,499,999 characters once encoded
    [1_124_985, false], // 1,500,003
  ])("applies the ceiling to a file of %i bytes: travels %s", async (bytes, travels) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    putPhoto(Buffer.alloc(bytes, 1));
    await trackWrite({ tableName: "photos_moment", rowId: 5, op: "update", payload: { photo_path: PHOTO, date: "2025-03-04" } });
    const payload = outboxRows(host)[0]!.payload;
    expect(typeof payload.photo_path === "string").toBe(travels);
    expect(payload.date).toBe("2025-03-04");
  });

  it("sends an unchanged picture once, and again when forced", async () => {
    putPhoto(Buffer.from("jpeg bytes"));
    const edit = (nom: string, forcePhoto?: boolean) =>
      trackWrite({ tableName: "enfants", rowId: 7, op: "update", payload: { id: 7, nom, photo_path: PHOTO }, forcePhoto });
    await edit("a");
    await edit("b");
    await trackWrite({ tableName: "enfants", rowId: 8, op: "update", payload: { id: 8, photo_path: PHOTO } });
    await edit("c", true);
    putPhoto(Buffer.from("other bytes"));
    await edit("d");
    const photos = outboxRows(host).map((r) => typeof r.payload.photo_path === "string");
    expect(photos).toEqual([true, false, true, true, true]);
  });

  it("keeps the profile picture as its stored reference", async () => {
    await trackWrite({ tableName: "profil_am", rowId: 1, op: "update", payload: { id: 1, photo: "data:image/png;base64,AA" } });
    await trackWrite({ tableName: "planning", rowId: "2025-03-04", op: "update", payload: { photo_path: PHOTO } });
    expect(outboxRows(host).map((r) => r.payload)).toEqual([
      { id: 1, photo: "data:image/png;base64,AA" },
      { photo_path: PHOTO },
    ]);
  });
});
