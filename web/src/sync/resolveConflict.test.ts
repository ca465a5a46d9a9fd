import { beforeEach, describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import type { JournalEntry } from "./journalFormat";
import { mergeEntry } from "./mergeEntry";
import { RepoMergeHandler } from "./repoMerge";
import { resolveSyncConflict } from "./resolveConflict";
import { listUnresolvedConflicts } from "./syncStores";
import { connectCloud, DEVICE_U, outboxRows } from "../test/syncSupport";
import { trackWrite } from "./trackWrite";

const host = withTestHost({ openDb: true });
const V = "22222222-2222-4222-8222-222222222222";
const SYNC_ID = `${V}:7`;
const T0 = "2025-03-04T10:00:00.000Z";
const T1 = "2025-03-04T11:00:00.000Z"; // the other device's edit
const T2 = "2025-03-04T12:00:00.000Z"; // hers, later: the merge keeps it and records a conflict
const NOW = new Date("2025-03-05T08:00:00.000Z");

const e = (op: JournalEntry["op"], payload: unknown, rowUpdatedAt: string): JournalEntry => ({
  sourceId: 1,
  tableName: "materiel",
  rowId: SYNC_ID,
  op,
  rowUpdatedAt,
  payload,
});
const nom = () => (host.sqlite().prepare("SELECT nom FROM materiel").get() as { nom: string }).nom;

beforeEach(async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  await connectCloud(host);
  const handler = new RepoMergeHandler(DEVICE_U);
  await mergeEntry(handler, e("insert", { id: 7, nom: "Pâte à sel" }, T0), V);
  const id = (host.sqlite().prepare("SELECT id FROM materiel").get() as { id: number }).id;
  host.sqlite().prepare("UPDATE materiel SET nom = 'Pâte à modeler' WHERE id = ?").run(id);
  await trackWrite({ tableName: "materiel", rowId: id, op: "update", payload: { id, nom: "Pâte à modeler" }, rowUpdatedAt: T2 });
  expect(await mergeEntry(handler, e("update", { id: 7, nom: "Pâte à sel maison" }, T1), V)).toBe("conflict");
});

describe("settling a conflict", () => {
  it("keeps her version unchanged and sends nothing more", async () => {
    const [conflict] = await listUnresolvedConflicts();
    const before = outboxRows(host).length;
    await resolveSyncConflict(conflict!.id, "local", () => NOW);
    expect(nom()).toBe("Pâte à modeler");
    expect(await listUnresolvedConflicts()).toEqual([]);
    expect(outboxRows(host)).toHaveLength(before);
  });

  it("takes the other version here and journals it newer than both, so both devices end with it", async () => {
    const [conflict] = await listUnresolvedConflicts();
    await resolveSyncConflict(conflict!.id, "remote", () => NOW);
    expect(nom()).toBe("Pâte à sel maison");
    expect(await listUnresolvedConflicts()).toEqual([]);
    const last = outboxRows(host).at(-1)!;
    expect(last).toMatchObject({ table_name: "materiel", row_id: SYNC_ID, op: "update", row_updated_at: NOW.toISOString() });
    expect(last.payload).toMatchObject({ nom: "Pâte à sel maison" });
    // Newer than her T2 version, which the other device had taken: it applies this one.
    expect(last.row_updated_at > T2).toBe(true);
    expect(await new RepoMergeHandler(DEVICE_U).getLocalUpdatedAt("materiel", SYNC_ID)).toBe(NOW.toISOString());
  });

  it("does nothing for a conflict already gone, and applies an unreadable payload as an empty update", async () => {
    await expect(resolveSyncConflict(9999, "remote")).resolves.toBeUndefined();
    const [conflict] = await listUnresolvedConflicts();
    host.sqlite().prepare("UPDATE sync_conflicts SET remote_payload_json = '{not json' WHERE id = ?").run(conflict!.id);
    await resolveSyncConflict(conflict!.id, "remote", () => NOW);
    expect(nom()).toBe("Pâte à modeler");
    expect(await listUnresolvedConflicts()).toEqual([]);
  });
});
