import { describe, expect, it, vi } from "vitest";
import { createEnfant, updateEnfant } from "../children/enfants";
import { ratingRepo } from "../children/ratings";
import { saveCompteRenduJour } from "../reports/comptesRendus";
import { JOURNEE_VIDE } from "../reports/testing";
import { A, B, C, twoDevicesInCloud, type Device } from "../test/cloudPair";
import { seedExistingRowsForSync } from "./syncSeed";

// Three devices, where the order in which one reads the others' files is not the order in
// which the changes were made: every device still ends with the same rows.

vi.setConfig({ testTimeout: 60_000 });

const pair = twoDevicesInCloud([A, B, C]);
const { devA, devB, devC, on, cycle, settle, q, unresolved, child } = pair;
const id = "dropbox" as const;

const localId = (d: Device, prenom: string) => Number(q(d, "SELECT id FROM enfants WHERE prenom = ?", prenom)[0]!.id);
const view = (d: Device) => ({
  enfants: q(d, "SELECT prenom, nom, allergies FROM enfants ORDER BY prenom"),
  ratings: q(d, "SELECT r.value, r.note FROM ratings r JOIN enfants e ON e.id = r.enfant_id"),
  reports: q(d, "SELECT c.humeur FROM comptes_rendus_jour c JOIN enfants e ON e.id = c.enfant_id"),
});

describe("changes about a row created by another device", () => {
  it("are kept until the row arrives when its creator's files are read after them", async () => {
    const [a, b, c] = [devA(), devB(), devC()];
    // C is in the folder from the start, so nothing is purged before it has read it.
    await cycle(c, id);
    // B creates Tom; A rates him, writes his day and changes his surname; B then his allergies.
    await on(b, () => createEnfant(child("Tom")));
    await cycle(b, id);
    await cycle(a, id);
    const tom = localId(a, "Tom");
    await on(a, () => ratingRepo.upsert({ enfantId: tom, planningDate: "2026-03-02", plageId: 2, activiteId: "ACT001", value: "LOVED", note: "ravi" }));
    await on(a, () => saveCompteRenduJour({ ...JOURNEE_VIDE, enfantId: tom, date: "2026-03-02", humeur: "joyeux" }));
    await on(a, () => updateEnfant(tom, { nom: "Durand" }));
    await cycle(a, id);
    await cycle(b, id);
    await on(b, () => updateEnfant(localId(b, "Tom"), { allergies: "lait" }));
    await cycle(b, id);

    // C reads A's files (the changes) before B's (the creation).
    await cycle(c, id);
    const expected = {
      enfants: [{ prenom: "Tom", nom: "Durand", allergies: "lait" }],
      ratings: [{ value: "LOVED", note: "ravi" }],
      reports: [{ humeur: "joyeux" }],
    };
    expect(view(c)).toEqual(expected);
    await settle(id);
    expect([view(a), view(b), view(c)]).toEqual([expected, expected, expected]);
    expect(q(c, "SELECT * FROM sync_held_entries")).toEqual([]);
  });
});

describe("two changes with the same clock", () => {
  it("end as the same version on every device, whatever the order they are read in", async () => {
    const [a, b, c] = [devA(), devB(), devC()];
    await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.now() + 60_000);
    await on(a, () => updateEnfant(localId(a, "Léa"), { allergies: "de A" }));
    await on(b, () => updateEnfant(localId(b, "Léa"), { allergies: "de B" }));
    vi.useRealTimers();
    await settle(id);

    const allergies = (d: Device) => q(d, "SELECT allergies FROM enfants")[0]!.allergies;
    expect([allergies(a), allergies(b), allergies(c)]).toEqual(["de B", "de B", "de B"]);
    expect(unresolved(c)).toEqual([]);
  });
});

describe("a library sent again for a device that joins", () => {
  it("keeps two fields of one child edited at the same time on two devices, on every device", async () => {
    const [a, b, c] = [devA(), devB(), devC()];
    await on(a, () => createEnfant(child("Léa")));
    await settle(id, [a, b]);
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.now() + 60_000);
    await on(a, () => updateEnfant(localId(a, "Léa"), { allergies: "lait" }));
    vi.setSystemTime(Date.now() + 1_000);
    await on(b, () => updateEnfant(localId(b, "Léa"), { nom: "Durand" }));
    vi.useRealTimers();
    await settle(id, [a, b]);

    // C joins; B sends its whole library again, each child as it holds it.
    await cycle(c, id);
    await on(b, () => seedExistingRowsForSync(true));
    await settle(id);

    const expected = [{ prenom: "Léa", nom: "Durand", allergies: "lait" }];
    expect([view(a).enfants, view(b).enfants, view(c).enfants]).toEqual([expected, expected, expected]);
    expect([unresolved(a), unresolved(b), unresolved(c)]).toEqual([[], [], []]);
  });

  it("keeps a rating's own clock, not the time it arrived, so a rating made meanwhile elsewhere stays", async () => {
    const [a, b] = [devA(), devB()];
    await on(a, () => createEnfant(child("Léa")));
    await settle(id, [a, b]);
    const rate = (d: Device, value: "PASSED" | "OK") =>
      on(d, () => ratingRepo.upsert({ enfantId: localId(d, "Léa"), planningDate: "2026-03-02", plageId: 2, activiteId: "ACT001", value, note: null }));
    vi.useFakeTimers({ toFake: ["Date"] });
    const t = Date.now() + 60_000;
    vi.setSystemTime(t);
    await rate(a, "PASSED");
    await cycle(a, id);
    // A changes its mind before B has read the first rating; B reads it later, then sends its library again.
    vi.setSystemTime(t + 1_000);
    await rate(a, "OK");
    vi.setSystemTime(t + 2_000);
    await cycle(b, id);
    await on(b, () => seedExistingRowsForSync(true));
    vi.useRealTimers();
    await settle(id, [a, b]);

    expect([view(a).ratings, view(b).ratings]).toEqual([[{ value: "OK", note: null }], [{ value: "OK", note: null }]]);
  });
});
