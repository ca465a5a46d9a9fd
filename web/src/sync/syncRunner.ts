import { deleteSettings, getSettings, setSettings } from "../data/settings";
import { DROPBOX_APP_KEY, getGoogleClientId, GOOGLE_CLIENT_SECRET_DESKTOP, type ProviderId } from "../cloud/config";
import { listCloudCredentials, loadCloudCredentials, saveCloudCredentials, type StoredCloudCredentials } from "../cloud/credentials";
import { deviceKeySource, getDeviceKey, isKeychainFailure } from "../cloud/deviceKey";
import { DropboxProvider } from "../cloud/dropbox";
import { GoogleDriveProvider } from "../cloud/googleDrive";
import { isGrantRefused, type CloudCredentials, type CloudProvider } from "../cloud/provider";
import { getDeviceUuid } from "./deviceUuid";
import { cursorsFileName, legacyJournalName, parseJournalFileName, sanitizeFileToken } from "./journalFormat";
import { getOrCreateJournalKeyBase64, loadJournalKeyring } from "./journalKey";
import { REGLAGES_PARTAGES } from "./reglagesPartages";
import { RepoMergeHandler } from "./repoMerge";
import { countPendingOperations } from "./syncStores";
import { describeSeed, seedExistingRowsForSync } from "./syncSeed";
import { ENCRYPTION_INCOMPLETE_KEY, RESEED_PENDING_KEY, SyncEngine, type SyncProgress, type SyncResult } from "./syncEngine";
import { trackWrite } from "./trackWrite";

// The one entry point that starts synchronisation: it builds an engine from the stored account
// (refreshing its token first when needed), runs the shared-settings catch-up, then one cycle.
// Two cycles never overlap, and nothing here ever fails its caller.

export const LAST_SYNC_AT_KEY = "sync.last_sync_at";
export const GOOGLE_REAUTH_KEY = "sync.google_reauth_needed";
export const SHARED_SETTINGS_CATCHUP_KEY = "sync.reglages_rattrapes";
export const SHARED_SETTINGS_CATCHUP_VERSION = 1;
export const TOKEN_REFRESH_MARGIN_MS = 60_000;

export interface ProviderFactory {
  buildProvider(stored: StoredCloudCredentials): Promise<CloudProvider>;
}

const backgroundLogin = () => Promise.reject(new Error("[sync] auth interactive indisponible pendant une sync de fond"));

/** Whether the access token must be refreshed before use. */
export function needsRefresh(credentials: CloudCredentials, now = Date.now()): boolean {
  if (!credentials.accessToken) return true;
  if (!credentials.expiresAt) return false;
  const expires = Date.parse(credentials.expiresAt);
  return Number.isNaN(expires) || expires - now <= TOKEN_REFRESH_MARGIN_MS;
}

async function saveRefreshedCredentials(stored: StoredCloudCredentials, credentials: CloudCredentials): Promise<void> {
  await saveCloudCredentials(await getDeviceKey(), {
    provider: stored.provider,
    deviceUuid: stored.deviceUuid,
    folderId: stored.folderId,
    credentials,
  });
}

/** Installs the stored credentials, refreshing (and storing) them first when the token is due. */
export async function readyProvider(provider: CloudProvider, stored: StoredCloudCredentials): Promise<CloudProvider> {
  const { credentials } = stored;
  if (needsRefresh(credentials) && credentials.refreshToken) {
    await saveRefreshedCredentials(stored, await provider.refreshAccessToken(credentials.refreshToken));
  } else {
    provider.setCredentials(credentials);
  }
  return provider;
}

export function buildGoogleDriveProvider(stored: StoredCloudCredentials): Promise<CloudProvider> {
  const provider = new GoogleDriveProvider({
    clientId: getGoogleClientId(),
    redirectUri: "",
    openAuthUrl: backgroundLogin,
    ...(GOOGLE_CLIENT_SECRET_DESKTOP() ? { clientSecret: GOOGLE_CLIENT_SECRET_DESKTOP() } : {}),
  });
  return readyProvider(provider, stored);
}

export function buildDropboxProvider(stored: StoredCloudCredentials): Promise<CloudProvider> {
  return readyProvider(new DropboxProvider({ appKey: DROPBOX_APP_KEY(), redirectUri: "", openAuthUrl: backgroundLogin }), stored);
}

export const DEFAULT_PROVIDER_FACTORY: ProviderFactory = {
  buildProvider: (stored) => (stored.provider === "dropbox" ? buildDropboxProvider(stored) : buildGoogleDriveProvider(stored)),
};

async function loadNewestCredentials(): Promise<StoredCloudCredentials | null> {
  // The keychain is asked only once an account is known, never at a start without one.
  const newest = (await listCloudCredentials())[0];
  if (!newest) return null;
  return loadCloudCredentials(await getDeviceKey(), newest.provider);
}

export async function loadSyncEngine(factory: ProviderFactory = DEFAULT_PROVIDER_FACTORY): Promise<SyncEngine | null> {
  const stored = await loadNewestCredentials();
  if (!stored) return null;
  const cloud = await factory.buildProvider(stored);
  const uuid = await getDeviceUuid();
  try {
    await getOrCreateJournalKeyBase64(deviceKeySource);
  } catch (error) {
    console.warn("[sync] génération de la clé de journal au boot KO (ignorée) :", error);
  }
  const keyring = await loadJournalKeyring(deviceKeySource).catch(() => null);
  return new SyncEngine({ cloud, thisDeviceUuid: uuid, merger: new RepoMergeHandler(uuid), keyring, onProgress: tellProgress });
}

type ProgressListener = (progress: SyncProgress | null) => void;
const progressListeners = new Set<ProgressListener>();

function tellProgress(progress: SyncProgress | null): void {
  for (const listener of progressListeners) listener(progress);
}

/**
 * Follows the sending of whichever cycle runs (at start-up or asked for): its progress after each
 * segment, then null once the cycle has ended. Gives the function that stops following.
 */
export function onSyncProgress(listener: ProgressListener): () => void {
  progressListeners.add(listener);
  return () => void progressListeners.delete(listener);
}

/** Re-sends the shared settings once for accounts connected before they travelled. */
export async function rattraperReglagesPartages(): Promise<number> {
  try {
    const done = Number.parseInt((await getSettings(SHARED_SETTINGS_CATCHUP_KEY)) ?? "", 10);
    if (Number.isSafeInteger(done) && done >= SHARED_SETTINGS_CATCHUP_VERSION) return 0;
    const kept: [string, string][] = [];
    for (const key of REGLAGES_PARTAGES) {
      const value = await getSettings(key);
      if (value !== null) kept.push([key, value]);
    }
    if (kept.length === 0) {
      await setSettings(SHARED_SETTINGS_CATCHUP_KEY, String(SHARED_SETTINGS_CATCHUP_VERSION));
      return 0;
    }
    const before = await countPendingOperations();
    const now = new Date().toISOString();
    for (const [key, value] of kept) {
      await trackWrite({ tableName: "settings", rowId: key, op: "update", payload: { key, value }, rowUpdatedAt: now });
    }
    if ((await countPendingOperations()) <= before) return 0;
    await setSettings(SHARED_SETTINGS_CATCHUP_KEY, String(SHARED_SETTINGS_CATCHUP_VERSION));
    return kept.length;
  } catch (error) {
    console.warn("[sync] rattrapage des réglages partagés impossible (ignoré) :", error);
    return 0;
  }
}

/** The cycle that runs now, if any. */
let running: Promise<SyncResult | null> | null = null;

/** One cycle when an account is connected; none when not, when one runs already, or on failure. */
export function runSyncIfConnected(factory: ProviderFactory = DEFAULT_PROVIDER_FACTORY): Promise<SyncResult | null> {
  // Tested and raised before anything is awaited: a second call meanwhile returns at once.
  if (running) return Promise.resolve(null);
  const cycle = runCycle(factory).finally(() => {
    running = null;
    tellProgress(null);
  });
  running = cycle;
  return cycle;
}

/**
 * Why the last cycle that failed did: its account's grant was refused, the system keychain
 * (which keeps the device key) did not answer, or anything else.
 */
export type CycleFailure = "grant_refused" | "keychain" | "other";
let lastFailure: CycleFailure | null = null;

/** The failure of the last cycle, or null when it ran (even with errors) or none ran. */
export function lastCycleFailure(): CycleFailure | null {
  return lastFailure;
}

/** Resolves once the cycle running now, if any, has ended (it never rejects). */
export function whenSyncIdle(): Promise<void> {
  return running ? running.then(() => undefined) : Promise.resolve();
}

async function runCycle(factory: ProviderFactory): Promise<SyncResult | null> {
  lastFailure = null;
  try {
    const engine = await loadSyncEngine(factory);
    if (!engine) return null;
    // The library's first sending, when it failed at connection: the account is stored, so
    // nothing else would ever send what was there before it.
    try {
      const seeded = await seedExistingRowsForSync();
      if (!seeded.skipped) console.info(`[sync] amorçage : ${describeSeed(seeded)} enfilés`);
    } catch (error) {
      console.warn("[sync] amorçage initial KO (réessai au prochain cycle) :", error);
    }
    const caughtUp = await rattraperReglagesPartages();
    if (caughtUp > 0) console.info(`[sync] ${caughtUp} réglage(s) partagé(s) rattrapé(s) et renvoyé(s)`);
    if ((await getSettings(RESEED_PENDING_KEY)) === "1") {
      try {
        const seeded = await seedExistingRowsForSync(true);
        console.info(`[sync] appareil neuf : bibliothèque ré-enfilée (${describeSeed(seeded)})`);
        await deleteSettings(RESEED_PENDING_KEY);
      } catch (error) {
        console.warn("[sync] renvoi de la bibliothèque KO (réessai au prochain cycle) :", error);
      }
    }
    const result = await engine.syncOnce();
    await setSettings(LAST_SYNC_AT_KEY, new Date().toISOString());
    console.info("[sync] cycle terminé :", result);
    return result;
  } catch (error) {
    console.warn("[sync] cycle KO (best-effort, ignoré) :", error);
    lastFailure = isGrantRefused(error) ? "grant_refused" : isKeychainFailure(error) ? "keychain" : "other";
    return null;
  }
}

/** Deletes this device's journal and manifest from the provider's folder; the number deleted. */
export async function purgeOwnCloudArtifacts(provider: ProviderId, factory: ProviderFactory = DEFAULT_PROVIDER_FACTORY): Promise<number> {
  let deleted = 0;
  try {
    const stored = await loadCloudCredentials(await getDeviceKey(), provider);
    if (!stored) return 0;
    const cloud = await factory.buildProvider(stored);
    const folder = await cloud.ensureSyncFolder();
    const uuid = await getDeviceUuid();
    const own = sanitizeFileToken(uuid);
    for (const file of await cloud.listFiles(folder)) {
      const mine =
        file.name === cursorsFileName(uuid) || file.name === legacyJournalName(uuid) || parseJournalFileName(file.name)?.deviceUuid === own;
      if (!mine) continue;
      try {
        await cloud.deleteFile(file.id);
        deleted += 1;
      } catch (error) {
        console.warn("[sync] dépairage : suppression cloud KO (ignorée) :", file.name, error);
      }
    }
  } catch (error) {
    console.warn("[sync] dépairage : purge cloud impossible (ignorée, best-effort) :", error);
  }
  return deleted;
}

export const getLastSyncAt = (): Promise<string | null> => getSettings(LAST_SYNC_AT_KEY);
export const isEncryptionIncomplete = async (): Promise<boolean> => (await getSettings(ENCRYPTION_INCOMPLETE_KEY)) === "1";
export const clearEncryptionIncomplete = (): Promise<void> => deleteSettings(ENCRYPTION_INCOMPLETE_KEY);
export const isGoogleReauthNeeded = async (): Promise<boolean> => (await getSettings(GOOGLE_REAUTH_KEY)) === "1";
export const clearGoogleReauthNeeded = (): Promise<void> => deleteSettings(GOOGLE_REAUTH_KEY);
