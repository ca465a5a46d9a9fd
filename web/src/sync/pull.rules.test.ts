import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { createEnfant, deleteEnfant, updateEnfant } from "../children/enfants";
import { createMateriel, deleteMateriel, updateMateriel } from "../materials/materiel";
import type { MaterielInput } from "../materials/types";
import { ratingRepo } from "../children/ratings";
import { A, B, twoDevicesInCloud, type Device } from "../test/cloudPair";
import { encodeJournalEntries, journalSegmentName, type JournalEntry } from "./journalFormat";
import { sealJournalSegment } from "./journalSegment";
import { ENCRYPTION_INCOMPLETE_KEY } from "./syncEngine";

// What the pull does with entries and files it cannot take as they are: one of them never
// stops the pull of everything after it, and a file from a stranger never reaches her rows.

vi.setConfig({ testTimeout: 60_000 });

const pair = twoDevicesInCloud();
const { devA, devB, on, cycle, settle, q, segmentNames, unresolved, child } = pair;
const id = "dropbox" as const;
const STRANGER = "dddddddd-dddd-4ddd-8ddd-dddddddddddd";
const T = "2026-03-02T10:00:00.000Z";

const prenoms = (d: Device) => q(d, "SELECT prenom FROM enfants ORDER BY prenom").map((r) => r.prenom);
const setting = (d: Device, key: string) => (q(d, "SELECT value FROM settings WHERE key = ?", key)[0]?.value as string | undefined) ?? null;
const insert = (table: string, rowId: string, payload: Record<string, unknown>): JournalEntry => ({
  sourceId: 1,
  tableName: table,
  rowId,
  op: "insert",
  rowUpdatedAt: T,
  payload,
});

async function put(name: string, bytes: Uint8Array): Promise<void> {
  const p = pair.provider(id);
  await p.writeFile(await p.ensureSyncFolder(), name, bytes);
}

describe("an entry that cannot be applied", () => {
  it("passes over a rating of a child deleted here, and the pull goes on with what follows", async () => {
    const a = devA();
    const b = devB();
    const lea = await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    await on(a, () => deleteEnfant(lea));
    await cycle(a, id);

    // B rates Léa before it reads her delete, then creates Tom.
    const leaOnB = Number(q(b, "SELECT id FROM enfants")[0]!.id);
    await on(b, () => ratingRepo.upsert({ enfantId: leaOnB, planningDate: "2026-03-02", plageId: 2, activiteId: "ACT001", value: "LOVED", note: null }));
    await cycle(b, id);
    await on(b, () => createEnfant(child("Tom")));
    await cycle(b, id);

    expect((await cycle(a, id)).errorCount).toBe(0);
    expect(prenoms(a)).toEqual(["Tom"]);
    expect(q(a, "SELECT * FROM ratings")).toEqual([]);
    await settle(id);
    expect(prenoms(b)).toEqual(["Tom"]);
    // A has applied all of B's segments, so B no longer keeps them.
    expect(segmentNames(id, B)).toEqual([]);
  });

  it("makes a text cut inside an emoji valid, and records an entry the database refuses before passing over it", async () => {
    const a = devA();
    await cycle(a, id);
    // A text cut between the two halves of an emoji, as a phone can send it.
    const cut = "Zoé 😀".slice(0, -1);
    await put(
      journalSegmentName(B, 1),
      await sealJournalSegment([insert("enfants", `${B}:1`, { id: 1, prenom: cut, date_creation: T }), insert("enfants", `${B}:2`, { id: 2, prenom: "Tom", date_creation: T })], pair.keyring),
    );
    // An entry this database refuses, between two it takes.
    a.host.sqlite().exec("CREATE TEMP TRIGGER refuse_piege BEFORE INSERT ON materiel WHEN NEW.nom = 'Piège' BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: piège'); END");
    await put(
      journalSegmentName(B, 2),
      await sealJournalSegment(
        [insert("materiel", `${B}:1`, { id: 1, nom: "Piège" }), insert("materiel", `${B}:2`, { id: 2, nom: "Seau" }), insert("enfants", `${B}:3`, { id: 3, prenom: "Noé", date_creation: T })],
        pair.keyring,
      ),
    );

    for (let round = 0; round < 2; round++) expect((await cycle(a, id)).errorCount).toBe(0);
    expect(prenoms(a)).toEqual(["Noé", "Tom", "Zoé \uFFFD"]);
    expect(q(a, "SELECT nom FROM materiel")).toEqual([{ nom: "Seau" }]);
    expect(q(a, "SELECT table_name, row_id, reason FROM sync_held_entries")).toEqual([
      { table_name: "materiel", row_id: `${B}:1`, reason: expect.stringContaining("CHECK constraint failed") as unknown },
    ]);
    // Both segments are done: acknowledged, and never read again.
    expect(JSON.parse(setting(a, "sync.journal.acked") ?? "{}")).toEqual({ [B]: 2 });
  });
});

describe("a plain segment in the folder", () => {
  it("is refused from a device never seen, once the devices read here seal", async () => {
    const a = devA();
    const b = devB();
    await on(b, () => createEnfant(child("Léa")));
    await settle(id);
    expect(prenoms(a)).toEqual(["Léa"]);

    await put(journalSegmentName(STRANGER, 1), encodeJournalEntries([insert("enfants", `${STRANGER}:1`, { id: 1, prenom: "Intrus", date_creation: T })]));
    for (let round = 0; round < 2; round++) await cycle(a, id);
    expect(prenoms(a)).toEqual(["Léa"]);
    expect(setting(a, ENCRYPTION_INCOMPLETE_KEY)).toBe("1");
  });

  it("is still applied, with the flag raised, when the device that wrote it never sealed", async () => {
    const a = devA();
    // An older device without a key: read here before, plain from the start.
    await put(journalSegmentName(STRANGER, 1), encodeJournalEntries([insert("enfants", `${STRANGER}:1`, { id: 1, prenom: "Léa", date_creation: T })]));
    await cycle(a, id);
    await put(journalSegmentName(STRANGER, 2), encodeJournalEntries([insert("enfants", `${STRANGER}:2`, { id: 2, prenom: "Tom", date_creation: T })]));
    await cycle(a, id);
    expect(prenoms(a)).toEqual(["Léa", "Tom"]);
    expect(setting(a, ENCRYPTION_INCOMPLETE_KEY)).toBe("1");
  });
});

describe("a picture changed on two devices", () => {
  /** A picture file in the device's photos folder: its reference and its inline form. */
  function picture(d: Device, byte: number): { ref: string; url: string } {
    const name = `${crypto.randomUUID()}.jpg`;
    mkdirSync(join(d.host.dataDir, "photos"), { recursive: true });
    const content = Buffer.alloc(12, byte);
    writeFileSync(join(d.host.dataDir, "photos", name), content);
    return { ref: `photos/${name}`, url: `data:image/jpeg;base64,${content.toString("base64")}` };
  }

  it("is a conflict on the side whose change lost, like any other field", async () => {
    const a = devA();
    const b = devB();
    const lea = await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    const leaOnB = Number(q(b, "SELECT id FROM enfants")[0]!.id);
    const first = picture(a, 0x11);
    const second = picture(b, 0x22);
    await on(a, () => updateEnfant(lea, { photo_path: first.ref }));
    await on(b, () => updateEnfant(leaOnB, { photo_path: second.ref }));
    await settle(id);

    expect(q(a, "SELECT photo_path FROM enfants")).toEqual([{ photo_path: second.url }]);
    expect(unresolved(a)).toEqual([]);
    expect(unresolved(b)).toEqual([{ table_name: "enfants", row_id: `${A}:${lea}` }]);
  });
});

describe("an edit made after the row's delete on another device", () => {
  const SEAU: MaterielInput = { nom: "Seau", photo_path: null, themes: [], age_min_mois: null, lieu: null };

  it("brings a material back everywhere: it travels whole, so the later change wins", async () => {
    const a = devA();
    const b = devB();
    const seau = await on(a, () => createMateriel(SEAU));
    await settle(id);
    await on(b, () => deleteMateriel(Number(q(b, "SELECT id FROM materiel")[0]!.id)));
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.now() + 60_000);
    await on(a, () => updateMateriel(seau, { ...SEAU, lieu: "exterieur" }));
    vi.useRealTimers();
    await settle(id);

    for (const d of [a, b]) expect(q(d, "SELECT nom, lieu FROM materiel")).toEqual([{ nom: "Seau", lieu: "exterieur" }]);
    expect([unresolved(a), unresolved(b)]).toEqual([[], []]);
  });

  it("leaves a child deleted everywhere, the edit shown as a conflict on both devices", async () => {
    const a = devA();
    const b = devB();
    const lea = await on(a, () => createEnfant(child("Léa")));
    await settle(id);
    await on(b, () => deleteEnfant(Number(q(b, "SELECT id FROM enfants")[0]!.id)));
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.now() + 60_000);
    await on(a, () => updateEnfant(lea, { allergies: "lait" }));
    vi.useRealTimers();
    await settle(id);

    expect([prenoms(a), prenoms(b)]).toEqual([[], []]);
    const conflict = [{ table_name: "enfants", row_id: `${A}:${lea}` }];
    expect([unresolved(a), unresolved(b)]).toEqual([conflict, conflict]);
  });
});
