import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { createMateriel, deleteMateriel, listMateriel, updateMateriel } from "./materiel";
import type { MaterielInput } from "./types";

const { trackWrite } = vi.hoisted(() => ({ trackWrite: vi.fn(async (_: unknown) => {}) }));
vi.mock("../sync/trackWrite", () => ({ trackWrite }));

const host = withTestHost();

beforeEach(() => {
  trackWrite.mockClear();
});

/** The adapter's own connection, once the page's first load has migrated the file. */
async function sqlite() {
  await getDb();
  return host.sqlite();
}

const ballon: MaterielInput = {
  nom: "  Ballon sensoriel ",
  photo_path: "photos/ballon.jpg",
  themes: ["motricite_globale", "sensoriel"],
  categories: ["balles"],
  saisons: ["ete"],
  age_min_mois: 6,
  lieu: "les_deux",
  notes: "  à gonfler  ",
};

describe("materials on the real database", () => {
  it("creates a row with its conversions and reads it back", async () => {
    const id = await createMateriel(ballon);
    expect(await listMateriel()).toEqual([
      {
        id,
        nom: "Ballon sensoriel",
        photo_path: "photos/ballon.jpg",
        themes: ["motricite_globale", "sensoriel"],
        categories: ["balles"],
        saisons: ["ete"],
        age_min_mois: 6,
        lieu: "les_deux",
        notes: "à gonfler",
        est_disponible: true,
        date_creation: expect.stringMatching(/^\d{4}-\d\d-\d\dT.*Z$/),
        date_modification: null,
      },
    ]);
  });

  it("writes absent lists as empty lists and blank notes as null", async () => {
    await createMateriel({ nom: "Cubes", photo_path: null, themes: [], age_min_mois: null, lieu: null, notes: "   " });
    const row = host.sqlite().prepare("SELECT categories_json, saisons_json, notes FROM materiel").get();
    expect(row).toEqual({ categories_json: "[]", saisons_json: "[]", notes: null });
  });

  it("journals a creation with the input as passed, its id and instant", async () => {
    const id = await createMateriel(ballon);
    const [materiel] = await listMateriel();
    expect(trackWrite).toHaveBeenCalledExactlyOnceWith({
      tableName: "materiel",
      rowId: id,
      op: "insert",
      payload: { ...ballon, id, date_creation: materiel!.date_creation },
      rowUpdatedAt: materiel!.date_creation,
    });
  });

  it("replaces every field on update and journals it", async () => {
    const id = await createMateriel(ballon);
    const modifie: MaterielInput = { nom: "Balle", photo_path: null, themes: [], age_min_mois: null, lieu: null };
    await updateMateriel(id, modifie);
    const [materiel] = await listMateriel();
    expect(materiel).toMatchObject({ nom: "Balle", photo_path: null, themes: [], categories: [], saisons: [], lieu: null });
    expect(materiel!.date_modification).toMatch(/Z$/);
    expect(trackWrite).toHaveBeenLastCalledWith({
      tableName: "materiel",
      rowId: id,
      op: "update",
      payload: { id, ...modifie },
      rowUpdatedAt: materiel!.date_modification,
    });
  });

  it("deletes the row and journals it without a row time", async () => {
    const id = await createMateriel(ballon);
    await deleteMateriel(id);
    expect(await listMateriel()).toEqual([]);
    expect(trackWrite).toHaveBeenLastCalledWith({ tableName: "materiel", rowId: id, op: "delete", payload: { id } });
  });

  it("lists the newest first, the later row first within one instant", async () => {
    await createMateriel({ ...ballon, nom: "ancien" });
    const db = host.sqlite();
    const insert = db.prepare("INSERT INTO materiel (nom, date_creation) VALUES (?, ?)");
    insert.run("même instant 1", "2030-01-01T00:00:00.000Z");
    insert.run("même instant 2", "2030-01-01T00:00:00.000Z");
    insert.run("plus vieux", "2001-01-01T00:00:00.000Z");
    expect((await listMateriel()).map((m) => m.nom)).toEqual(["même instant 2", "même instant 1", "ancien", "plus vieux"]);
  });

  it.each([
    [null, []],
    ["", []],
    ["abc", []],
    ['{"a":1}', []],
    ['["x", 3]', ["x", 3]],
  ])("reads a list column holding %j as %j", async (text, list) => {
    (await sqlite()).prepare(
      "INSERT INTO materiel (nom, themes_json, categories_json, saisons_json, lieu, est_disponible, date_creation) VALUES ('x', ?, ?, ?, NULL, 0, 'now')",
    ).run(text, text, text);
    const [materiel] = await listMateriel();
    expect(materiel).toMatchObject({ themes: list, categories: list, saisons: list, lieu: null, est_disponible: false });
  });

  it("lets database errors reach the caller and journals nothing then", async () => {
    host.failNext("plugin:sql|execute", "disk I/O error", 1);
    await expect(createMateriel(ballon)).rejects.toThrow("disk I/O error");
    expect(trackWrite).not.toHaveBeenCalled();
  });

  it("keeps a saved row when the journal fails", async () => {
    trackWrite.mockRejectedValueOnce(new Error("journal"));
    vi.spyOn(console, "error").mockImplementation(() => {});
    const id = await createMateriel(ballon);
    expect((await listMateriel()).map((m) => m.id)).toEqual([id]);
  });
});
