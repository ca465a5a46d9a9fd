import { create } from "zustand";
import type { ProviderId } from "../cloud/config";
import { disconnectCloud } from "../cloud/connection";
import { listCloudCredentials } from "../cloud/credentials";
import { resolveSyncConflict } from "./resolveConflict";
import { translateKey } from "../i18n";
import type { SyncProgress } from "./syncEngine";
import {
  getLastSyncAt,
  isEncryptionIncomplete,
  isGoogleReauthNeeded,
  lastCycleFailure,
  onSyncProgress,
  runSyncIfConnected,
  whenSyncIdle,
} from "./syncRunner";
import { seedExistingRowsForSync } from "./syncSeed";
import { countPendingOperations, listUnresolvedConflicts, type SyncConflict } from "./syncStores";

// What the synchronisation section shows, shared by every mount of it for the page's life.
// Each action ends with a refresh, so the counts, the last time and the conflicts are the
// database's after it.

export interface SyncStoreState {
  loaded: boolean;
  /** A cycle or a re-send started from the section runs. */
  syncing: boolean;
  connected: boolean;
  provider: ProviderId | null;
  folderId: string | null;
  lastSyncAt: string | null;
  pendingOps: number;
  conflicts: SyncConflict[];
  encryptionIncomplete: boolean;
  googleReauthNeeded: boolean;
  error: string | null;
  /** The sending of the cycle running now (whoever started it), or null. */
  progress: SyncProgress | null;
}

export interface SyncStoreActions {
  refresh(): Promise<void>;
  syncNow(): Promise<void>;
  resendLibrary(): Promise<void>;
  disconnect(): Promise<void>;
  resolveConflict(conflictId: number, choice: "local" | "remote"): Promise<void>;
}

const INITIAL: SyncStoreState = {
  loaded: false,
  syncing: false,
  connected: false,
  provider: null,
  folderId: null,
  lastSyncAt: null,
  pendingOps: 0,
  conflicts: [],
  encryptionIncomplete: false,
  googleReauthNeeded: false,
  error: null,
  progress: null,
};

const PROVIDER_NAMES: Record<string, string> = { "google-drive": "Google Drive", dropbox: "Dropbox" };

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export const useSyncStore = create<SyncStoreState & SyncStoreActions>((set, get) => {
  onSyncProgress((progress) => set({ progress }));

  /** Reads everything again; an action's failure stays shown over the refresh that follows it. */
  async function reload(actionError: string | null = null): Promise<void> {
    try {
      const [accounts, lastSyncAt, pendingOps, conflicts, encryptionIncomplete, googleReauthNeeded] = await Promise.all([
        listCloudCredentials(),
        getLastSyncAt(),
        countPendingOperations(),
        listUnresolvedConflicts(),
        isEncryptionIncomplete(),
        isGoogleReauthNeeded(),
      ]);
      const active = accounts[0];
      set({
        loaded: true,
        connected: active !== undefined,
        provider: active?.provider ?? null,
        folderId: active?.folderId ?? null,
        lastSyncAt,
        pendingOps,
        conflicts,
        encryptionIncomplete,
        googleReauthNeeded,
        error: actionError,
      });
    } catch (error) {
      set({ loaded: true, error: actionError ?? messageOf(error) });
    }
  }

  /** Runs an action, then refreshes, keeping its failure's message. */
  async function thenReload(work: () => Promise<unknown>): Promise<void> {
    let failure: string | null = null;
    try {
      await work();
    } catch (error) {
      failure = messageOf(error);
    }
    await reload(failure);
  }

  /** The section's one busy action at a time: a second request meanwhile does nothing. */
  async function busy(work: () => Promise<unknown>): Promise<void> {
    // Tested and set before the first await: a double click gives one run.
    if (get().syncing) return;
    set({ syncing: true, error: null });
    try {
      await thenReload(work);
    } finally {
      set({ syncing: false });
    }
  }

  /**
   * One cycle asked for here: after the one already running (the one at start), if any, so the
   * request is not dropped; a cycle that did not run or counted errors is said so, since its
   * stamped time alone would read as a synchronisation that went through.
   */
  async function cycleFromHere(): Promise<void> {
    await whenSyncIdle();
    const result = await runSyncIfConnected();
    if (result !== null && result.errorCount === 0) return;
    const [account] = result === null ? await listCloudCredentials() : [];
    if (result === null && account === undefined) return;
    if (account !== undefined && lastCycleFailure() === "grant_refused") {
      const provider = PROVIDER_NAMES[account.provider] ?? account.provider;
      throw new Error(translateKey("reglages.sync.grant_refused", { provider }));
    }
    if (account !== undefined && lastCycleFailure() === "keychain") throw new Error(translateKey("reglages.sync.keychain_unavailable"));
    throw new Error(translateKey("reglages.sync.cycle_failed"));
  }

  return {
    ...INITIAL,

    refresh: () => reload(),

    syncNow: () => busy(cycleFromHere),

    resendLibrary: () =>
      busy(async () => {
        await seedExistingRowsForSync(true);
        await cycleFromHere();
      }),

    disconnect: () => thenReload(() => disconnectCloud(get().provider ?? "google-drive")),

    resolveConflict: (conflictId, choice) => thenReload(() => resolveSyncConflict(conflictId, choice)),
  };
});

/** For tests: the state a new page starts with. */
export function _resetSyncStore(): void {
  useSyncStore.setState(INITIAL);
}
