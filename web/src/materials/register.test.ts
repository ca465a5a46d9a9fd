import { beforeEach, expect, it } from "vitest";
import { runBoot } from "../app/boot";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import "./register";
import { useCategoriesMaterielStore, useThemesMaterielStore } from "./stores";

beforeEach(() => {
  useThemesMaterielStore.setState({ themes: [], loaded: false });
  useCategoriesMaterielStore.setState({ tree: [], flat: [], loaded: false });
});

const host = withTestHost();

it("loads the themes and the categories during the boot", async () => {
  await runBoot();
  expect(useThemesMaterielStore.getState().themes).toHaveLength(9);
  expect(useCategoriesMaterielStore.getState().tree).toHaveLength(10);
  const selects = host.callsOf("plugin:sql|select").map((c) => String(c.args.query));
  const themes = selects.findIndex((q) => q.includes("FROM themes_materiel"));
  const categories = selects.findIndex((q) => q.includes("FROM categories_materiel"));
  expect(themes).toBeGreaterThanOrEqual(0);
  expect(categories).toBeGreaterThan(themes);
});

it.each([
  ["themes_materiel", useThemesMaterielStore, useCategoriesMaterielStore],
  ["categories_materiel", useCategoriesMaterielStore, useThemesMaterielStore],
] as const)("fails the boot with the error of %s when it cannot be read, the other read together", async (table, failed, other) => {
  await getDb();
  host.sqlite().exec(`DROP TABLE ${table}`);
  await expect(runBoot()).rejects.toThrow(`no such table: ${table}`);
  expect(failed.getState().loaded).toBe(false);
  expect(other.getState().loaded).toBe(true);
});
