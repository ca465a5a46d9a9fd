import {
  arrondiDegres,
  decrireCodeMeteo,
  type BulletinMeteo,
  type MeteoJournaliere,
  type ResultatMeteo,
} from "./meteo";
import { chargerPrevisions, geocoderAdresse, servicesMeteo, type ServicesMeteo } from "./meteoServices";

// The weather of the work address: address search, then forecast, kept one hour per address in
// local storage. Nothing here ever rejects: the callers show the placeholder on any failure.

export const METEO_CACHE_PREFIX = "grln_meteo_";
export const METEO_CACHE_DUREE_MS = 3_600_000;

/** Addresses differing only in case, outer blanks or after their 80th character share an entry. */
export function cleCacheMeteo(adresse: string): string {
  return METEO_CACHE_PREFIX + adresse.trim().toLowerCase().slice(0, 80);
}

const estObjet = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null;

function lireCache(cle: string, maintenant: number): BulletinMeteo | null {
  try {
    const texte = window.localStorage.getItem(cle);
    if (texte === null) return null;
    const entree: unknown = JSON.parse(texte);
    if (!estObjet(entree) || typeof entree.at !== "number") return null;
    const data = entree.data;
    // An entry that would break the screen counts as no entry.
    if (!estObjet(data) || !estObjet(data.today) || !Array.isArray(data.daily)) return null;
    return maintenant - entree.at <= METEO_CACHE_DUREE_MS ? (data as unknown as BulletinMeteo) : null;
  } catch {
    return null;
  }
}

function ecrireCache(cle: string, bulletin: BulletinMeteo, maintenant: number): void {
  try {
    window.localStorage.setItem(cle, JSON.stringify({ at: maintenant, data: bulletin }));
  } catch {
    // A full or missing storage only costs the next lookup.
  }
}

const nombreA = (liste: unknown, i: number): number | undefined => {
  const v = Array.isArray(liste) ? liste[i] : undefined;
  return typeof v === "number" && Number.isFinite(v) ? v : undefined;
};

/** The bulletin of a forecast answer, or null when it lacks `current` or `daily`. */
export function bulletinDePrevisions(reponse: unknown, resolvedLabel: string): BulletinMeteo | null {
  if (!estObjet(reponse) || !estObjet(reponse.current) || !estObjet(reponse.daily)) return null;
  const { current, daily } = reponse;
  const code = typeof current.weather_code === "number" ? current.weather_code : undefined;
  const temperature = current.temperature_2m;
  const jours: MeteoJournaliere[] = (Array.isArray(daily.time) ? daily.time : []).map((dateIso: unknown, i: number) => ({
    dateIso: String(dateIso),
    ...decrireCodeMeteo(nombreA(daily.weather_code, i) ?? 0),
    tempMaxC: arrondiDegres(nombreA(daily.temperature_2m_max, i) ?? 0),
    tempMinC: arrondiDegres(nombreA(daily.temperature_2m_min, i) ?? 0),
  }));
  return {
    today: {
      ...decrireCodeMeteo(code),
      // No number would show as "NaN°c"; without one the chip shows the label alone.
      temperatureC: typeof temperature === "number" && Number.isFinite(temperature) ? arrondiDegres(temperature) : null,
    },
    daily: jours,
    resolvedLabel,
  };
}

/** An address too short to look up: the weather is unavailable for want of one, known at once. */
export function adresseSansMeteo(adresse: string): boolean {
  return typeof adresse !== "string" || adresse.trim().length < 3;
}

export async function chargerMeteo(
  adresse: string,
  services: ServicesMeteo = servicesMeteo(),
): Promise<ResultatMeteo> {
  if (adresseSansMeteo(adresse)) return { ok: false, reason: "no-address" };
  const cle = cleCacheMeteo(adresse);
  const enCache = lireCache(cle, Date.now());
  if (enCache) return { ok: true, bundle: enCache };

  let lieu;
  try {
    lieu = await geocoderAdresse(adresse, services.addressSearch);
  } catch {
    return { ok: false, reason: "network" };
  }
  if (!lieu) return { ok: false, reason: "geocode" };

  let bulletin: BulletinMeteo | null;
  try {
    bulletin = bulletinDePrevisions(await chargerPrevisions(lieu.lat, lieu.lon, services.weatherForecast), lieu.label);
  } catch {
    return { ok: false, reason: "network" };
  }
  if (!bulletin) return { ok: false, reason: "network" };
  ecrireCache(cle, bulletin, Date.now());
  return { ok: true, bundle: bulletin };
}
