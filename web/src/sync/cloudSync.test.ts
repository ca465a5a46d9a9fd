import { beforeAll, describe, expect, it, vi } from "vitest";
import { createEnfant, deleteEnfant, updateEnfant } from "../children/enfants";
import { createMateriel } from "../materials/materiel";
import type { FakeCloud } from "../test/fakeCloud";
import { A, B, twoDevicesInCloud } from "../test/cloudPair";
import { NEXT_SEQ_KEY, RESEED_PENDING_KEY } from "./syncEngine";
import { seedExistingRowsForSync } from "./syncSeed";

// Two installations, each with its own database on the real migrations, meeting in one fake
// cloud folder through the real providers.

// Many cycles over HTTP: generous per test, for a loaded machine.
vi.setConfig({ testTimeout: 30_000 });

const pair = twoDevicesInCloud();
const { devA, devB, on, cycle, settle, q, shared, files, segmentNames, unresolved, child } = pair;
let cloud: FakeCloud;
beforeAll(() => {
  cloud = pair.cloud;
});

describe.each(["google-drive", "dropbox"] as const)("two devices through %s", (id) => {
  it("exchange every row once, converge on the later clock with one conflict on the losing side, and purge only what both applied", async () => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-02T08:00:00.000Z"));
    const leaId = await on(a, () => createEnfant(child("Léa")));
    await on(a, () => createEnfant(child("Noé")));
    await on(b, () => createEnfant(child("Inès")));
    await on(b, () => createMateriel({ nom: "Pâte à sel", photo_path: null, themes: [], age_min_mois: 18, lieu: "interieur" }));
    await settle(id);

    expect(shared(a)).toEqual(shared(b));
    expect(shared(a).enfants.map((e) => e.prenom).sort()).toEqual(["Inès", "Léa", "Noé"]);
    expect(q(a, "SELECT count(*) AS n FROM enfants")).toEqual([{ n: 3 }]);
    expect(q(b, "SELECT count(*) AS n FROM materiel")).toEqual([{ n: 1 }]);

    // The same child edited on both sides: B's later edit wins on both, A keeps one conflict.
    const leaOnB = Number(q(b, `SELECT local_id FROM sync_row_state WHERE sync_id = '${A}:${leaId}'`)[0]!.local_id);
    vi.setSystemTime(new Date("2026-03-02T09:00:00.000Z"));
    await on(a, () => updateEnfant(leaId, { allergies: "arachide" }));
    vi.setSystemTime(new Date("2026-03-02T09:05:00.000Z"));
    await on(b, () => updateEnfant(leaOnB, { allergies: "lait" }));
    await settle(id);
    expect(shared(a)).toEqual(shared(b));
    expect(shared(a).enfants.find((e) => e.prenom === "Léa")?.allergies).toBe("lait");
    // B kept its later edit over A's and records it; A took B's edit without a conflict.
    expect(unresolved(b)).toEqual([{ table_name: "enfants", row_id: `${A}:${leaId}` }]);
    expect(unresolved(a)).toEqual([]);

    // Equal clocks: the greater device id (B) wins on both.
    vi.setSystemTime(new Date("2026-03-02T10:00:00.000Z"));
    await on(a, () => updateEnfant(leaId, { nom: "Durand" }));
    await on(b, () => updateEnfant(leaOnB, { nom: "Petit" }));
    await settle(id);
    expect(shared(a).enfants.find((e) => e.prenom === "Léa")?.nom).toBe("Petit");
    expect(shared(a)).toEqual(shared(b));
    // Still the one open conflict on B for that child, now holding the newer disagreement.
    expect([unresolved(a).length, unresolved(b).length]).toEqual([0, 1]);

    // A delete wins over an older edit.
    vi.setSystemTime(new Date("2026-03-02T11:00:00.000Z"));
    await on(b, () => updateEnfant(leaOnB, { allergies: "aucune" }));
    vi.setSystemTime(new Date("2026-03-02T11:30:00.000Z"));
    await on(a, () => deleteEnfant(leaId));
    await settle(id);
    expect(shared(a)).toEqual(shared(b));
    expect(shared(b).enfants.map((e) => e.prenom).sort()).toEqual(["Inès", "Noé"]);

    // Both have acknowledged everything: each device's segments are gone but the latest state stays.
    await settle(id);
    await cycle(a, id);
    await cycle(b, id);
    expect(segmentNames(id, A)).toEqual([]);
    expect(segmentNames(id, B)).toEqual([]);
    expect(files(id).some((f) => f.name === `cursors-${A}.json`)).toBe(true);

    // After the purge and the pruning of cursors, newer segments are still acknowledged and purged.
    await on(a, () => createEnfant(child("Jade")));
    await settle(id);
    await cycle(a, id);
    await cycle(b, id);
    await cycle(a, id);
    expect(shared(b).enfants.map((e) => e.prenom).sort()).toEqual(["Inès", "Jade", "Noé"]);
    expect(segmentNames(id, A)).toEqual([]);
  });

  it.each([
    { what: "a failed upload", fault: { method: id === "dropbox" ? "POST" : undefined, path: /upload/, status: 503 } },
    // On Drive the first listing request is the folder's search.
    { what: "a failed listing", fault: { method: id === "dropbox" ? "POST" : "GET", path: /files$|list_folder$/, status: 500, skip: id === "dropbox" ? 0 : 1 } },
    { what: "an upload that hangs", fault: { path: /upload/, hang: true } },
    { what: "too many requests on download", fault: { path: /download|files\/fi-/, status: 429 } },
  ])("lose, duplicate and reuse nothing after $what", async ({ fault }) => {
    const a = devA();
    const b = devB();
    for (const name of ["Léa", "Noé", "Inès"]) await on(a, () => createEnfant(child(name)));
    await cycle(a, id);
    await on(a, () => createEnfant(child("Jade")));
    cloud.fault(fault);
    await cycle(a, id);
    await cycle(b, id);
    await settle(id);
    expect(shared(b)).toEqual(shared(a));
    expect(shared(b).enfants.map((e) => e.prenom).sort()).toEqual(["Inès", "Jade", "Léa", "Noé"]);
    expect(q(b, "SELECT count(*) AS n FROM enfants")).toEqual([{ n: 4 }]);
    const used = await on(a, async () => Number(q(a, `SELECT value FROM settings WHERE key = '${NEXT_SEQ_KEY}'`)[0]!.value));
    expect(used).toBeGreaterThanOrEqual(2);
  });

  it("push again, in a new segment, rows uploaded but never marked, and never overwrite a segment", async () => {
    const a = devA();
    const b = devB();
    await on(a, () => createEnfant(child("Léa")));
    await cycle(a, id);
    // As if the cycle had stopped between the upload and the marking.
    a.host.sqlite().prepare("UPDATE sync_operations SET synced_at = NULL").run();
    const [first] = segmentNames(id, A);
    const firstBytes = files(id).find((f) => f.name === first)!.bytes;
    await cycle(a, id);
    expect(segmentNames(id, A)).toHaveLength(2);
    expect(files(id).find((f) => f.name === first)!.bytes).toEqual(firstBytes);
    await settle(id);
    expect(q(b, "SELECT prenom FROM enfants")).toEqual([{ prenom: "Léa" }]);
    expect(unresolved(b)).toEqual([]);
  });

  it("waits for a listing before pushing when no segment number is known", async () => {
    const a = devA();
    await on(a, () => createEnfant(child("Léa")));
    cloud.fault({ method: id === "dropbox" ? "POST" : "GET", path: /files$|list_folder$/, status: 500, skip: id === "dropbox" ? 0 : 1 });
    const r = await cycle(a, id);
    expect([r.pushedCount, r.errorCount]).toEqual([0, 2]);
    expect(segmentNames(id, A)).toEqual([]);
    expect((await cycle(a, id)).pushedCount).toBe(1);
  });

  it("re-sends the library, each row with its own clock, to a device that appears after the segments are gone", async () => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-02T08:00:00.000Z"));
    await on(a, () => createEnfant(child("Léa")));
    await cycle(a, id);
    // The segment was applied by an earlier device and purged long ago.
    for (const f of files(id)) if (f.name.startsWith("journal-")) (id === "dropbox" ? cloud.dropbox : cloud.drive).delete(f.id);
    vi.setSystemTime(new Date("2026-03-05T08:00:00.000Z"));
    await cycle(b, id);
    await cycle(a, id);
    expect(q(a, `SELECT value FROM settings WHERE key = '${RESEED_PENDING_KEY}'`)).toEqual([{ value: "1" }]);
    const seeded = await on(a, () => seedExistingRowsForSync(true));
    expect(seeded).toMatchObject({ enfants: 1, skipped: false });
    expect(q(a, "SELECT row_updated_at FROM sync_operations WHERE synced_at IS NULL")).toEqual([{ row_updated_at: "2026-03-02T08:00:00.000Z" }]);
    await settle(id);
    expect(q(b, "SELECT prenom FROM enfants")).toEqual([{ prenom: "Léa" }]);
    expect(await on(a, () => seedExistingRowsForSync())).toMatchObject({ skipped: true });
  });
});
