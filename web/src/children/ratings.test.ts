import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, DEVICE_U, outboxRows, resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { ratingRepo, type Notation, type ValeurNotation } from "./ratings";

const host = withTestHost();
const JOUR = "2026-03-02";

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
  const db = host.sqlite();
  for (const prenom of ["Léa", "Tom"]) {
    db.prepare("INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES (?, '2023-01-01', '[]', 'x')").run(prenom);
  }
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const lignes = () =>
  host.sqlite().prepare("SELECT enfant_id, plage_id, activite_id, value, note, created_at, updated_at FROM ratings ORDER BY id").all();

type Etape =
  | { rate: ValeurNotation | null; activite?: string; note?: string | null }
  | { mot: string | null; activite?: string };

/** Plays the steps on child 1, slot 7, one minute apart, as the today screen would. */
async function jouer(etapes: Etape[]): Promise<void> {
  vi.useFakeTimers({ toFake: ["Date"] });
  let minute = 0;
  for (const etape of etapes) {
    vi.setSystemTime(new Date(Date.UTC(2026, 2, 2, 9, minute++)));
    const activiteId = etape.activite ?? "ACT001";
    if ("mot" in etape) {
      await ratingRepo.upsertNote({ enfantId: 1, planningDate: JOUR, plageId: 7, activiteId, note: etape.mot });
    } else if (etape.rate === null) {
      await ratingRepo.delete(1, JOUR, 7);
    } else {
      const input = { enfantId: 1, planningDate: JOUR, plageId: 7, activiteId, value: etape.rate };
      await ratingRepo.upsert("note" in etape ? { ...input, note: etape.note } : input);
    }
  }
}

const T = (minute: number) => new Date(Date.UTC(2026, 2, 2, 9, minute)).toISOString();

describe("rating sequences on one child and slot", () => {
  it.each<[string, Etape[], unknown[]]>([
    ["a first value", [{ rate: "LOVED" }], [{ value: "LOVED", note: null, created_at: T(0), updated_at: null }]],
    [
      "loved, a word, then passed keeps the word",
      [{ rate: "LOVED" }, { mot: "a ri" }, { rate: "PASSED" }],
      [{ value: "PASSED", note: "a ri", created_at: T(0), updated_at: T(2) }],
    ],
    ["a word first creates the rating ok", [{ mot: "calme" }], [{ value: "OK", note: "calme", updated_at: null }]],
    ["an empty word on an unrated slot writes nothing", [{ mot: null }, { mot: "" }], []],
    ["an empty word removes the word, not the rating", [{ mot: "calme" }, { mot: null }], [{ value: "OK", note: null, updated_at: T(1) }]],
    ["clearing removes the row and its word", [{ rate: "OK", note: "bien" }, { rate: null }], []],
    ["a null note given with a value removes the word", [{ mot: "x" }, { rate: "LOVED", note: null }], [{ value: "LOVED", note: null }]],
    [
      "a value for the activity swapped into the slot rates that one, without the old word",
      [{ rate: "OK", activite: "ACT001", note: "bien" }, { rate: "LOVED", activite: "ACT009" }],
      [{ activite_id: "ACT009", value: "LOVED", note: null, created_at: T(0), updated_at: T(1) }],
    ],
    [
      "a word for the swapped-in activity starts its rating at ok",
      [{ rate: "LOVED", activite: "ACT001" }, { mot: "calme", activite: "ACT009" }],
      [{ activite_id: "ACT009", value: "OK", note: "calme" }],
    ],
    [
      "an empty word for the swapped-in activity leaves the old rating's word",
      [{ rate: "LOVED", activite: "ACT001", note: "a ri" }, { mot: null, activite: "ACT009" }],
      [{ activite_id: "ACT001", value: "LOVED", note: "a ri", updated_at: null }],
    ],
  ])("%s", async (_nom, etapes, attendu) => {
    await jouer(etapes);
    const rows = lignes();
    expect(rows).toHaveLength(attendu.length);
    attendu.forEach((ligne, i) => expect(rows[i]).toMatchObject(ligne as object));
  });

  it.each([
    ["upsert", " caractères"],
    ["upsertNote", ""],
  ])("cuts a 250-character note to 200 through %s, with its warning", async (writer, fin) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const note = "é".repeat(199) + "x".repeat(51);
    const input = { enfantId: 1, planningDate: JOUR, plageId: 7, activiteId: "A", value: "OK" as const, note };
    const stored = writer === "upsert" ? await ratingRepo.upsert(input) : await ratingRepo.upsertNote(input);
    expect(stored?.note).toBe("é".repeat(199) + "x");
    expect(warn).toHaveBeenCalledWith(`[rating.repo] note tronquée de 250 à 200${fin}`);
  });

  it("keeps a note of exactly 200 characters whole, without a warning", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const stored = await ratingRepo.upsertNote({ enfantId: 1, planningDate: JOUR, plageId: 7, activiteId: "A", note: "n".repeat(200) });
    expect(stored?.note).toHaveLength(200);
    expect(warn).not.toHaveBeenCalled();
  });
});

describe("refused input", () => {
  it.each([
    [{ value: "ADORE" }, "[rating.repo] value invalide : ADORE"],
    [{ planningDate: "2026-3-2" }, "[rating.repo] planningDate format invalide : 2026-3-2"],
  ])("upsert %j raises before any write", async (change, message) => {
    const input = { enfantId: 1, planningDate: JOUR, plageId: 7, activiteId: "A", value: "OK", ...change };
    await expect(ratingRepo.upsert(input as never)).rejects.toThrow(message);
    expect(lignes()).toEqual([]);
  });

  it("listForDay refuses a word instead of a date", async () => {
    await expect(ratingRepo.listForDay("demain")).rejects.toThrow("[rating.repo] date format invalide : demain");
  });
});

describe("reading", () => {
  it("lists a day by child then slot, and a child newest first from a date on", async () => {
    const noter = (enfantId: number, planningDate: string, plageId: number) =>
      ratingRepo.upsert({ enfantId, planningDate, plageId, activiteId: "A", value: "OK" });
    await noter(2, JOUR, 1);
    await noter(1, JOUR, 9);
    await noter(1, JOUR, 3);
    await noter(1, "2026-02-20", 3);
    await noter(1, "2026-03-01", 3);
    const cle = (n: Notation) => `${n.enfantId}/${n.planningDate}/${n.plageId}`;
    expect((await ratingRepo.listForDay(JOUR)).map(cle)).toEqual(["1/2026-03-02/3", "1/2026-03-02/9", "2/2026-03-02/1"]);
    expect((await ratingRepo.list(1)).map(cle)).toEqual([
      "1/2026-03-02/3",
      "1/2026-03-02/9",
      "1/2026-03-01/3",
      "1/2026-02-20/3",
    ]);
    expect((await ratingRepo.list(1, "2026-03-01")).map(cle)).toHaveLength(3);
  });

  it("deleting a child deletes its ratings", async () => {
    await ratingRepo.upsert({ enfantId: 1, planningDate: JOUR, plageId: 1, activiteId: "A", value: "OK" });
    host.sqlite().prepare("DELETE FROM enfants WHERE id = 1").run();
    expect(lignes()).toEqual([]);
  });
});

describe("journal", () => {
  it("records nothing while no account is connected", async () => {
    await jouer([{ rate: "LOVED" }, { rate: null }]);
    expect(outboxRows(host)).toEqual([]);
  });

  it("records updates with the row's payload and clock, and a delete with an empty payload", async () => {
    await connectCloud(host);
    await jouer([{ rate: "LOVED" }, { mot: "a ri" }, { rate: null }]);
    const enfant = `${DEVICE_U}:1`;
    const id = `${enfant}#${JOUR}#7`;
    const rows = outboxRows(host);
    expect(rows.map((r) => [r.table_name, r.row_id, r.op, r.row_updated_at])).toEqual([
      ["ratings", id, "update", T(0)],
      ["ratings", id, "update", T(1)],
      ["ratings", id, "delete", T(2)],
    ]);
    expect(rows[1]!.payload).toEqual({
      enfant_sync_id: enfant,
      planning_date: JOUR,
      plage_id: 7,
      activite_id: "ACT001",
      value: "LOVED",
      note: "a ri",
      created_at: T(0),
    });
    expect(rows[2]!.payload).toEqual({});
  });
});
