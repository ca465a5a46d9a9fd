import { afterEach, describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import {
  countPendingOperations,
  deleteJournalCursors,
  getConflict,
  getJournalCursor,
  listJournalCursors,
  listPendingOperations,
  listUnresolvedConflicts,
  markConflictResolved,
  markOperationsSynced,
  purgeSyncedOperations,
  recordConflict,
  saveJournalCursor,
} from "./syncStores";

const host = withTestHost({ openDb: true });

afterEach(() => {
  vi.useRealTimers();
});

function addOperations(count: number, syncedAt: string | null = null): void {
  const insert = host
    .sqlite()
    .prepare(
      "INSERT INTO sync_operations (table_name, row_id, op, payload_json, row_updated_at, created_at, synced_at) VALUES ('settings', ?, 'update', '{}', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z', ?)",
    );
  for (let i = 0; i < count; i += 1) insert.run(`k${i}`, syncedAt);
}

describe("the outbox", () => {
  it("lists pending rows in order up to the limit and marks 250 ids in three statements", async () => {
    addOperations(1003);
    expect(await countPendingOperations()).toBe(1003);
    expect(await listPendingOperations()).toHaveLength(1000);
    const first = await listPendingOperations(100);
    expect(first.map((o) => o.id)).toEqual(Array.from({ length: 100 }, (_, i) => i + 1));
    expect(first[0]).toMatchObject({ tableName: "settings", rowId: "k0", op: "update", payloadJson: "{}", syncedAt: null });

    const before = host.callsOf("plugin:sql|execute").length;
    const ids = Array.from({ length: 250 }, (_, i) => i + 1);
    expect(await markOperationsSynced([...ids, 99999])).toBe(250);
    expect(host.callsOf("plugin:sql|execute").length - before).toBe(3);
    const stamps = host.sqlite().prepare("SELECT DISTINCT synced_at FROM sync_operations WHERE synced_at IS NOT NULL").all();
    expect(stamps).toHaveLength(1);
    expect(await countPendingOperations()).toBe(753);
    expect(await markOperationsSynced([])).toBe(0);
  });

  it("purges rows pushed 31 days ago, keeps those of 29 days and every pending row", async () => {
    const day = 24 * 3600 * 1000;
    addOperations(1, new Date(Date.now() - 31 * day).toISOString());
    addOperations(1, new Date(Date.now() - 29 * day).toISOString());
    addOperations(1);
    expect(await purgeSyncedOperations()).toBe(1);
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM sync_operations").get()).toEqual({ n: 2 });
  });
});

describe("conflicts", () => {
  const conflict = (local: string) => ({
    tableName: "enfants",
    rowId: "U:1",
    localPayloadJson: local,
    remotePayloadJson: '{"prenom":"Lou"}',
    localUpdatedAt: "2025-01-02T00:00:00.000Z",
    remoteUpdatedAt: "2025-01-01T00:00:00.000Z",
  });

  it("keeps one open conflict per row, refreshed by a newer one, and a new one once resolved", async () => {
    vi.useFakeTimers({ toFake: ["Date"], now: new Date("2025-03-01T10:00:00.000Z") });
    const id = await recordConflict(conflict('{"prenom":"Léa"}'));
    vi.setSystemTime(new Date("2025-03-01T11:00:00.000Z"));
    await recordConflict({ ...conflict("null"), tableName: "materiel" });
    vi.setSystemTime(new Date("2025-03-01T12:00:00.000Z"));
    expect(await recordConflict(conflict('{"prenom":"Léna"}'))).toBe(id);
    expect(await getConflict(id)).toMatchObject({ localPayloadJson: '{"prenom":"Léna"}', detectedAt: "2025-03-01T12:00:00.000Z", resolution: null });
    expect((await listUnresolvedConflicts()).map((c) => c.tableName)).toEqual(["enfants", "materiel"]);

    await markConflictResolved(id, "local");
    expect(await getConflict(id)).toMatchObject({ resolution: "local", resolvedAt: "2025-03-01T12:00:00.000Z" });
    const next = await recordConflict(conflict("{}"));
    expect(next).not.toBe(id);
    expect((await listUnresolvedConflicts()).map((c) => c.id)).toEqual([next, id + 1]);
    expect(await getConflict(12345)).toBeNull();
  });
});

describe("cursors", () => {
  it("reads 0 for a cursor never saved, keeps negative and positive values, deletes by key", async () => {
    expect(await getJournalCursor("journal-P.000000000001.ndjson")).toBe(0);
    await saveJournalCursor("journal-P.000000000001.ndjson", -3);
    await saveJournalCursor("P", 2048);
    expect(await getJournalCursor("journal-P.000000000001.ndjson")).toBe(-3);
    await saveJournalCursor("journal-P.000000000001.ndjson", 512);
    expect(await getJournalCursor("journal-P.000000000001.ndjson")).toBe(512);
    expect((await listJournalCursors()).map((c) => c.deviceUuid).sort()).toEqual(["P", "journal-P.000000000001.ndjson"]);
    const before = host.calls.length;
    expect(await deleteJournalCursors([])).toBe(0);
    expect(host.calls.length).toBe(before);
    expect(await deleteJournalCursors(["P", "absent"])).toBe(1);
    expect(await listJournalCursors()).toHaveLength(1);
  });
});
