import { isDesktopHost } from "../app/bridge";

// The cloud services' build settings, all from the deployment settings (the file that also gives
// the host its content security policy): the services' addresses and the identifiers registered
// with them.

declare const __GRELUNE_DEPLOYMENT__: Readonly<Record<string, string>> | undefined;

export type ProviderId = "google-drive" | "dropbox";

function deployment(): Readonly<Record<string, string>> {
  return typeof __GRELUNE_DEPLOYMENT__ === "undefined" ? {} : __GRELUNE_DEPLOYMENT__;
}

// The identifiers registered with each service: a build connects only with identifiers that the
// service knows (the shipped values are placeholders, see README).
export const GOOGLE_CLIENT_ID_DESKTOP = (): string => deployment().googleClientIdDesktop ?? "";
export const GOOGLE_CLIENT_ID_PWA = (): string => deployment().googleClientIdPwa ?? "";
/** The desktop client's secret; empty means none is sent. */
export const GOOGLE_CLIENT_SECRET_DESKTOP = (): string => deployment().googleClientSecretDesktop ?? "";
export const DROPBOX_APP_KEY = (): string => deployment().dropboxAppKey ?? "";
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
  const d = deployment();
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
  return isDesktopRuntime() ? GOOGLE_CLIENT_ID_DESKTOP() : GOOGLE_CLIENT_ID_PWA();
}

export function isDropboxConfigured(key: string = DROPBOX_APP_KEY()): boolean {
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
