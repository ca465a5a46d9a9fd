import { describe, expect, it, vi } from "vitest";
import { createEnfant, updateEnfant } from "../children/enfants";
import { createMateriel } from "../materials/materiel";
import { A, twoDevicesInCloud } from "../test/cloudPair";
import { journalSegmentName } from "./journalFormat";
import { NEXT_SEQ_KEY, type SyncProgress } from "./syncEngine";

// This device's segment numbers: what the folder holds under its name never stops its push, and
// a number once used, even before a restore of an older database, is never used again.

vi.setConfig({ testTimeout: 60_000 });

const pair = twoDevicesInCloud();
const { devA, devB, on, cycle, settle, q, segmentNames, child } = pair;
const lastUsed = (d: ReturnType<typeof devA>) => Number(q(d, `SELECT value FROM settings WHERE key = '${NEXT_SEQ_KEY}'`)[0]!.value);
const prenoms = (d: ReturnType<typeof devA>) => q(d, "SELECT prenom FROM enfants ORDER BY prenom").map((r) => r.prenom);

describe.each(["dropbox", "google-drive"] as const)("this device's segment numbers through %s", (id) => {
  it.each([
    { what: "a number longer than the format", name: `journal-${A}.999999999999999.ndjson`, seq: 999_999_999_999_999 },
    { what: "the format's last number", name: journalSegmentName(A, 999_999_999_999), seq: 999_999_999_999 },
    { what: "a number far beyond its counter", name: journalSegmentName(A, 400_000_000), seq: 400_000_000 },
  ])("go on after a file under its name with $what, using none that is listed", async ({ name }) => {
    const a = devA();
    const b = devB();
    await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    await pair.writeToFolder(id, name, new TextEncoder().encode("{}\n"));
    for (const prenom of ["Noé", "Inès"]) {
      await on(a, () => createEnfant(child(prenom)));
      expect(await cycle(a, id)).toMatchObject({ errorCount: 0, pushedCount: 1 });
    }
    await settle(id);
    expect(prenoms(b)).toEqual(["Inès", "Léa", "Noé"]);
    // Numbered on from its own counter; the stranger's file is left where it is.
    expect(lastUsed(a)).toBe(3);
    expect(pair.files(id).map((f) => f.name)).toContain(name);
  });

  it("never go back after the database is restored from an older copy, so the other device reads every change", async () => {
    const a = devA();
    const b = devB();
    await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    const copy = await pair.copyDatabase(a);
    // Segments the other device applies, and this device then purges.
    for (const prenom of ["Noé", "Inès", "Jade"]) {
      await on(a, () => updateEnfant(1, { allergies: prenom }));
      await settle(id);
    }
    expect(segmentNames(id, A)).toEqual([]);

    await pair.restoreDatabase(a, copy);
    await on(a, () => createEnfant(child("Tom")));
    await cycle(a, id);
    await settle(id);
    expect(prenoms(b)).toEqual(["Léa", "Tom"]);
    expect(lastUsed(a)).toBe(5);
  });

  it("send a whole library in one cycle: segments of 100 numbered one after the other, all read by the other device's one cycle", async () => {
    const a = devA();
    const b = devB();
    await on(a, async () => {
      for (let n = 1; n <= 250; n++) await createMateriel({ nom: `Matériel ${n}`, photo_path: null, themes: [], age_min_mois: null, lieu: null });
    });
    const told: SyncProgress[] = [];
    const engine = pair.engineFor(a, id, (p) => told.push(p));
    expect(await on(a, () => engine.syncOnce())).toMatchObject({ pushedCount: 250, errorCount: 0 });
    expect(segmentNames(id, A)).toEqual([1, 2, 3].map((n) => journalSegmentName(A, n)));
    expect(told).toEqual([0, 100, 200, 250].map((sent) => ({ sent, total: 250 })));
    expect(await cycle(b, id)).toMatchObject({ pulledCount: 250, errorCount: 0 });
    expect(q(b, "SELECT count(*) AS n FROM materiel")).toEqual([{ n: 250 }]);
  });
});
