import { afterEach, describe, expect, it, vi } from "vitest";
import { CATALOGUE_VERSION, CATALOGUE_VERSION_KEY } from "../catalogue/seed";
import { i18n } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { commencerLectureDuJour, lireDonneesDuJour, prendreLectureDuJour } from "./lectureDuJour";

const host = withTestHost({ openDb: true });

const activitesLues = () => host.callsOf("plugin:sql|select").filter((c) => String(c.args.query).includes("FROM activites")).length;
const insertionsCatalogue = () =>
  host.callsOf("plugin:sql|execute").filter((c) => String(c.args.query).includes("INTO activites")).length;

afterEach(async () => {
  prendreLectureDuJour("");
  await i18n.changeLanguage("fr");
});

describe("the day's data", () => {
  it.each([
    ["stored", CATALOGUE_VERSION, 0, 1],
    ["an older one", "2", 181, 2],
    ["missing", null, 181, 2],
  ])("with the catalogue's version %s, copies the catalogue in only when needed, and reads it after", async (_, stored, insertions, lectures) => {
    if (stored) host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, stored);
    const lues = await lireDonneesDuJour();
    expect(insertionsCatalogue()).toBe(insertions);
    expect(activitesLues()).toBe(lectures);
    // The catalogue as stored once the day is read: the built-in one, or none when it was said to be there.
    expect(lues.catalogue).toHaveLength(stored === CATALOGUE_VERSION ? 0 : 181);
    expect(lues.profilId).toBeNull();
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
    expect((await lecture!.donnees).catalogue).toHaveLength(181);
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
