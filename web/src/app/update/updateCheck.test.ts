import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { getSettings, setSettings } from "../../data/settings";
import { withTestHost } from "../../test/withTestHost";
import { demarrerServiceFactice, type ServiceFactice } from "../../test/servicesFactices";
import {
  checkForUpdate,
  checkForUpdateAtStartup,
  isNewerVersion,
  skipUpdateVersion,
  UPDATE_SKIPPED_KEY,
  type SiteMaker,
} from "./updateCheck";

const host = withTestHost({ openDb: true });

let feed: ServiceFactice;
let site: SiteMaker;

beforeAll(async () => {
  feed = await demarrerServiceFactice();
  site = { makerSite: `${feed.base}/` };
});
afterAll(() => feed.fermer());
beforeEach(() => {
  feed.requetes.length = 0;
  vi.spyOn(console, "info").mockImplementation(() => {});
});

describe("isNewerVersion", () => {
  it.each([
    ["2.1.10", "2.1.9", true],
    ["2.2", "2.1.10", true],
    ["2.1", "2.1.0", false],
    ["2.1.0", "2.1", false],
    ["3.0.0-beta", "2.1.10", true],
    ["2.1.10a", "2.1.9", true],
    ["beta", "0.0.1", false],
    ["2.1.10", "2.1.10", false],
    ["2.1.9", "2.1.10", false],
    ["10.0", "9.99.99", true],
  ])("%s against %s is %s", (candidate, current, attendu) => {
    expect(isNewerVersion(candidate, current)).toBe(attendu);
  });
});

const DOWNLOAD_PAGE = () => `${feed.base}/telecharger`;

describe("checkForUpdate", () => {
  it.each<[string, unknown, unknown]>([
    ["a newer version with notes", { version: " 2.2.0 ", url: "https://example.org/g.deb", notes: " du neuf " }, { version: "2.2.0", downloadUrl: "https://example.org/g.deb", notes: "du neuf" }],
    ["a blank url", { version: "2.2.0", url: "  ", notes: "   " }, { version: "2.2.0", downloadUrl: "DOWNLOAD" }],
    ["no url, null notes", { version: "2.2.0", notes: null }, { version: "2.2.0", downloadUrl: "DOWNLOAD" }],
    ["an http url", { version: "2.2.0", url: "http://example.org/g.deb" }, { version: "2.2.0", downloadUrl: "DOWNLOAD" }],
    ["a script url", { version: "2.2.0", url: "javascript:alert(1)" }, { version: "2.2.0", downloadUrl: "DOWNLOAD" }],
    ["a url that is no text", { version: "2.2.0", url: 12 }, { version: "2.2.0", downloadUrl: "DOWNLOAD" }],
    ["the same version", { version: "2.1.10" }, null],
    ["an older version", { version: "2.1.9" }, null],
    ["a blank version", { version: "  " }, null],
    ["no version", {}, null],
  ])("%s", async (_cas, corps, attendu) => {
    feed.repondre({ body: corps });
    const resultat = await checkForUpdate(site);
    const update = attendu === null ? null : { ...(attendu as { downloadUrl: string }) };
    if (update && update.downloadUrl === "DOWNLOAD") update.downloadUrl = DOWNLOAD_PAGE();
    expect(resultat).toEqual({ ok: true, update });
    expect(feed.requetes).toEqual(["/version.json"]);
  });

  it.each<[string, Parameters<ServiceFactice["repondre"]>[0]]>([
    ["a failure status", { status: 500, body: { version: "9.0" } }],
    ["a body that is not JSON", { body: "<html>maintenance</html>" }],
    ["a version that is a number", { body: { version: 3 } }],
    ["notes that are a list", { body: { version: "3.0", notes: ["a"] } }],
    ["a JSON that is not an object", { body: "null" }],
  ])("fails calmly on %s", async (_cas, reponse) => {
    feed.repondre(reponse);
    const resultat = await checkForUpdate(site);
    expect(resultat.ok).toBe(false);
    expect(console.info).toHaveBeenCalledWith("[update-check] ignoré :", expect.anything());
  });

  it("fails calmly when the site cannot be reached", async () => {
    const ferme = await demarrerServiceFactice();
    await ferme.fermer();
    expect((await checkForUpdate({ makerSite: ferme.base })).ok).toBe(false);
  });
});

describe("checkForUpdateAtStartup", () => {
  it("does not offer a skipped version again, but offers the next one", async () => {
    feed.repondre({ body: { version: "2.2.0" } });
    expect(await checkForUpdateAtStartup(site)).toMatchObject({ version: "2.2.0" });
    await skipUpdateVersion("2.2.0");
    expect(await getSettings(UPDATE_SKIPPED_KEY)).toBe("2.2.0");
    expect(await checkForUpdateAtStartup(site)).toBeNull();
    // The manual check still reports it.
    expect(await checkForUpdate(site)).toMatchObject({ ok: true, update: { version: "2.2.0" } });
    feed.repondre({ body: { version: "2.3.0" } });
    expect(await checkForUpdateAtStartup(site)).toMatchObject({ version: "2.3.0" });
  });

  it("answers nothing on a failure, and the update when the skipped version cannot be read", async () => {
    feed.repondre({ status: 503 });
    expect(await checkForUpdateAtStartup(site)).toBeNull();
    feed.repondre({ body: { version: "2.2.0" } });
    await setSettings(UPDATE_SKIPPED_KEY, "2.2.0");
    host.sqlite().exec("DROP TABLE settings");
    expect(await checkForUpdateAtStartup(site)).toMatchObject({ version: "2.2.0" });
    expect(console.info).toHaveBeenCalledWith("[update-check] lecture du réglage « version écartée » ignorée :", expect.anything());
  });
});
