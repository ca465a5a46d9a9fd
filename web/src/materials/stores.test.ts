import { beforeEach, describe, expect, it } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { loadCategoriesTree } from "./categories";
import { useCategoriesMaterielStore, useThemesMaterielStore } from "./stores";

const host = withTestHost();

beforeEach(() => {
  useThemesMaterielStore.setState({ themes: [], loaded: false });
  useCategoriesMaterielStore.setState({ tree: [], flat: [], loaded: false });
});

async function sqlite() {
  await getDb();
  return host.sqlite();
}

describe("loadCategoriesTree", () => {
  it("gives the seeded ten families with their 71 categories, each family in order", async () => {
    const tree = await loadCategoriesTree();
    expect(tree.map((g) => g.famille.id)).toEqual([
      "fam_motricite_globale",
      "fam_motricite_fine",
      "fam_sensoriel",
      "fam_vie_pratique",
      "fam_langage",
      "fam_math_logique",
      "fam_creatif",
      "fam_musical",
      "fam_jeu_symbolique",
      "fam_nature",
    ]);
    expect(tree.flatMap((g) => g.categories)).toHaveLength(71);
    for (const { famille, categories } of tree) {
      expect(famille).toMatchObject({ estFamille: true, parentId: null });
      expect(categories.every((c) => c.parentId === famille.id && !c.estFamille)).toBe(true);
      const ordres = categories.map((c) => c.ordre);
      expect(ordres).toEqual([...ordres].sort((a, b) => a - b));
    }
  });

  it("sorts ties by label as French sorts, drops orphans and keeps an empty family", async () => {
    const db = await sqlite();
    const insert = db.prepare(
      "INSERT INTO categories_materiel (id, parent_id, est_famille, label, emoji, ordre, date_creation) VALUES (?, ?, ?, ?, '📦', ?, 'now')",
    );
    insert.run("fam_vide", null, 1, "vide", 99);
    insert.run("z_fam", null, 1, "zeta", 100);
    insert.run("c_b", "z_fam", 0, "Écorces", 1);
    insert.run("c_a", "z_fam", 0, "fleurs", 1);
    insert.run("c_c", "z_fam", 0, "abeilles", 2);
    insert.run("c_0", "z_fam", 0, "zinc", 0);
    insert.run("orphelin", null, 0, "sans parent", 1);
    insert.run("sous_categorie", "c_a", 0, "sous une catégorie", 1);
    const tree = await loadCategoriesTree();
    expect(tree.slice(-2).map((g) => [g.famille.id, g.categories.map((c) => c.id)])).toEqual([
      ["fam_vide", []],
      ["z_fam", ["c_0", "c_b", "c_a", "c_c"]],
    ]);
    const ids = tree.flatMap((g) => [g.famille.id, ...g.categories.map((c) => c.id)]);
    expect(ids).not.toContain("orphelin");
    expect(ids).not.toContain("sous_categorie");
  });
});

describe("useThemesMaterielStore", () => {
  it("loads the themes and finds them by id", async () => {
    await useThemesMaterielStore.getState().refresh();
    const { themes, loaded, getById } = useThemesMaterielStore.getState();
    expect(loaded).toBe(true);
    expect(themes).toHaveLength(9);
    expect(getById("musical")?.emoji).toBe("🎵");
    expect(getById("")).toBeUndefined();
    expect(getById(undefined)).toBeUndefined();
    expect(getById("inconnu")).toBeUndefined();
  });

  it("keeps its previous state when a refresh fails", async () => {
    await useThemesMaterielStore.getState().refresh();
    host.failNext("plugin:sql|select", "database is locked", 1);
    await expect(useThemesMaterielStore.getState().refresh()).rejects.toThrow("database is locked");
    expect(useThemesMaterielStore.getState().loaded).toBe(true);
    expect(useThemesMaterielStore.getState().themes).toHaveLength(9);
  });
});

describe("useCategoriesMaterielStore", () => {
  it("flattens the leaves in tree order and finds categories and families", async () => {
    await useCategoriesMaterielStore.getState().refresh();
    const { tree, flat, loaded, getById, getFamilleOf } = useCategoriesMaterielStore.getState();
    expect(loaded).toBe(true);
    expect(flat).toEqual(tree.flatMap((g) => g.categories));
    expect(getById("triangle_pikler")?.label).toBe("triangle de Pikler / arches d'escalade");
    expect(getById("fam_creatif")).toMatchObject({ id: "fam_creatif", estFamille: true });
    expect(getFamilleOf("triangle_pikler")?.id).toBe("fam_motricite_globale");
    expect(getFamilleOf("fam_creatif")).toBeUndefined();
    expect(getFamilleOf("inconnu")).toBeUndefined();
    expect(getById("")).toBeUndefined();
    expect(getFamilleOf("")).toBeUndefined();
  });

  it("stays unloaded when its first refresh fails", async () => {
    await getDb();
    host.failNext("plugin:sql|select", "no such table", 1);
    await expect(useCategoriesMaterielStore.getState().refresh()).rejects.toThrow();
    expect(useCategoriesMaterielStore.getState()).toMatchObject({ loaded: false, tree: [], flat: [] });
  });
});
