import { describe, expect, it, vi } from "vitest";
import { createEnfant, deleteEnfant, updateEnfant } from "../children/enfants";
import { A, twoDevicesInCloud } from "../test/cloudPair";
import { resolveSyncConflict } from "./resolveConflict";

// Settling a conflict leaves both devices with the same rows, whichever way she settles it and
// whatever happened to the row here since.

vi.setConfig({ testTimeout: 30_000 });

const { devA, devB, on, settle, q, shared, unresolved, child } = twoDevicesInCloud();
const at = (iso: string) => vi.setSystemTime(new Date(iso));

describe("settling a conflict", () => {
  it.each([
    { choice: "local" as const, deleteFirst: false },
    { choice: "remote" as const, deleteFirst: false },
    { choice: "local" as const, deleteFirst: true },
    { choice: "remote" as const, deleteFirst: true },
  ])("converges when she chooses $choice (row deleted here first: $deleteFirst)", async ({ choice, deleteFirst }) => {
    const a = devA();
    const b = devB();
    vi.useFakeTimers({ toFake: ["Date"] });
    at("2026-03-02T08:00:00.000Z");
    const leaId = await on(a, () => createEnfant(child("Léa")));
    await settle("dropbox");
    const leaOnB = Number(q(b, `SELECT local_id FROM sync_row_state WHERE sync_id = '${A}:${leaId}'`)[0]!.local_id);
    at("2026-03-02T09:00:00.000Z");
    await on(a, () => updateEnfant(leaId, { allergies: "arachide" }));
    at("2026-03-02T09:05:00.000Z");
    await on(b, () => updateEnfant(leaOnB, { allergies: "lait" }));
    await settle("dropbox");
    const [conflict] = q(b, "SELECT id FROM sync_conflicts WHERE resolved_at IS NULL");
    expect(conflict).toBeDefined();

    at("2026-03-02T10:00:00.000Z");
    if (deleteFirst) await on(b, () => deleteEnfant(leaOnB));
    at("2026-03-02T10:05:00.000Z");
    await on(b, () => resolveSyncConflict(Number(conflict!.id), choice));
    await settle("dropbox");
    expect(unresolved(b)).toEqual([]);
    expect(shared(a)).toEqual(shared(b));
    expect(q(a, "SELECT count(*) AS n FROM enfants")).toEqual(q(b, "SELECT count(*) AS n FROM enfants"));
  });
});
