import { afterEach, describe, expect, it, vi } from "vitest";
import { CATALOGUE_VERSION, CATALOGUE_VERSION_KEY } from "../catalogue/seed";
import { i18n } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import {
  commencerLectureDuJour,
  lectureApresBoot,
  lireAvantBoot,
  lireDonneesDuJour,
  prendreLectureDuJour,
} from "./lectureDuJour";

const host = withTestHost({ openDb: true });

/** Readings of the day's data (the children are one of its reads). */
const joursLus = () => host.readsFrom("enfants");
const activitesLues = () => host.readsFrom("activites");
// Sent one by one or in one transaction.
const insertionsCatalogue = () =>
  [
    ...host.callsOf("plugin:sql|execute").map((c) => c.args),
    ...host.callsOf("plugin:sql|batch").flatMap((c) => c.args.statements as { query: string }[]),
  ].filter((s) => String(s.query).includes("INTO activites")).length;

afterEach(async () => {
  prendreLectureDuJour("");
  lectureApresBoot(false);
  window.history.replaceState(null, "", "/");
  await i18n.changeLanguage("fr");
});

describe("the day's data", () => {
  it.each([
    ["stored", CATALOGUE_VERSION, 0, 1],
    ["an older one", "2", 181, 2],
    ["missing", null, 181, 2],
  ])("with the catalogue's version %s, copies the catalogue in only when needed, and reads it after", async (_, stored, insertions, lectures) => {
    if (stored) host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, stored);
    const donnees = await lireDonneesDuJour();
    expect(insertionsCatalogue()).toBe(insertions);
    expect(joursLus()).toBe(lectures);
    expect(donnees.profilId).toBeNull();
    // The catalogue is not among the day's reads: read once when first asked for, as stored once
    // the day is read (the built-in one, or none when it was said to be there).
    const lusAvant = activitesLues();
    const [catalogue, encore] = await Promise.all([donnees.catalogue(), donnees.catalogue()]);
    expect(catalogue).toHaveLength(stored === CATALOGUE_VERSION ? 0 : 181);
    expect(encore).toBe(catalogue);
    expect(activitesLues()).toBe(lusAvant + 1);
  });

  it("fails with the database's error", async () => {
    host.sqlite().exec("DROP TABLE enfants");
    await expect(lireDonneesDuJour()).rejects.toThrow("no such table: enfants");
  });
});

describe("the reading begun at start", () => {
  const jour = new Date(2026, 11, 17, 8, 30);

  it("is handed to the screen once, for the same day", async () => {
    commencerLectureDuJour(jour);
    expect(prendreLectureDuJour("2026-12-18")).toBeNull();
    commencerLectureDuJour(jour);
    const lecture = prendreLectureDuJour("2026-12-17");
    expect(lecture).not.toBeNull();
    expect(prendreLectureDuJour("2026-12-17")).toBeNull();
    expect(await (await lecture!.donnees).catalogue()).toHaveLength(181);
    expect(await lecture!.plan).toEqual({ plan: null });
  });

  it("is left when the language changed meanwhile", async () => {
    commencerLectureDuJour(jour);
    await i18n.changeLanguage("en");
    expect(prendreLectureDuJour("2026-12-17")).toBeNull();
  });

  it("keeps a failure for the screen, without an unhandled rejection meanwhile", async () => {
    const nonTraitee = vi.fn();
    process.on("unhandledRejection", nonTraitee);
    host.sqlite().exec("DROP TABLE enfants");
    commencerLectureDuJour(jour);
    await new Promise((r) => setTimeout(r, 50));
    process.off("unhandledRejection", nonTraitee);
    expect(nonTraitee).not.toHaveBeenCalled();
    await expect(prendreLectureDuJour("2026-12-17")!.donnees).rejects.toThrow("no such table: enfants");
  });
});

describe("the reads begun before the boot", () => {
  const jour = new Date(2026, 11, 17, 8, 30);
  const versionStockee = () =>
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, CATALOGUE_VERSION);
  const profilParDefaut = () =>
    Number(host.sqlite().prepare("INSERT INTO profils_journee (nom, is_default) VALUES ('semaine', 1)").run().lastInsertRowid);
  const apresLesLectures = () => new Promise((r) => setTimeout(r, 30));

  it.each([
    ["at /", "/", 1],
    ["another screen first", "/enfants", 0],
  ])("begin only when the page opens at the today screen: %s", async (_, chemin, lectures) => {
    window.history.replaceState(null, "", chemin);
    lireAvantBoot(jour);
    await apresLesLectures();
    expect(joursLus()).toBe(lectures);
  });

  it("are handed to the screen at the boot's end without reading again, and write nothing before it", async () => {
    versionStockee();
    const profil = profilParDefaut();
    lireAvantBoot(jour);
    await apresLesLectures();
    lectureApresBoot(true, jour);
    const lecture = prendreLectureDuJour("2026-12-17")!;
    // Ended before the boot's end: there for the screen's first frame at once.
    expect(lecture.lue?.donnees.profilId).toBe(profil);
    expect((await lecture.donnees).profilId).toBe(profil);
    expect(await lecture.plan).toEqual({ plan: null });
    expect(joursLus()).toBe(1);
    // The catalogue is not among the reads the boot waits behind.
    expect(activitesLues()).toBe(0);
    expect(host.callsOf("plugin:sql|execute")).toHaveLength(0);
    expect(host.callsOf("plugin:sql|batch")).toHaveLength(0);
  });

  it.each([
    ["the catalogue is copied in after the boot, then read again", false, true, 181],
    ["a default day profile made by the boot is read again", true, false, 0],
  ])("are read again where the boot may have changed them: %s", async (_, versionAJour, profilAvant, insertions) => {
    if (versionAJour) versionStockee();
    if (profilAvant) profilParDefaut();
    lireAvantBoot(jour);
    await apresLesLectures();
    expect(insertionsCatalogue()).toBe(0);
    // The boot's own step makes the default profile when there was none.
    const profil = profilAvant ? null : profilParDefaut();
    lectureApresBoot(true, jour);
    const donnees = await prendreLectureDuJour("2026-12-17")!.donnees;
    expect(insertionsCatalogue()).toBe(insertions);
    expect(joursLus()).toBe(2);
    if (profil !== null) expect(donnees.profilId).toBe(profil);
    expect(await donnees.catalogue()).toHaveLength(insertions);
  });

  it("are left when the wizard is not done", async () => {
    lireAvantBoot(jour);
    lectureApresBoot(false, jour);
    expect(prendreLectureDuJour("2026-12-17")).toBeNull();
    // Its reads end here, not in the next test's count.
    await apresLesLectures();
  });

  it("are left for a fresh reading when the language changed before the boot's end", async () => {
    versionStockee();
    lireAvantBoot(jour);
    await apresLesLectures();
    await i18n.changeLanguage("en");
    lectureApresBoot(true, jour);
    await prendreLectureDuJour("2026-12-17")!.donnees;
    expect(joursLus()).toBe(2);
  });
});
