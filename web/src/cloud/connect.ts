import { invoke } from "../app/bridge";
import { translateKey } from "../i18n";
import { DROPBOX_APP_KEY, GOOGLE_CLIENT_ID_DESKTOP, GOOGLE_CLIENT_SECRET_DESKTOP, isDropboxConfigured, type ProviderId } from "./config";
import { DropboxProvider } from "./dropbox";
import { GoogleDriveProvider } from "./googleDrive";
import type { CloudCredentials, CloudProvider, ProviderTransport } from "./provider";

// Connecting an account from the desktop: the host's loopback listener is started first, then
// the system browser opens the provider's authorisation page, whose redirect the listener
// receives. The state in the URL is the one the listener expects.

export const OAUTH_LOOPBACK_PORT = 14237;
export const OAUTH_LISTEN_TIMEOUT_SECS = 180;
export const GOOGLE_REDIRECT_URI = `http://127.0.0.1:${OAUTH_LOOPBACK_PORT}`;
export const DROPBOX_REDIRECT_URI = `http://localhost:${OAUTH_LOOPBACK_PORT}`;
export const DROPBOX_NOT_CONFIGURED = "La connexion Dropbox n'est pas encore configurée sur cette version. Réessayez après mise à jour.";

export interface CloudConnection {
  provider: CloudProvider;
  credentials: CloudCredentials;
  folderId: string;
}

/** A failure whose message is already written for her (translated, or the fixed Dropbox text). */
export class ConnectError extends Error {
  override name = "ConnectError";
}

const ERROR_KEYS: Record<string, string> = {
  oauth_port_busy: "reglages.sync.connect_error_busy",
  oauth_superseded: "reglages.sync.connect_error_cancelled",
  oauth_timeout: "reglages.sync.connect_error_timeout",
  oauth_denied: "reglages.sync.connect_error_denied",
  oauth_bad_state: "reglages.sync.connect_error_state",
};

/** The user's text for a listener error: chosen by the code before the first ":". */
export function oauthErrorMessage(hostError: string): string {
  const code = hostError.split(":", 1)[0]?.trim() ?? "";
  return translateKey(ERROR_KEYS[code] ?? "reglages.sync.connect_error_unknown");
}

/** How the desktop flow reaches the host and the browser; tests give their own. */
export interface LoopbackDeps {
  listen(expectedState: string, timeoutSecs: number): Promise<string>;
  openBrowser(url: string): Promise<void>;
}

const hostDeps: LoopbackDeps = {
  listen: (expectedState, timeoutSecs) => invoke<string>("oauth_loopback_listen", { expectedState, timeoutSecs }),
  openBrowser: async (url) => {
    await invoke("plugin:opener|open_url", { url });
  },
};

export async function openAuthUrlViaLoopback(url: string, deps: LoopbackDeps = hostDeps): Promise<string> {
  const state = crypto.randomUUID();
  const target = new URL(url);
  target.searchParams.set("state", state);
  // Listening before the browser opens, so the redirect cannot arrive before anyone waits.
  const code = deps.listen(state, OAUTH_LISTEN_TIMEOUT_SECS).catch((error: unknown) => {
    throw new ConnectError(oauthErrorMessage(error instanceof Error ? error.message : String(error)), { cause: error });
  });
  // A failed opening ends the flow now; the listener is left to its time-out or the next attempt.
  code.catch(() => {});
  await deps.openBrowser(target.toString());
  return code;
}

export interface ConnectOptions extends ProviderTransport {
  deps?: LoopbackDeps;
  /** Build settings, given by tests. */
  googleClientSecret?: string;
  dropboxAppKey?: string;
}

export async function connectGoogleDriveDesktop(options: ConnectOptions = {}): Promise<CloudConnection> {
  const secret = options.googleClientSecret ?? GOOGLE_CLIENT_SECRET_DESKTOP();
  const provider = new GoogleDriveProvider({
    clientId: GOOGLE_CLIENT_ID_DESKTOP(),
    redirectUri: GOOGLE_REDIRECT_URI,
    openAuthUrl: (url) => openAuthUrlViaLoopback(url, options.deps),
    ...(secret ? { clientSecret: secret } : {}),
    endpoints: options.endpoints,
    timeoutMs: options.timeoutMs,
  });
  const credentials = await provider.authenticate();
  const folderId = await provider.ensureSyncFolder();
  return { provider, credentials, folderId };
}

export async function connectDropboxDesktop(options: ConnectOptions = {}): Promise<CloudConnection> {
  const appKey = options.dropboxAppKey ?? DROPBOX_APP_KEY();
  if (!isDropboxConfigured(appKey)) throw new ConnectError(DROPBOX_NOT_CONFIGURED);
  const provider = new DropboxProvider({
    appKey,
    redirectUri: DROPBOX_REDIRECT_URI,
    openAuthUrl: (url) => openAuthUrlViaLoopback(url, options.deps),
    endpoints: options.endpoints,
    timeoutMs: options.timeoutMs,
  });
  const credentials = await provider.authenticate();
  const folderId = await provider.ensureSyncFolder();
  return { provider, credentials, folderId };
}

/** The desktop's flows; the phone's web build has its own, which never runs in the host. */
export async function connectCloud(provider: ProviderId, desktop: boolean, options: ConnectOptions = {}): Promise<CloudConnection> {
  if (!desktop) throw new ConnectError(translateKey("reglages.sync.connect_error_unknown"));
  return provider === "dropbox" ? connectDropboxDesktop(options) : connectGoogleDriveDesktop(options);
}
