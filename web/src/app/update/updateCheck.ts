import { getSettings, setSettings } from "../../data/settings";
import { APP_VERSION } from "../../ui/version";

// The update check: the maker's feed compared with this release. The program never updates
// itself; it only points the user at the download page. Loaded on first use.

export const UPDATE_SKIPPED_KEY = "update.skipped_version";

export interface Update {
  version: string;
  downloadUrl: string;
  notes?: string;
}

export interface SiteMaker {
  /** Base address of the maker's web site (scheme, host, optional port). */
  makerSite: string;
}

declare const __GRELUNE_DEPLOYMENT__: Readonly<Record<string, string>> | undefined;

/** The deployment's address of the maker's site (none in a page built without it). */
export function siteMaker(): SiteMaker {
  const deployment: Readonly<Record<string, string>> =
    typeof __GRELUNE_DEPLOYMENT__ === "undefined" ? {} : __GRELUNE_DEPLOYMENT__;
  return { makerSite: deployment.makerSite ?? "" };
}

const base = (site: SiteMaker) => site.makerSite.replace(/\/+$/, "");
export const feedUrl = (site: SiteMaker) => `${base(site)}/version.json`;
export const downloadPageUrl = (site: SiteMaker) => `${base(site)}/telecharger`;

/** A dotted part read as its leading decimal digits ("10a" is 10, "beta" is 0). */
const partie = (texte: string) => {
  const chiffres = /^\d+/.exec(texte);
  return chiffres ? Number(chiffres[0]) : 0;
};

/** True when the candidate is newer than the current version, part by part from the left. */
export function isNewerVersion(candidate: string, current: string): boolean {
  const a = candidate.split(".").map(partie);
  const b = current.split(".").map(partie);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const x = a[i] ?? 0;
    const y = b[i] ?? 0;
    if (x !== y) return x > y;
  }
  return false;
}

const texteOuAbsent = (v: unknown): v is string | undefined | null => v === undefined || v === null || typeof v === "string";

/** Only a secure address is handed to the browser; anything else sends the user to the download page. */
function adresseDeTelechargement(url: unknown, site: SiteMaker): string {
  if (typeof url !== "string" || url.trim() === "") return downloadPageUrl(site);
  try {
    const adresse = new URL(url.trim());
    if (adresse.protocol === "https:") return adresse.href;
  } catch {
    // an unreadable address counts as none
  }
  return downloadPageUrl(site);
}

export type UpdateCheck = { ok: true; update: Update | null } | { ok: false; error: unknown };

/** Fetches the feed: an update, nothing (up to date), or a failure, logged and reported. */
export async function checkForUpdate(site: SiteMaker = siteMaker()): Promise<UpdateCheck> {
  try {
    const reponse = await fetch(feedUrl(site), { cache: "no-store" });
    if (!reponse.ok) throw new Error(`update feed answered ${reponse.status}`);
    const feed: unknown = await reponse.json();
    if (typeof feed !== "object" || feed === null) throw new Error("update feed is not an object");
    const { version, url, notes } = feed as Record<string, unknown>;
    if (!texteOuAbsent(version) || !texteOuAbsent(notes)) throw new Error("update feed has a malformed version or notes");
    const v = (version ?? "").trim();
    if (v === "" || !isNewerVersion(v, APP_VERSION)) return { ok: true, update: null };
    const n = (notes ?? "").trim();
    return { ok: true, update: { version: v, downloadUrl: adresseDeTelechargement(url, site), ...(n ? { notes: n } : {}) } };
  } catch (error) {
    console.info("[update-check] ignoré :", error);
    return { ok: false, error };
  }
}

/** The start-up check: silent, and quiet about a version the user chose to skip. */
export async function checkForUpdateAtStartup(site: SiteMaker = siteMaker()): Promise<Update | null> {
  const resultat = await checkForUpdate(site);
  if (!resultat.ok || !resultat.update) return null;
  try {
    if ((await getSettings(UPDATE_SKIPPED_KEY)) === resultat.update.version) return null;
  } catch (error) {
    console.info("[update-check] lecture du réglage « version écartée » ignorée :", error);
  }
  return resultat.update;
}

export async function skipUpdateVersion(version: string): Promise<void> {
  await setSettings(UPDATE_SKIPPED_KEY, version);
}

/** Opens the address in the system browser; false, logged, when that fails. */
export async function openDownloadPage(adresse: string): Promise<boolean> {
  try {
    const { invoke } = await import("../bridge");
    await invoke("plugin:opener|open_url", { url: adresse });
    return true;
  } catch (error) {
    console.warn("[update-check] ouverture du lien échouée :", error);
    return false;
  }
}
