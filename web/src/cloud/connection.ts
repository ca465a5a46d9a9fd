import { deleteSettings } from "../data/settings";
import { getDeviceUuid } from "../sync/deviceUuid";
import { clearJournalKey, hasJournalKey } from "../sync/journalKey";
import { ENCRYPTION_INCOMPLETE_KEY } from "../sync/syncEngine";
import { DEFAULT_PROVIDER_FACTORY, LAST_SYNC_AT_KEY, purgeOwnCloudArtifacts, whenSyncIdle, type ProviderFactory } from "../sync/syncRunner";
import { describeSeed, SEEDED_KEY, seedExistingRowsForSync } from "../sync/syncSeed";
import { _resetPairingActiveCache, PAIRED_AT_STORAGE_KEY } from "../sync/trackWrite";
import type { ProviderId } from "./config";
import { deleteCloudCredentials, listCloudCredentials, saveCloudCredentials } from "./credentials";
import { getDeviceKey } from "./deviceKey";
import type { CloudCredentials, CloudProvider } from "./provider";

// Connecting and disconnecting a cloud account: the stored tokens, the marks that make the
// outbox record changes, the first seeding, and on disconnection this device's cloud files.

export const PAIRED_DESKTOP_UUID_LS_KEY = "grln.paired_desktop_uuid";

export interface CloudConnection {
  provider: CloudProvider | ProviderId;
  credentials: CloudCredentials;
  folderId: string;
}

const storage = (): Storage | null => (typeof localStorage === "undefined" ? null : localStorage);

export async function persistCloudConnection(connection: CloudConnection): Promise<void> {
  const key = await getDeviceKey();
  const deviceUuid = await getDeviceUuid();
  const provider = typeof connection.provider === "string" ? connection.provider : connection.provider.id;
  await saveCloudCredentials(key, { provider, deviceUuid, folderId: connection.folderId, credentials: connection.credentials });
  storage()?.setItem(PAIRED_AT_STORAGE_KEY, new Date().toISOString());
  _resetPairingActiveCache();
  try {
    const seeded = await seedExistingRowsForSync();
    if (!seeded.skipped) console.info(`[sync] amorçage : ${describeSeed(seeded)} enfilés`);
  } catch (error) {
    console.warn("[sync] amorçage initial KO (best-effort, ignoré) :", error);
  }
}

export async function disconnectCloud(provider: ProviderId, factory: ProviderFactory = DEFAULT_PROVIDER_FACTORY): Promise<void> {
  // A cycle still running would write its segment and manifest after the purge, or store a
  // refreshed token after the account is forgotten: let it end first.
  await whenSyncIdle();
  const purged = await purgeOwnCloudArtifacts(provider, factory);
  if (purged > 0) console.info(`[sync] dépairage : ${purged} fichier(s) cloud de ce device purgé(s)`);
  await deleteCloudCredentials(provider);
  try {
    await clearJournalKey();
  } catch (error) {
    console.warn("[sync] purge clé de journal KO (best-effort, ignoré) :", error);
  }
  try {
    await deleteSettings(ENCRYPTION_INCOMPLETE_KEY);
    await deleteSettings(LAST_SYNC_AT_KEY);
    // With no account left nothing is recorded until one is connected again: that connection
    // must send the whole library again, or what she changes meanwhile never reaches her other
    // device. Another account still connected keeps recording, and needs no second sending.
    if ((await listCloudCredentials()).length === 0) await deleteSettings(SEEDED_KEY);
  } catch (error) {
    console.warn("[sync] purge de l'état de sync KO (best-effort, ignoré) :", error);
  }
  storage()?.removeItem(PAIRED_AT_STORAGE_KEY);
  storage()?.removeItem(PAIRED_DESKTOP_UUID_LS_KEY);
  _resetPairingActiveCache();
}

export async function isDevicePairedWithDesktop(): Promise<boolean> {
  try {
    if (await hasJournalKey()) return true;
  } catch (error) {
    console.warn("[sync] lecture de la clé de journal KO (ignorée) :", error);
  }
  return storage()?.getItem(PAIRED_DESKTOP_UUID_LS_KEY) != null;
}
