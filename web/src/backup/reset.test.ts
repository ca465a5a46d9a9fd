import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { getWizardState } from "../wizard/etat";
import { resetCategories, type ReinitCategoryId } from "./reset";

const host = withTestHost({ openDb: true });

// One row in a table, its required columns filled with plain values unless given.
function seed(table: string, given: Record<string, string | number | null> = {}) {
  const db = host.sqlite();
  const columns = db.prepare(`PRAGMA table_info(${table})`).all() as {
    name: string;
    type: string;
    notnull: number;
    dflt_value: unknown;
    pk: number;
  }[];
  const values: Record<string, string | number | null> = { ...given };
  for (const c of columns) {
    if (c.name in values || !c.notnull || c.dflt_value !== null || (c.pk && c.type === "INTEGER")) continue;
    values[c.name] = /INT/i.test(c.type) ? 1 : "x";
  }
  const names = Object.keys(values);
  if (names.length === 0) return void db.prepare(`INSERT INTO ${table} DEFAULT VALUES`).run();
  db.prepare(`INSERT INTO ${table} (${names.join(", ")}) VALUES (${names.map(() => "?").join(", ")})`).run(
    ...names.map((n) => values[n]),
  );
}

const PHOTO_ENFANT = "photos/11111111-1111-4111-8111-111111111111.jpg";
const PHOTO_MATERIEL = "photos/22222222-2222-4222-8222-222222222222.jpg";

function install() {
  const photos = join(host.dataDir, "photos");
  mkdirSync(photos, { recursive: true });
  for (const ref of [PHOTO_ENFANT, PHOTO_MATERIEL]) writeFileSync(join(host.dataDir, ref), "jpeg");
  // A path a row may hold that names no photo of ours: never deleted.
  writeFileSync(join(host.dataDir, "outside.jpg"), "keep");

  const db = host.sqlite();
  db.prepare("INSERT INTO settings (key, value) VALUES ('wizard_completed', 'true'), ('wizard_current_step', '7'), ('langue', 'fr')").run();
  seed("profil_am", { prenom: "Anne" });
  seed("profils_journee", { id: 1, nom: "standard" });
  seed("plages", { profil_id: 1 });
  seed("horaires");
  seed("rituels");
  seed("regles_planning");
  seed("preferences_themes", { actif: 1 });
  seed("enfants", { id: 1, prenom: "Léa", photo_path: PHOTO_ENFANT });
  seed("enfants", { id: 2, prenom: "Tom", photo_path: "photos/../outside.jpg" });
  seed("ratings", { enfant_id: 1, value: "LOVED" });
  seed("comptes_rendus_jour", { enfant_id: 1 });
  seed("photos_moment", { enfant_id: 1, photo_path: "photos/33333333-3333-4333-8333-333333333333.jpg" });
  seed("materiel", { id: 1, nom: "pinceaux", photo_path: PHOTO_MATERIEL });
  seed("activites", { id: "perso-1", est_personnel: 1 });
  seed("activite_materiel_mapping", { activite_id: "perso-1", materiel_id: 1 });
  seed("planning");
  seed("evaluations", { activite_id: "perso-1" });
}

const count = (table: string) => (host.sqlite().prepare(`SELECT COUNT(*) AS n FROM ${table}`).get() as { n: number }).n;

const PROFIL = ["profil_am", "horaires", "plages", "profils_journee", "rituels", "regles_planning", "preferences_themes"];
const ENFANTS = ["enfants", "ratings"];
const MATERIEL = ["materiel", "activite_materiel_mapping"];
// The only mapping row names the own activity: it goes with it.
const PLANNING = ["planning", "evaluations", "activite_materiel_mapping"];
const ALWAYS_KEPT = ["comptes_rendus_jour", "photos_moment", "themes_materiel", "categories_materiel"];

describe("resetCategories", () => {
  it.each<[string, ReinitCategoryId[], string[]]>([
    ["profil alone", ["profil"], PROFIL],
    ["enfants alone", ["enfants"], ENFANTS],
    ["materiel alone", ["materiel"], MATERIEL],
    ["planning alone", ["planning"], PLANNING],
    ["all four, in display order", ["profil", "enfants", "materiel", "planning"], [...PROFIL, ...ENFANTS, ...MATERIEL, ...PLANNING]],
  ])("%s erases its tables and nothing else", async (_name, ids, erased) => {
    install();
    const builtIn = count("activites") - 1;
    await resetCategories(ids);

    for (const table of [...PROFIL, ...ENFANTS, ...MATERIEL, ...PLANNING, ...ALWAYS_KEPT]) {
      if (erased.includes(table)) expect(count(table), table).toBe(0);
      else expect(count(table), table).toBeGreaterThan(0);
    }
    // The built-in catalogue stays; the own activity goes with planning.
    expect(count("activites")).toBe(ids.includes("planning") ? builtIn : builtIn + 1);
    expect(existsSync(join(host.dataDir, PHOTO_ENFANT))).toBe(!ids.includes("enfants"));
    expect(existsSync(join(host.dataDir, PHOTO_MATERIEL))).toBe(!ids.includes("materiel"));
    expect(existsSync(join(host.dataDir, "outside.jpg"))).toBe(true);
    // The wizard runs again at the next start only when the profile went.
    expect(await getWizardState()).toEqual(
      ids.includes("profil") ? { completed: false, currentStep: 1 } : { completed: true, currentStep: 7 },
    );
    const langue = host.sqlite().prepare("SELECT value FROM settings WHERE key = 'langue'").get();
    expect(langue).toEqual({ value: "fr" });
  });

  it("erases planning first and the profile last, and stops at the first failure", async () => {
    install();
    host.sqlite().exec("DROP TABLE preferences_themes");
    await expect(resetCategories(["profil", "planning"])).rejects.toThrow(/preferences_themes/);
    expect(count("planning")).toBe(0);
    expect(count("regles_planning")).toBe(0);
    expect(count("enfants")).toBe(2);
  });
});
