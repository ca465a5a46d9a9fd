import { expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { isInNoveltyWindow } from "./nouveaute";
import { CATALOGUE_VERSION_KEY, seedCatalogueActivites } from "./seed";

const host = withTestHost({ openDb: true });

const count = (sql: string) => (host.sqlite().prepare(sql).get() as { n: number }).n;
const version = () => host.sqlite().prepare("SELECT value FROM settings WHERE key = ?").pluck().get(CATALOGUE_VERSION_KEY);

it("seeds a fresh database with the 181 activities, seasonal ones with their window", async () => {
  await seedCatalogueActivites();
  expect(count("SELECT count(*) AS n FROM activites WHERE est_personnel = 0")).toBe(181);
  expect(count("SELECT count(*) AS n FROM activites WHERE fete_id IS NOT NULL AND saison_debut IS NOT NULL")).toBe(50);
  expect(count("SELECT count(*) AS n FROM activites WHERE id LIKE 'ACTS%' AND fete_id IS NULL")).toBe(0);
  expect(count("SELECT count(DISTINCT date_creation) AS n FROM activites")).toBe(1);
  const act012 = host.sqlite().prepare("SELECT * FROM activites WHERE id = 'ACTS12'").get() as Record<string, unknown>;
  expect(act012).toMatchObject({ titre: "Peindre une vraie citrouille", saison_debut: "10-25", saison_fin: "10-31", fete_id: "citrouilles" });
  expect(JSON.parse(act012.themes_secondaires_json as string)).toEqual(["sensoriel", "motricite_fine"]);
  expect(version()).toBe("3");
});

it.each([[null], ["1"], ["2"]])("seeds when the version is %s, and leaves a seeded database alone", async (stored) => {
  if (stored) host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, stored);
  await seedCatalogueActivites();
  expect(count("SELECT count(*) AS n FROM activites")).toBe(181);
  host.sqlite().prepare("DELETE FROM activites WHERE id = 'ACT050'").run();
  await seedCatalogueActivites();
  expect(count("SELECT count(*) AS n FROM activites")).toBe(180);
});

it("corrects an older row's age range only where it still holds the old range, and keeps edited titles", async () => {
  const insert = host.sqlite().prepare(
    `INSERT INTO activites (id, titre, theme_principal, age_min_mois, age_max_mois, duree_min_min, duree_max_min, lieu, date_creation)
     VALUES (?, ?, 'langage', ?, ?, 5, 10, 'interieur', '2024-01-01')`,
  );
  insert.run("ACT019", "titre changé", 8, 36);
  insert.run("ACT020", "autre", 10, 40);
  host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, '2')").run(CATALOGUE_VERSION_KEY);
  await seedCatalogueActivites();
  const row = (id: string) => host.sqlite().prepare("SELECT titre, age_min_mois AS min, age_max_mois AS max FROM activites WHERE id = ?").get(id);
  expect(row("ACT019")).toEqual({ titre: "titre changé", min: 2, max: 36 });
  expect(row("ACT020")).toEqual({ titre: "autre", min: 10, max: 40 });
  expect(count("SELECT count(*) AS n FROM activites")).toBe(181);
});

it("leaves the version unwritten when a statement fails, so the next load runs again", async () => {
  host.sqlite().exec("CREATE TRIGGER casse BEFORE INSERT ON activites WHEN NEW.id = 'ACT100' BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
  await expect(seedCatalogueActivites()).rejects.toThrow(/disque plein/);
  expect(version()).toBeUndefined();
  expect(count("SELECT count(*) AS n FROM activites")).toBe(99);
  host.sqlite().exec("DROP TRIGGER casse");
  await seedCatalogueActivites();
  expect(count("SELECT count(*) AS n FROM activites")).toBe(181);
});

it("sends a new install's copy in one transaction, then the version", async () => {
  await seedCatalogueActivites();
  const lots = host.callsOf("plugin:sql|batch");
  expect(lots).toHaveLength(1);
  expect((lots[0]!.args.statements as unknown[]).length).toBe(181 + 10);
  expect(host.callsOf("plugin:sql|execute").map((c) => c.args.values)).toEqual([[CATALOGUE_VERSION_KEY, "3"]]);
});

it("two overlapping runs end as one", async () => {
  await Promise.all([seedCatalogueActivites(), seedCatalogueActivites()]);
  expect(count("SELECT count(*) AS n FROM activites")).toBe(181);
});

it.each([
  [null, "2026-03-01", false],
  ["pas une date", "2026-03-01", false],
  ["2026-1-05", "2026-01-06", false],
  ["2026-01-01", "2026-01-01", true],
  ["2026-01-01", "2026-03-01", true], // 59 days later
  ["2026-01-01", "2026-03-02", false], // the 60th day
  ["2026-03-01", "2026-04-29", true], // across the spring clock change: 59 days
  ["2026-03-01", "2026-04-30", false],
  ["2026-05-01", "2026-03-01", true], // a start in the future counts as inside
])("novelty window from %s on %s: %s", (depuis, today, expected) => {
  vi.useRealTimers();
  expect(isInNoveltyWindow(depuis, today)).toBe(expected);
});
