import { isDesktopHost } from "../app/bridge";

// The cloud services' build settings. Addresses come from the deployment settings (the file
// that also gives the host its content security policy); the identifiers registered with the
// services are public values built in here.

declare const __GRELUNE_DEPLOYMENT__: Readonly<Record<string, string>> | undefined;

export type ProviderId = "google-drive" | "dropbox";

export const GOOGLE_CLIENT_ID_DESKTOP = "704183926517-k3v9q2m7x4n8b1c6d0f5h2j7l9p3r8t4.apps.googleusercontent.com";
export const GOOGLE_CLIENT_ID_PWA = "704183926517-s6w1y5a9e3g7i2k4m8o0q6u1z5b9d3f7.apps.googleusercontent.com";
/** The desktop client's secret; empty means none is sent. */
export const GOOGLE_CLIENT_SECRET_DESKTOP = "";
export const DROPBOX_APP_KEY = "q7m2x9k4v1n8b3c";
export const DROPBOX_APP_KEY_PLACEHOLDER = "GWPQB_VRR_OQI_ZVYTKRO";
export const PWA_CANONICAL_ORIGIN = "https://app.grelune.fr";
const AUTHORIZED_ORIGINS = ["https://app.grelune.fr", "https://grelune.fr", "https://www.grelune.fr", "http://localhost:5173"];
const EXTRA_AUTHORIZED_ORIGINS = "";

/** Base addresses (scheme, host, optional port) of the services' endpoints. */
export interface CloudEndpoints {
  googleSignIn: string;
  googleToken: string;
  googleApis: string;
  dropboxSite: string;
  dropboxApi: string;
  dropboxContent: string;
}

export function cloudEndpoints(): CloudEndpoints {
  const d: Readonly<Record<string, string>> = typeof __GRELUNE_DEPLOYMENT__ === "undefined" ? {} : __GRELUNE_DEPLOYMENT__;
  return {
    googleSignIn: d.googleSignIn ?? "",
    googleToken: d.googleToken ?? "",
    googleApis: d.googleApis ?? "",
    dropboxSite: d.dropboxSite ?? "",
    dropboxApi: d.dropboxApi ?? "",
    dropboxContent: d.dropboxContent ?? "",
  };
}

export const withoutTrailingSlash = (base: string): string => base.replace(/\/+$/, "");

/** True inside the desktop host (its command bridge is in the window). */
export function isDesktopRuntime(): boolean {
  return typeof window !== "undefined" && isDesktopHost();
}

export function getGoogleClientId(): string {
  return isDesktopRuntime() ? GOOGLE_CLIENT_ID_DESKTOP : GOOGLE_CLIENT_ID_PWA;
}

export function isDropboxConfigured(key: string = DROPBOX_APP_KEY): boolean {
  return key !== "" && key !== DROPBOX_APP_KEY_PLACEHOLDER;
}

const normaliseOrigin = (origin: string) => origin.trim().toLowerCase().replace(/\/+$/, "");

export function isGoogleAuthorizedOrigin(
  origin: string = typeof window === "undefined" ? "" : window.location.origin,
  extra: string = EXTRA_AUTHORIZED_ORIGINS,
): boolean {
  const wanted = normaliseOrigin(origin);
  if (!wanted) return false;
  const allowed = [...AUTHORIZED_ORIGINS, ...extra.split(",")].map(normaliseOrigin).filter((o) => o !== "");
  return allowed.includes(wanted);
}
