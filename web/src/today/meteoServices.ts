// The two public services behind the weather: the national address search and the forecast.
// Their base addresses are deployment settings, fixed at build time from the same file that
// gives the host its content security policy.

declare const __GRELUNE_DEPLOYMENT__: Readonly<Record<string, string>> | undefined;

export interface ServicesMeteo {
  /** Base address (scheme, host, optional port) of the address search service. */
  addressSearch: string;
  /** Base address of the forecast service. */
  weatherForecast: string;
}

/** The deployment's addresses (none when the page was built without them, as in unit tests). */
export function servicesMeteo(): ServicesMeteo {
  const deployment: Readonly<Record<string, string>> =
    typeof __GRELUNE_DEPLOYMENT__ === "undefined" ? {} : __GRELUNE_DEPLOYMENT__;
  return { addressSearch: deployment.addressSearch ?? "", weatherForecast: deployment.weatherForecast ?? "" };
}

const sansBarreFinale = (base: string) => base.replace(/\/+$/, "");

export interface AdresseTrouvee {
  lat: number;
  lon: number;
  label: string;
}

/** The answer of a success status, else nothing; a failed request or unreadable JSON throws. */
async function lireJson(url: string): Promise<unknown> {
  const reponse = await fetch(url);
  if (!reponse.ok) return null;
  return reponse.json();
}

const estObjet = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null;

/** The first match of the address, or nothing when the service knows no such place. */
export async function geocoderAdresse(adresse: string, base: string): Promise<AdresseTrouvee | null> {
  const url = `${sansBarreFinale(base)}/search/?q=${encodeURIComponent(adresse)}&limit=1`;
  const reponse = await lireJson(url);
  const premier = estObjet(reponse) && Array.isArray(reponse.features) ? reponse.features[0] : undefined;
  if (!estObjet(premier)) return null;
  const coordonnees = estObjet(premier.geometry) ? premier.geometry.coordinates : undefined;
  const [lon, lat] = Array.isArray(coordonnees) ? coordonnees : [];
  // A feature without usable coordinates is as good as no feature.
  if (typeof lon !== "number" || typeof lat !== "number" || !Number.isFinite(lon) || !Number.isFinite(lat)) return null;
  const label = estObjet(premier.properties) && typeof premier.properties.label === "string" ? premier.properties.label : "";
  return { lat, lon, label };
}

/** Current weather and seven days at the coordinates; nothing on a failure status. */
export async function chargerPrevisions(lat: number, lon: number, base: string): Promise<unknown> {
  const query = new URLSearchParams([
    ["latitude", String(lat)],
    ["longitude", String(lon)],
    ["current", "temperature_2m,weather_code"],
    ["daily", "weather_code,temperature_2m_max,temperature_2m_min"],
    ["timezone", "auto"],
    ["forecast_days", "7"],
  ]);
  return lireJson(`${sansBarreFinale(base)}/v1/forecast?${query.toString()}`);
}
