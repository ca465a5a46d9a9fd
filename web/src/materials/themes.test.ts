import { describe, expect, it } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import {
  countMaterielForTheme,
  createThemeMateriel,
  deleteThemeMateriel,
  listThemesMateriel,
  slugTheme,
  updateThemeMateriel,
} from "./themes";

const host = withTestHost();

const nouveau = (label: string, emoji = "💧") => createThemeMateriel({ label, color: "#336699", emoji });

describe("slugTheme", () => {
  it.each([
    ["Jeux d'eau", "jeux_d_eau"],
    ["Éveil", "eveil"],
    ["  Cœur & Âme  ", "c_ur_ame"],
    ["__Déjà--vu__", "deja_vu"],
    ["!!!", "theme"],
    ["🎈🎈", "theme"],
    ["", "theme"],
  ])("%s → %s", (label, slug) => {
    expect(slugTheme(label)).toBe(slug);
  });
});

describe("material themes on the real database", () => {
  it("lists the nine seeded themes in order, none of them personal", async () => {
    const themes = await listThemesMateriel();
    expect(themes.map((t) => t.id)).toEqual([
      "motricite_globale",
      "motricite_fine",
      "langage",
      "sensoriel",
      "jeu_symbolique",
      "creatif",
      "musical",
      "logique",
      "nature",
    ]);
    expect(themes[0]).toEqual({
      id: "motricite_globale",
      label: "motricité globale",
      color: "#7BAE7F",
      emoji: "🏃",
      ordre: 1,
      estPersonnel: false,
    });
    expect(themes.every((t) => !t.estPersonnel)).toBe(true);
  });

  it("names a new theme by its label, numbering repeats, and puts it last", async () => {
    expect(await nouveau(" Jeux d'eau ")).toEqual({
      id: "jeux_d_eau",
      label: "Jeux d'eau",
      color: "#336699",
      emoji: "💧",
      ordre: 10,
      estPersonnel: true,
    });
    expect((await nouveau("Jeux d'eau")).id).toBe("jeux_d_eau_2");
    expect((await nouveau("jeux D'EAU")).id).toBe("jeux_d_eau_3");
    expect((await nouveau("???")).id).toBe("theme");
    expect((await nouveau("🎈")).id).toBe("theme_2");
    const themes = await listThemesMateriel();
    expect(themes.slice(-5).map((t) => [t.id, t.ordre])).toEqual([
      ["jeux_d_eau", 10],
      ["jeux_d_eau_2", 11],
      ["jeux_d_eau_3", 12],
      ["theme", 13],
      ["theme_2", 14],
    ]);
  });

  it("gives order 1 to the first theme of an empty table", async () => {
    await getDb();
    host.sqlite().prepare("DELETE FROM themes_materiel").run();
    expect((await nouveau("Seul")).ordre).toBe(1);
  });

  it("stores a box for a blank emoji, on creation and on update", async () => {
    const theme = await nouveau("Eau", "   ");
    expect(theme.emoji).toBe("📦");
    await updateThemeMateriel(theme.id, { label: " Eau vive ", color: "#000000", emoji: "" });
    expect((await listThemesMateriel()).find((t) => t.id === theme.id)).toEqual({
      ...theme,
      label: "Eau vive",
      color: "#000000",
      emoji: "📦",
    });
  });

  it("keeps a seeded theme seeded when its label changes", async () => {
    await updateThemeMateriel("langage", { label: "Parole", color: "#111111", emoji: "🗣️" });
    expect((await listThemesMateriel()).find((t) => t.id === "langage")).toEqual({
      id: "langage",
      label: "Parole",
      color: "#111111",
      emoji: "🗣️",
      ordre: 3,
      estPersonnel: false,
    });
  });

  it("counts the materials naming a theme, skipping damaged lists, and keeps them after a delete", async () => {
    await getDb();
    const insert = host.sqlite().prepare("INSERT INTO materiel (nom, themes_json, date_creation) VALUES ('m', ?, 'now')");
    for (const themes of ['["nature","creatif"]', '["nature"]', '["natures"]', "abc", null, '["nature"]']) insert.run(themes);
    expect(await countMaterielForTheme("nature")).toBe(3);
    await deleteThemeMateriel("nature");
    expect((await listThemesMateriel()).some((t) => t.id === "nature")).toBe(false);
    expect(await countMaterielForTheme("nature")).toBe(3);
  });
});
