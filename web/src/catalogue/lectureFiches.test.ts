import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { LazyScreen } from "../app/lazyScreen";
import { createEnfant, type EnfantInput } from "../children/enfants";
import { closeDb, getDb } from "../data/db";
import { i18n } from "../i18n";
import { createMateriel } from "../materials/materiel";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { fichesPrelues, lireFiches } from "./lectureFiches";
import { seedCatalogueActivites } from "./seed";
import { activiteFixture, insererActivites } from "./testing";

// The catalogue's reading made ahead: handed to the page only while nothing can have changed it.

const host = withTestHost({ openDb: true });

beforeEach(async () => {
  resetSyncCaches();
  await i18n.changeLanguage("fr");
  insererActivites(host.sqlite(), [activiteFixture({ id: "ACT901", titre: "Pâte à sel" })]);
});

afterEach(() => i18n.changeLanguage("fr"));

const enfant: EnfantInput = {
  prenom: "Léa",
  nom: null,
  date_naissance: "2024-03-01",
  genre: "fille",
  photo_path: null,
  jours_presence: ["lundi"],
  demi_journees: {},
  heure_arrivee: null,
  heure_depart: null,
  allergies: null,
  preferences: null,
  a_eviter: null,
  langue_maison: null,
  parent1_nom: null,
  parent1_tel: null,
  parent1_email: null,
  parent2_nom: null,
  parent2_tel: null,
  parent2_email: null,
};

describe("the catalogue read ahead", () => {
  it("is handed over while nothing has been written since", async () => {
    const lue = await lireFiches();
    expect(lue.activites.map((a) => a.titre)).toEqual(["Pâte à sel"]);
    expect(fichesPrelues()).toBe(lue);
    expect(fichesPrelues()).toBe(lue);
  });

  it.each([
    ["a child added", () => createEnfant(enfant)],
    ["a material added", () => createMateriel({ nom: "Seau", photo_path: null, themes: [], age_min_mois: null, lieu: null })],
    ["a row written by any other module", async () => (await getDb()).execute("UPDATE activites SET titre = 'Pâte à modeler'")],
    ["the database closed (a restore may replace it)", () => closeDb()],
    ["another language chosen", () => i18n.changeLanguage("en")],
  ])("is dropped after %s", async (_cas, changer) => {
    await lireFiches();
    await changer();
    expect(fichesPrelues()).toBeNull();
    const relue = await lireFiches();
    expect(fichesPrelues()).toBe(relue);
  });

  it("is not kept when a write happens while it reads", async () => {
    const lecture = lireFiches();
    const ecriture = createEnfant(enfant);
    const [lue] = await Promise.all([lecture, ecriture]);
    expect(fichesPrelues()).toBeNull();
    expect(lue).toBeTruthy();
    expect((await lireFiches()).enfants.map((e) => e.prenom)).toEqual(["Léa"]);
  });

  it("keeps nothing from a failed reading", async () => {
    await lireFiches();
    host.failNext("plugin:sql|select_many", "disk I/O error");
    await expect(lireFiches()).rejects.toThrow("disk I/O error");
    expect(fichesPrelues()).toBeNull();
  });
});

describe("the catalogue read while the built-in catalogue is being copied in", () => {
  const titres = () => host.sqlite().prepare("SELECT titre FROM activites").pluck().all();

  it("waits for the copy and has every sheet", async () => {
    const copie = seedCatalogueActivites();
    const lue = await lireFiches();
    expect(lue.activites).toHaveLength(182);
    expect(lue.activites.map((a) => a.titre).sort()).toEqual(titres().sort());
    await copie;
    expect(fichesPrelues()).toBe(lue);
  });

  it("reads what there is once a copy has failed", async () => {
    host.sqlite().exec("CREATE TRIGGER casse BEFORE INSERT ON activites WHEN NEW.id = 'ACT050' BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    const copie = seedCatalogueActivites();
    const lue = await lireFiches();
    await expect(copie).rejects.toThrow(/disque plein/);
    expect(lue.activites).toHaveLength(titres().length);
  });
});

describe("the sheets screen", () => {
  // A fresh copy of the modules: a screen's code is loaded once per page.
  const ecranNeuf = async () => {
    vi.resetModules();
    await import("./register");
    const { screenFor } = await import("../app/registry");
    const { fichesPrelues } = await import("./lectureFiches");
    return { ecran: screenFor("fiches") as LazyScreen, prelues: fichesPrelues };
  };

  it("brings its first reading with its code, so that a first showing draws the cards at once", async () => {
    const { ecran, prelues } = await ecranNeuf();
    expect(prelues()).toBeNull();
    await ecran.load();
    expect(prelues()?.activites.map((a) => a.titre)).toEqual(["Pâte à sel"]);
  });

  it("still loads when that reading fails, the page then reading and telling it itself", async () => {
    const { ecran, prelues } = await ecranNeuf();
    host.failNext("plugin:sql|select_many", "disque illisible", 1);
    await expect(ecran.load()).resolves.toBeTypeOf("function");
    expect(prelues()).toBeNull();
  });
});
