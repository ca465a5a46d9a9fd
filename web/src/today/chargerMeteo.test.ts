import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { chargerMeteo, cleCacheMeteo, METEO_CACHE_DUREE_MS } from "./chargerMeteo";
import type { ServicesMeteo } from "./meteoServices";
import {
  demarrerServiceFactice,
  reponseAdresse,
  reponsePrevisions,
  type ServiceFactice,
} from "../test/servicesFactices";

let adresses: ServiceFactice;
let previsions: ServiceFactice;
let services: ServicesMeteo;

const SEMAINE = [
  { time: "2025-03-10", code: 3, max: 12.5, min: -2.5 },
  { time: "2025-03-11", code: 61, max: 7.5, min: -0.5 },
  { time: "2025-03-12" },
];

beforeAll(async () => {
  adresses = await demarrerServiceFactice();
  previsions = await demarrerServiceFactice();
  // A trailing slash in the deployment setting must not double the path's own.
  services = { addressSearch: `${adresses.base}/`, weatherForecast: previsions.base };
});

afterAll(async () => {
  await adresses.fermer();
  await previsions.fermer();
});

beforeEach(() => {
  window.localStorage.clear();
  adresses.requetes.length = 0;
  previsions.requetes.length = 0;
  adresses.repondre(reponseAdresse(4.85, 45.75, "12 Rue des Lilas 69003 Lyon"));
  previsions.repondre(reponsePrevisions({ temperature_2m: 12.5, weather_code: 3 }, SEMAINE));
});

afterEach(() => {
  vi.useRealTimers();
});

describe("a lookup", () => {
  it("asks both services with the exact queries and builds the bulletin", async () => {
    const resultat = await chargerMeteo(" 12 rue des Lilas, 69003 Lyon", services);
    expect(adresses.requetes).toEqual(["/search/?q=%2012%20rue%20des%20Lilas%2C%2069003%20Lyon&limit=1"]);
    expect(previsions.requetes).toEqual([
      "/v1/forecast?latitude=45.75&longitude=4.85&current=temperature_2m%2Cweather_code" +
        "&daily=weather_code%2Ctemperature_2m_max%2Ctemperature_2m_min&timezone=auto&forecast_days=7",
    ]);
    expect(resultat).toEqual({
      ok: true,
      bundle: {
        today: { condition: "favorable", icon: "cloud", label: "nuageux", temperatureC: 13 },
        daily: [
          { dateIso: "2025-03-10", condition: "favorable", icon: "cloud", label: "nuageux", tempMaxC: 13, tempMinC: -2 },
          { dateIso: "2025-03-11", condition: "pluie", icon: "cloud-rain", label: "pluie", tempMaxC: 8, tempMinC: 0 },
          // Missing code and temperatures count as 0.
          { dateIso: "2025-03-12", condition: "favorable", icon: "sun", label: "ensoleillé", tempMaxC: 0, tempMinC: 0 },
        ],
        resolvedLabel: "12 Rue des Lilas 69003 Lyon",
      },
    });
  });

  it.each([
    [{ temperature_2m: -0.5, weather_code: 99 }, { condition: "orage", temperatureC: 0 }],
    [{ temperature_2m: 7.5, weather_code: 48 }, { condition: "brouillard", temperatureC: 8 }],
    [{ temperature_2m: 4 }, { condition: "favorable", label: "couvert", temperatureC: 4 }],
    [{ weather_code: 71 }, { condition: "neige", temperatureC: null }],
  ])("reads the current weather %j", async (current, attendu) => {
    previsions.repondre(reponsePrevisions(current, SEMAINE));
    const resultat = await chargerMeteo("Lyon", services);
    expect(resultat.ok && resultat.bundle.today).toMatchObject(attendu);
  });
});

describe("short addresses", () => {
  it.each(["", "  ", "ab", " ab  "])("%j makes no request", async (adresse) => {
    expect(await chargerMeteo(adresse, services)).toEqual({ ok: false, reason: "no-address" });
    expect(adresses.requetes).toEqual([]);
  });

  it("looks up one of three characters", async () => {
    expect((await chargerMeteo(" Aix ", services)).ok).toBe(true);
    expect(adresses.requetes).toHaveLength(1);
  });
});

describe("the one-hour cache", () => {
  it("answers the same address, whatever its case and outer blanks, without a request", async () => {
    const premier = await chargerMeteo("Rue des Lilas, Lyon", services);
    const second = await chargerMeteo("  RUE DES LILAS, LYON ", services);
    expect(second).toEqual(premier);
    expect(adresses.requetes).toHaveLength(1);
    expect(previsions.requetes).toHaveLength(1);
    expect(JSON.parse(window.localStorage.getItem("grln_meteo_rue des lilas, lyon")!)).toMatchObject({
      data: { resolvedLabel: "12 Rue des Lilas 69003 Lyon" },
    });
  });

  it("shares one entry between addresses agreeing in their first 80 characters", async () => {
    const debut = "x".repeat(80);
    expect(cleCacheMeteo(`${debut}A`)).toBe(cleCacheMeteo(`  ${debut}b`));
    await chargerMeteo(`${debut} une fin`, services);
    await chargerMeteo(`${debut} une autre fin`, services);
    expect(adresses.requetes).toHaveLength(1);
  });

  it("trusts an entry exactly one hour old, not a millisecond older", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(1_700_000_000_000);
    await chargerMeteo("Lyon", services);
    vi.setSystemTime(1_700_000_000_000 + METEO_CACHE_DUREE_MS);
    await chargerMeteo("Lyon", services);
    expect(adresses.requetes).toHaveLength(1);
    vi.setSystemTime(1_700_000_000_000 + METEO_CACHE_DUREE_MS + 1);
    await chargerMeteo("Lyon", services);
    expect(adresses.requetes).toHaveLength(2);
    expect(previsions.requetes).toHaveLength(2);
  });

  it.each([
    ["unreadable JSON", "{pas du json"],
    ["an entry without time", JSON.stringify({ data: {} })],
    ["an entry without a bulletin", JSON.stringify({ at: Date.now(), data: { today: null } })],
  ])("goes to the services past %s", async (_cas, texte) => {
    window.localStorage.setItem(cleCacheMeteo("Lyon"), texte);
    expect((await chargerMeteo("Lyon", services)).ok).toBe(true);
    expect(adresses.requetes).toHaveLength(1);
  });

  it("still answers when the storage refuses to read or write", async () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("storage unavailable");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("quota exceeded");
    });
    expect((await chargerMeteo("Lyon", services)).ok).toBe(true);
  });
});

describe("failures", () => {
  it.each([
    ["a failure status", { status: 500, body: { message: "panne" } }],
    ["no feature", { body: { type: "FeatureCollection", features: [] } }],
    ["a feature without coordinates", { body: { features: [{ properties: { label: "?" } }] } }],
  ])("an address search answering %s gives geocode, without a forecast", async (_cas, reponse) => {
    adresses.repondre(reponse);
    expect(await chargerMeteo("Nulle Part", services)).toEqual({ ok: false, reason: "geocode" });
    expect(previsions.requetes).toEqual([]);
  });

  it.each([
    ["a failure status", { status: 503 }],
    ["unreadable JSON", { body: "<html>maintenance</html>" }],
    ["no daily part", { body: { current: { temperature_2m: 3, weather_code: 0 } } }],
    ["no current part", { body: { daily: { time: [] } } }],
  ])("a forecast answering %s gives network and is not cached", async (_cas, reponse) => {
    previsions.repondre(reponse);
    expect(await chargerMeteo("Lyon", services)).toEqual({ ok: false, reason: "network" });
    expect(window.localStorage.getItem(cleCacheMeteo("Lyon"))).toBeNull();
    previsions.repondre(reponsePrevisions({ temperature_2m: 1, weather_code: 0 }, SEMAINE));
    expect((await chargerMeteo("Lyon", services)).ok).toBe(true);
    expect(adresses.requetes).toHaveLength(2);
  });

  it("an unreadable address answer gives network", async () => {
    adresses.repondre({ body: "pas du json" });
    expect(await chargerMeteo("Lyon", services)).toEqual({ ok: false, reason: "network" });
  });

  it("a refused connection gives network", async () => {
    const ferme = await demarrerServiceFactice();
    await ferme.fermer();
    expect(await chargerMeteo("Lyon", { ...services, addressSearch: ferme.base })).toEqual({
      ok: false,
      reason: "network",
    });
    expect(await chargerMeteo("Lyon", { ...services, weatherForecast: ferme.base })).toEqual({
      ok: false,
      reason: "network",
    });
  });
});
