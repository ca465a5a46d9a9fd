import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, DEVICE_U, outboxRows, resetSyncCaches, rowStates } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import {
  archiveEnfant,
  createEnfant,
  deleteEnfant,
  getEnfant,
  listEnfants,
  listEnfantsArchives,
  unarchiveEnfant,
  updateEnfant,
  type EnfantInput,
} from "./enfants";

const U = DEVICE_U;
const PHOTO = "photos/0f8e2c1a-3b4d-4e5f-8a9b-0c1d2e3f4a5b.jpg";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

const INPUT: EnfantInput = {
  prenom: "  Léa ",
  nom: "   ",
  date_naissance: "2023-04-02",
  genre: "fille",
  photo_path: null,
  jours_presence: ["lundi", "mercredi"],
  demi_journees: { mercredi: { matin: true, aprem: false } },
  heure_arrivee: "08:00",
  heure_depart: "17:00",
  allergies: " arachides ",
  preferences: null,
  a_eviter: "",
  langue_maison: "fr",
  parent1_nom: " Marie ",
  parent1_tel: "0600000000",
  parent1_email: "marie@example.org",
  parent2_nom: null,
  parent2_tel: null,
  parent2_email: null,
};

const raw = (id: number) => host.sqlite().prepare("SELECT * FROM enfants WHERE id = ?").get(id) as Record<string, unknown>;
const count = (table: string) => (host.sqlite().prepare(`SELECT count(*) AS n FROM ${table}`).get() as { n: number }).n;

describe("creating and reading", () => {
  it("stores trimmed texts, blanks as NULL, and reads the record back", async () => {
    const id = await createEnfant(INPUT);
    expect(raw(id)).toMatchObject({
      prenom: "Léa", nom: null, allergies: "arachides", a_eviter: null, parent1_nom: "Marie",
      jours_presence_json: '["lundi","mercredi"]', demi_journees_json: '{"mercredi":{"matin":true,"aprem":false}}',
      autorisation_photos: 0, est_archive: 0, heure_sieste: null,
    });
    const e = await getEnfant(id);
    expect(e).toMatchObject({ id, prenom: "Léa", genre: "fille", jours_presence: ["lundi", "mercredi"], est_archive: false });
    expect(Date.parse(e!.date_creation)).not.toBeNaN();
    expect(await getEnfant(id + 1)).toBeNull();
  });

  it("stores an empty object for absent half-days", async () => {
    const id = await createEnfant({ ...INPUT, demi_journees: undefined });
    expect(raw(id).demi_journees_json).toBe("{}");
  });

  it("lists active children by id and archived ones most recent first", async () => {
    const [a, b, c] = [await createEnfant(INPUT), await createEnfant(INPUT), await createEnfant(INPUT)];
    await archiveEnfant(c);
    await new Promise((r) => setTimeout(r, 5));
    await archiveEnfant(a);
    expect((await listEnfants()).map((e) => e.id)).toEqual([b]);
    expect((await listEnfantsArchives()).map((e) => e.id)).toEqual([a, c]);
    await unarchiveEnfant(a);
    expect((await listEnfants()).map((e) => e.id)).toEqual([a, b]);
    expect(raw(a)).toMatchObject({ est_archive: 0, date_archivage: null });
  });
});

describe("partial updates", () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["blank text to NULL", { allergies: "   " }, { allergies: null }],
    ["text trimmed", { notes_libres: " calme " }, { notes_libres: "calme" }],
    ["permission to 1", { autorisation_sortie: true }, { autorisation_sortie: 1 }],
    ["permission to 0", { autorisation_photos: false }, { autorisation_photos: 0 }],
    ["null presence to an empty list", { jours_presence: null }, { jours_presence_json: "[]" }],
    ["null half-days to an empty object", { demi_journees: null }, { demi_journees_json: "{}" }],
    ["list to JSON", { jours_presence: ["jeudi"] }, { jours_presence_json: '["jeudi"]' }],
    ["number unchanged", { duree_sieste: 90 }, { duree_sieste: 90 }],
    ["undefined to NULL", { heure_arrivee: undefined }, { heure_arrivee: null }],
  ])("%s", async (_, patch, stored) => {
    const id = await createEnfant(INPUT);
    await updateEnfant(id, patch);
    expect(raw(id)).toMatchObject(stored);
  });

  it("executes nothing for an empty patch", async () => {
    const id = await createEnfant(INPUT);
    const before = host.callsOf("plugin:sql|execute").length;
    await updateEnfant(id, {});
    expect(host.callsOf("plugin:sql|execute").length).toBe(before);
  });

  it("builds column names from its own list only, values always bound", async () => {
    const id = await createEnfant(INPUT);
    const hostile = { prenom: "Zoé", "nom = 'x'; DROP TABLE enfants; --": 1, est_archive: 1, id: 99 } as never;
    await updateEnfant(id, hostile);
    const [call] = host.callsOf("plugin:sql|execute").slice(-1);
    expect(call!.args.query).toBe("UPDATE enfants SET prenom = $1 WHERE id = $2");
    expect(call!.args.values).toEqual(["Zoé", id]);
    expect(raw(id)).toMatchObject({ prenom: "Zoé", est_archive: 0 });
  });

  it("writes a whole patch in one statement, in the patch's order", async () => {
    const id = await createEnfant(INPUT);
    await updateEnfant(id, { notes_libres: "n", prenom: "Léo", autorisation_photos: true });
    const [call] = host.callsOf("plugin:sql|execute").slice(-1);
    expect(call!.args.query).toBe("UPDATE enfants SET notes_libres = $1, prenom = $2, autorisation_photos = $3 WHERE id = $4");
  });
});

describe("deleting", () => {
  it("deletes reports, ratings and period reports, keeps photos of the moment and the picture file", async () => {
    const id = await createEnfant({ ...INPUT, photo_path: PHOTO });
    const other = await createEnfant(INPUT);
    mkdirSync(join(host.dataDir, "photos"), { recursive: true });
    writeFileSync(join(host.dataDir, PHOTO), "jpeg");
    const db = host.sqlite();
    for (const e of [id, other]) {
      db.prepare("INSERT INTO comptes_rendus_jour (enfant_id, date, created_at, updated_at) VALUES (?, '2025-03-04', 'x', 'x')").run(e);
      db.prepare("INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) VALUES (?, '2025-03-04', 1, 'a', 'OK')").run(e);
      db.prepare(
        "INSERT INTO reports (enfant_id, period_start, period_end, mode, file_path, theme_used, sections_enabled_json) VALUES (?, 'a', 'b', 'semaine', 'f', 't', '{}')",
      ).run(e);
      db.prepare("INSERT INTO photos_moment (enfant_id, date, photo_path, created_at) VALUES (?, '2025-03-04', 'p', 'x')").run(e);
    }
    await deleteEnfant(id);
    expect(await getEnfant(id)).toBeNull();
    expect([count("comptes_rendus_jour"), count("ratings"), count("reports"), count("photos_moment")]).toEqual([1, 1, 1, 2]);
    expect(count("enfants")).toBe(1);
    expect(existsSync(join(host.dataDir, PHOTO))).toBe(true);
  });
});

describe("journalling", () => {
  it("records nothing while no account is connected", async () => {
    const id = await createEnfant(INPUT);
    await updateEnfant(id, { nom: "Martin" });
    await archiveEnfant(id);
    await deleteEnfant(id);
    expect(outboxRows(host)).toEqual([]);
    expect(rowStates(host)).toEqual([]);
  });

  it("records every write with its payload under the child's sync id", async () => {
    await connectCloud(host);
    const id = await createEnfant(INPUT);
    await updateEnfant(id, { nom: " Martin ", autorisation_photos: true, heure_depart: undefined });
    await updateEnfant(id, {});
    await archiveEnfant(id);
    await unarchiveEnfant(id);
    await deleteEnfant(id);

    const rows = outboxRows(host);
    const dateCreation = rows[0]!.payload.date_creation as string;
    expect(Date.parse(dateCreation)).not.toBeNaN();
    expect(rows.map((r) => [r.row_id, r.op])).toEqual([
      [`${U}:${id}`, "insert"],
      [`${U}:${id}`, "update"],
      [`${U}:${id}`, "update"],
      [`${U}:${id}`, "update"],
      [`${U}:${id}`, "delete"],
    ]);
    expect(rows[0]!.payload).toEqual({ ...JSON.parse(JSON.stringify(INPUT)), id, date_creation: dateCreation });
    expect(rows[0]!.row_updated_at).toBe(dateCreation);
    expect(rows[1]!.payload).toEqual({ id, nom: " Martin ", autorisation_photos: true, heure_depart: null });
    expect(rows[2]!.payload).toEqual({ id, est_archive: true, date_archivage: rows[2]!.row_updated_at });
    expect(rows[3]!.payload).toEqual({ id, est_archive: false, date_archivage: null });
    expect(rows[4]!.payload).toEqual({ id });
    expect(rowStates(host)).toEqual([
      { table_name: "enfants", sync_id: `${U}:${id}`, local_id: String(id), row_updated_at: rows[4]!.row_updated_at, deleted: 1, holder_uuid: "", field_clocks: null },
    ]);
  });

  it("embeds the child's picture on creation", async () => {
    await connectCloud(host);
    mkdirSync(join(host.dataDir, "photos"), { recursive: true });
    writeFileSync(join(host.dataDir, PHOTO), "jpeg");
    await createEnfant({ ...INPUT, photo_path: PHOTO });
    expect(outboxRows(host)[0]!.payload.photo_path).toBe(`data:image/jpeg;base64,${Buffer.from("jpeg").toString("base64")}`);
    expect(raw(1).photo_path).toBe(PHOTO);
  });

  it("keeps the user's write when journalling fails", async () => {
    await connectCloud(host);
    const id = await createEnfant(INPUT);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    host.sqlite().exec("CREATE TEMP TRIGGER ko BEFORE INSERT ON sync_operations BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    await expect(updateEnfant(id, { nom: "Martin" })).resolves.toBeUndefined();
    expect(raw(id).nom).toBe("Martin");
    expect(warn).toHaveBeenCalledOnce();
  });

  it("reaches the caller with a failing statement, before anything is recorded", async () => {
    await connectCloud(host);
    const id = await createEnfant(INPUT);
    await expect(updateEnfant(id, { prenom: "  " })).rejects.toThrow(/NOT NULL/);
    expect(outboxRows(host)).toHaveLength(1);
  });
});
