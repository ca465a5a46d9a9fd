import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import type { JournalEntry } from "./journalFormat";
import { applyJournalEntries } from "./applyEntries";
import { mergeEntry } from "./mergeEntry";
import { RepoMergeHandler } from "./repoMerge";
import { getJournalCursor, listUnresolvedConflicts } from "./syncStores";
import { DEVICE_U, rowStates } from "../test/syncSupport";

const host = withTestHost({ openDb: true });
const U = DEVICE_U; // this device
const V = "22222222-2222-4222-8222-222222222222"; // the other one
const T0 = "2025-03-04T10:00:00.000Z";
const T1 = "2025-03-04T11:00:00.000Z";
const T2 = "2025-03-04T12:00:00.000Z";
const PNG = "data:image/png;base64,iVBORw0KGgo=";

let handler: RepoMergeHandler;
let warnings: string[];
beforeEach(() => {
  handler = new RepoMergeHandler(U);
  warnings = [];
  vi.spyOn(console, "warn").mockImplementation((m: unknown) => void warnings.push(String(m)));
  vi.spyOn(console, "info").mockImplementation(() => undefined);
});

const e = (tableName: string, rowId: string, op: JournalEntry["op"], payload: unknown, rowUpdatedAt = T1): JournalEntry => ({
  sourceId: 1,
  tableName,
  rowId,
  op,
  rowUpdatedAt,
  payload,
});
const all = (query: string, ...values: unknown[]) => host.sqlite().prepare(query).all(...values) as Record<string, unknown>[];
const one = (query: string, ...values: unknown[]) => all(query, ...values)[0];
const apply = (entry: JournalEntry) => mergeEntry(handler, entry, V);

const LEA = {
  id: 3,
  prenom: "  Léa ",
  nom: "",
  date_naissance: "2023-05-01",
  jours_presence: ["lundi", "mardi"],
  demi_journees: { mercredi: "matin" },
  autorisation_photos: true,
  est_archive: false,
  date_creation: "2025-01-01T08:00:00.000Z",
};
async function receiveLea(): Promise<number> {
  await apply(e("enfants", `${V}:3`, "insert", LEA, T0));
  return Number(one("SELECT local_id FROM sync_row_state WHERE sync_id = ?", `${V}:3`)!.local_id);
}

describe("applying each table", () => {
  it("creates a child from an insert with its conversions and maps its identity", async () => {
    const id = await receiveLea();
    expect(one("SELECT prenom, nom, jours_presence_json, demi_journees_json, autorisation_photos, est_archive FROM enfants")).toEqual({
      prenom: "Léa",
      nom: null,
      jours_presence_json: '["lundi","mardi"]',
      demi_journees_json: '{"mercredi":"matin"}',
      autorisation_photos: 1,
      est_archive: 0,
    });
    expect(rowStates(host)).toEqual([
      { table_name: "enfants", sync_id: `${V}:3`, local_id: String(id), row_updated_at: T0, deleted: 0, holder_uuid: V, field_clocks: JSON.stringify({ "*": [T0, V] }) },
    ]);
  });

  it.each([
    ["a child insert without a first name", e("enfants", `${V}:8`, "insert", { id: 8, prenom: "  " }), "n'a pas de prénom"],
    ["a material insert without a name", e("materiel", `${V}:2`, "insert", { id: 2, lieu: "x" }), "n'a pas de nom"],
    ["a rating whose identity does not split", e("ratings", "nonsense", "update", { value: "OK" }), "identité illisible"],
    ["a planned day without a day profile", e("planning", "2025-03-04", "update", { date: "2025-03-04", plages: [] }), "sans profil_id"],
    ["a table that does not travel", e("activites", "x", "update", { a: 1 }), "table non gérée"],
  ])("refuses %s, writes nothing and leaves the identity map alone", async (_name, entry, warning) => {
    expect(await apply(entry)).toBe("applied");
    expect(warnings.join("\n")).toContain(warning);
    expect(all("SELECT * FROM sync_row_state")).toEqual([]);
    for (const table of ["enfants", "materiel", "photos_moment", "ratings", "comptes_rendus_jour", "planning"]) {
      expect(all(`SELECT * FROM ${table}`)).toEqual([]);
    }
  });

  const NEW_CHILD = e("enfants", `${V}:99`, "insert", { id: 99, prenom: "Tom", date_creation: T0 }, T0);
  it.each([
    ["a partial update of a child", e("enfants", `${V}:99`, "update", { id: 99, nom: "Durand" }), "SELECT nom AS v FROM enfants", "Durand"],
    ["a partial update of a material", e("materiel", `${V}:2`, "update", { id: 2, lieu: "jardin" }), "SELECT lieu AS v FROM materiel", "jardin", e("materiel", `${V}:2`, "insert", { id: 2, nom: "Seau" }, T0)],
    ["a photo of the child", e("photos_moment", `${V}:5`, "insert", { enfant_sync_id: `${V}:99`, date: "2025-03-04", photo_path: PNG }), "SELECT legende IS NULL AS v FROM photos_moment", 1],
    ["a rating of the child", e("ratings", `${V}:99#2025-03-04#2`, "update", { value: "OK" }), "SELECT value AS v FROM ratings", "OK"],
    ["a report of the child", e("comptes_rendus_jour", `${V}:99#2025-03-04`, "update", { humeur: "gai" }), "SELECT humeur AS v FROM comptes_rendus_jour", "gai"],
  ])("keeps %s read before the row's creation, and applies it once the row arrives", async (_name, entry, read, expected, creation = NEW_CHILD) => {
    expect(await apply(entry)).toBe("applied");
    expect(all(read)).toEqual([]);
    expect(all("SELECT awaited_table, awaited_sync_id FROM sync_held_entries")).toEqual([{ awaited_table: creation.tableName, awaited_sync_id: creation.rowId }]);
    expect(await apply(creation)).toBe("applied");
    expect(all(read)).toEqual([{ v: expected }]);
    expect(all("SELECT * FROM sync_held_entries")).toEqual([]);
  });

  it("refuses, alone, a change about a child deleted here, and drops what waited for a child deleted before it arrived", async () => {
    // Léa, created here as row 1 and deleted here; a rating of her made elsewhere before the delete was read.
    host.sqlite().prepare("INSERT INTO enfants (id, prenom, date_creation) VALUES (1, 'Léa', ?)").run(T0);
    host.sqlite().prepare("DELETE FROM enfants WHERE id = 1").run();
    host.sqlite().prepare("INSERT INTO sync_row_state VALUES ('enfants', ?, '1', ?, 1, '', NULL)").run(`${U}:1`, T1);
    const entries = [
      e("ratings", `${U}:1#2025-03-04#2`, "update", { value: "OK", activite_id: "A1" }),
      e("comptes_rendus_jour", `${U}:1#2025-03-04`, "update", { humeur: "gai" }),
      e("photos_moment", `${V}:5`, "insert", { enfant_sync_id: `${U}:1`, date: "2025-03-04", photo_path: PNG }),
      // Tom, unknown here: his rating waits, then his delete arrives.
      e("ratings", `${V}:99#2025-03-04#2`, "update", { value: "OK" }),
      e("enfants", `${V}:99`, "delete", { id: 99 }, T2),
      NEW_CHILD,
    ];
    expect(await applyJournalEntries(handler, entries, V, { key: "seg", base: 0 })).toEqual({ pulledCount: 5, conflictsCount: 0 });
    expect(warnings.join("\n")).toContain("enfant supprimé ici");
    for (const table of ["enfants", "photos_moment", "ratings", "comptes_rendus_jour", "sync_held_entries"]) {
      expect(all(`SELECT * FROM ${table}`)).toEqual([]);
    }
    expect(await getJournalCursor("seg")).toBe(-6);
  });

  it("adopts a local child with the same first name, creation time and birth date instead of a duplicate", async () => {
    host.sqlite().prepare("INSERT INTO enfants (prenom, date_naissance, date_creation) VALUES ('Léa', '2023-05-01', ?)").run(LEA.date_creation);
    await apply(e("enfants", `${V}:3`, "update", { ...LEA, allergies: "lait" }));
    expect(all("SELECT id, allergies FROM enfants")).toEqual([{ id: 1, allergies: "lait" }]);
    expect(one("SELECT local_id FROM sync_row_state")).toEqual({ local_id: "1" });
  });

  it("names a blank material 'Sans nom', keeps lists as JSON and refuses a foreign picture reference", async () => {
    await apply(e("materiel", `${V}:2`, "insert", { id: 2, nom: " ", themes: ["eau"], est_disponible: false, photo_path: "../../grelune.db" }));
    expect(one("SELECT nom, themes_json, saisons_json, est_disponible, photo_path FROM materiel")).toEqual({
      nom: "Sans nom",
      themes_json: '["eau"]',
      saisons_json: null,
      est_disponible: 0,
      photo_path: null,
    });
  });

  it("rebinds every reference to a child onto this device's row", async () => {
    // A local child first, so the received one gets another local id than on its device.
    host.sqlite().prepare("INSERT INTO enfants (prenom, date_creation) VALUES ('Tom', ?)").run(T0);
    const lea = await receiveLea();
    expect(lea).toBe(2);
    await apply(e("photos_moment", `${V}:5`, "insert", { enfant_sync_id: `${V}:3`, date: "2025-03-04", plage_id: 2, photo_path: PNG, legende: "Peinture", inclure_compte_rendu: 1 }));
    await apply(e("ratings", `${V}:3#2025-03-04#2`, "update", { activite_id: "ACT001", value: "LOVED", note: "ravie" }));
    await apply(e("comptes_rendus_jour", `${V}:3#2025-03-04`, "update", { humeur: "gai", inclure_activites: 1, created_at: T0 }));
    // A child created here travels as U:n and comes back to the same row.
    await apply(e("ratings", `${U}:1#2025-03-04#2`, "update", { activite_id: "ACT002", value: "OK" }));
    expect(all("SELECT enfant_id, photo_path, legende FROM photos_moment")).toEqual([{ enfant_id: lea, photo_path: PNG, legende: "Peinture" }]);
    expect(all("SELECT enfant_id, planning_date, plage_id, value, note FROM ratings ORDER BY enfant_id")).toEqual([
      { enfant_id: 1, planning_date: "2025-03-04", plage_id: 2, value: "OK", note: null },
      { enfant_id: lea, planning_date: "2025-03-04", plage_id: 2, value: "LOVED", note: "ravie" },
    ]);
    expect(one("SELECT enfant_id, date, humeur, created_at FROM comptes_rendus_jour")).toEqual({ enfant_id: lea, date: "2025-03-04", humeur: "gai", created_at: T0 });

    // A later report update changes its fields but not its creation time.
    await apply(e("comptes_rendus_jour", `${V}:3#2025-03-04`, "update", { humeur: "calme", created_at: T2 }, T2));
    expect(one("SELECT humeur, created_at FROM comptes_rendus_jour")).toEqual({ humeur: "calme", created_at: T0 });
    // A refused rating value leaves the stored one.
    await apply(e("ratings", `${V}:3#2025-03-04#2`, "update", { value: "SUPER" }, T2));
    expect(warnings.join("\n")).toContain("valeur distante invalide (SUPER)");

    // Deleting the child takes its ratings; its photos and reports stay.
    await apply(e("enfants", `${V}:3`, "delete", { id: 3 }, T2));
    expect(all("SELECT enfant_id FROM ratings")).toEqual([{ enfant_id: 1 }]);
    expect(all("SELECT id FROM photos_moment")).toHaveLength(1);
    expect(all("SELECT id FROM comptes_rendus_jour")).toHaveLength(1);
  });

  it("keeps one generation per planned date, and a delete takes them all", async () => {
    host.sqlite().prepare("INSERT INTO planning (date, profil_id, plages_json, date_generation) VALUES ('2025-03-04', 1, '[]', ?), ('2025-03-04', 1, '[]', ?)").run(T0, T0);
    await apply(e("planning", "2025-03-04", "update", { date: "2025-03-04", profil_id: 2, plages: [{ plageHoraireId: 1 }] }, T1));
    expect(all("SELECT profil_id, plages_json, date_generation FROM planning")).toEqual([{ profil_id: 2, plages_json: '[{"plageHoraireId":1}]', date_generation: T1 }]);
    await apply(e("planning", "2025-03-04", "delete", {}, T2));
    expect(all("SELECT * FROM planning")).toEqual([]);
    expect(one("SELECT local_id, deleted, row_updated_at FROM sync_row_state")).toEqual({ local_id: "2025-03-04", deleted: 1, row_updated_at: T2 });
  });

  it("writes only the identity fields of the profile and ignores its delete; only shared settings travel", async () => {
    host.sqlite().prepare("INSERT OR REPLACE INTO profil_am (id, prenom, langue) VALUES (1, 'Anne', 'de')").run();
    await apply(e("profil_am", "1", "update", { id: 1, nom: "Martin", langue: "es" }));
    await apply(e("profil_am", "1", "delete", {}, T2));
    expect(one("SELECT prenom, nom, langue FROM profil_am")).toEqual({ prenom: "Anne", nom: "Martin", langue: "de" });
    expect(warnings).toContain("[repo-merge] delete ignoré sur profil_am (singleton)");

    await apply(e("settings", "saison.fetes", "update", { key: "saison.fetes", value: '{"noel":true}' }));
    await apply(e("settings", "sync.journal_key", "update", { key: "sync.journal_key", value: "stolen" }));
    expect(all("SELECT key, value FROM settings WHERE key IN ('saison.fetes', 'sync.journal_key')")).toEqual([{ key: "saison.fetes", value: '{"noel":true}' }]);
  });

  it("applies an entry and its identity together or not at all", async () => {
    host.failNext("plugin:sql|batch", "disk I/O error", 1);
    await expect(receiveLea()).rejects.toThrow("disk I/O error");
    expect(all("SELECT * FROM enfants")).toEqual([]);
    expect(all("SELECT * FROM sync_row_state")).toEqual([]);
  });
});

describe("merging against the local row", () => {
  it("keeps one open conflict per row, refreshed by a newer losing change", async () => {
    await receiveLea();
    // Her surname edited here at T2.
    host.sqlite().prepare("UPDATE sync_row_state SET row_updated_at = ?, field_clocks = ?").run(T2, JSON.stringify({ "*": [T0, V], nom: [T2, ""] }));
    expect(await apply(e("enfants", `${V}:3`, "update", { id: 3, nom: "Durand" }, T1))).toBe("conflict");
    expect(await apply(e("enfants", `${V}:3`, "update", { id: 3, nom: "Dupont" }, T1))).toBe("conflict");
    const open = await listUnresolvedConflicts();
    expect(open).toHaveLength(1);
    expect(JSON.parse(open[0]!.remotePayloadJson)).toEqual({ id: 3, nom: "Dupont" });
    expect(JSON.parse(open[0]!.localPayloadJson)).toMatchObject({ prenom: "Léa" });
    expect(open[0]).toMatchObject({ localUpdatedAt: T2, remoteUpdatedAt: T1 });
    // The same content arriving late is no conflict.
    expect(await apply(e("enfants", `${V}:3`, "update", { id: 3, prenom: "Léa", jours_presence: ["mardi", "lundi"] }, T0))).toBe("noop");
  });

  it("ends a delete against a newer partial update with the row deleted on both devices, the edit kept as a conflict on each", async () => {
    // Device V created Léa; this device (U) holds her as local row 1.
    await receiveLea();
    // U edits her at T2 (recorded by the outbox recorder), while V deleted her at T1.
    host.sqlite().prepare("UPDATE sync_row_state SET row_updated_at = ?").run(T2);
    expect(await apply(e("enfants", `${V}:3`, "delete", { id: 3 }, T1))).toBe("conflict");
    expect(all("SELECT * FROM enfants")).toEqual([]);
    expect(one("SELECT deleted, row_updated_at FROM sync_row_state")).toEqual({ deleted: 1, row_updated_at: T2 });
    const [onU] = await listUnresolvedConflicts();
    expect(onU).toMatchObject({ localUpdatedAt: T2, remoteUpdatedAt: T1 });
    expect(JSON.parse(onU!.localPayloadJson)).toMatchObject({ prenom: "Léa" });

    // On V, U's newer partial update meets the deleted row: it stays deleted, the edit a conflict.
    const onV = new RepoMergeHandler(V);
    host.sqlite().prepare("DELETE FROM sync_row_state").run();
    host.sqlite().prepare("DELETE FROM sync_conflicts").run();
    host.sqlite().prepare("INSERT INTO sync_row_state VALUES ('enfants', ?, '3', ?, 1, '', NULL)").run(`${V}:3`, T1);
    expect(await mergeEntry(onV, e("enfants", `${V}:3`, "update", { id: 3, prenom: "Léa", nom: "Durand" }, T2), U)).toBe("conflict");
    // An edit older than the delete is simply beaten by it.
    expect(await mergeEntry(onV, e("enfants", `${V}:3`, "update", { id: 3, nom: "Martin" }, T0), U)).toBe("noop");
    expect(all("SELECT * FROM enfants")).toEqual([]);
    expect(await listUnresolvedConflicts()).toMatchObject([{ localPayloadJson: "null", remoteUpdatedAt: T2 }]);
  });

  it("records an older change against a local delete of a planned day as a conflict with no local row", async () => {
    host.sqlite().prepare("INSERT INTO sync_row_state VALUES ('planning', '2025-03-04', '2025-03-04', ?, 1, '', NULL)").run(T2);
    expect(await apply(e("planning", "2025-03-04", "update", { date: "2025-03-04", profil_id: 1, plages: [] }, T1))).toBe("conflict");
    expect((await listUnresolvedConflicts())[0]).toMatchObject({ localPayloadJson: "null", localUpdatedAt: T2 });
  });
});

describe("reading a segment", () => {
  const KEY = `journal-${V}.000000000001.ndjson`;
  // Two transactions and a half: the first 25 entries, the next 25, the last 10.
  const entries = Array.from({ length: 60 }, (_, i) => e("materiel", `${V}:${i + 1}`, "insert", { id: i + 1, nom: `Objet ${i + 1}` }));
  const count = (sql: string) => Number(one(sql)!.n);

  it("applies a segment in a few transactions, and resumes after the last one in when a read stops", async () => {
    const db = await getDb();
    const batch = db.batch.bind(db);
    let seen = 0;
    vi.spyOn(db, "batch").mockImplementation((statements) => {
      seen += 1;
      return seen === 2 ? Promise.reject(new Error("database is locked")) : batch(statements);
    });
    await expect(applyJournalEntries(handler, entries, V, { key: KEY, base: 0 })).rejects.toThrow("database is locked");
    expect(await getJournalCursor(KEY)).toBe(-25);
    expect(count("SELECT count(*) AS n FROM materiel")).toBe(25);
    vi.mocked(db.batch).mockRestore();

    const k = -(await getJournalCursor(KEY));
    expect(await applyJournalEntries(handler, entries.slice(k), V, { key: KEY, base: k })).toEqual({ pulledCount: 35, conflictsCount: 0 });
    expect(seen).toBe(2);
    expect(await getJournalCursor(KEY)).toBe(-60);
    // Nothing twice.
    expect(count("SELECT count(DISTINCT nom) AS n FROM materiel")).toBe(60);
    expect(count("SELECT count(*) AS n FROM materiel")).toBe(60);
  });

  it("holds alone an entry the database refuses in a transaction, and applies the others", async () => {
    host.sqlite().exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON materiel WHEN NEW.nom = 'Objet 30' BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: nom'); END");
    expect(await applyJournalEntries(handler, entries, V, { key: KEY, base: 0 })).toEqual({ pulledCount: 59, conflictsCount: 0 });
    expect(count("SELECT count(*) AS n FROM materiel WHERE nom <> 'Objet 30'")).toBe(59);
    expect(all("SELECT row_id, reason FROM sync_held_entries")).toEqual([{ row_id: `${V}:30`, reason: "statement 1: CHECK constraint failed: nom" }]);
    expect(await getJournalCursor(KEY)).toBe(-60);
  });

  it("sees, in one segment, the changes before it of the same row", async () => {
    const lea = { ...LEA, date_creation: T0 };
    const changes = [
      e("enfants", `${V}:3`, "insert", lea, T0),
      e("enfants", `${V}:3`, "update", { id: 3, nom: "Durand" }, T1),
      e("enfants", `${V}:3`, "update", { id: 3, nom: "Dupont" }, T0),
      e("ratings", `${V}:3#2025-03-04#2`, "update", { value: "OK", activite_id: "A1" }, T1),
    ];
    expect(await applyJournalEntries(handler, changes, V, { key: KEY, base: 0 })).toEqual({ pulledCount: 4, conflictsCount: 1 });
    expect(one("SELECT nom FROM enfants")).toEqual({ nom: "Durand" });
    expect(all("SELECT value FROM ratings")).toEqual([{ value: "OK" }]);
    expect(all("SELECT * FROM sync_held_entries")).toEqual([]);
  });
});
