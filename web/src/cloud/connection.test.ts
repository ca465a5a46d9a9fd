import { beforeEach, describe, expect, it } from "vitest";
import { createEnfant } from "../children/enfants";
import { withTestHost } from "../test/withTestHost";
import { PAIRED_AT_STORAGE_KEY } from "../sync/trackWrite";
import { DEVICE_U, freshSyncDevice } from "../test/syncSupport";
import { disconnectCloud, isDevicePairedWithDesktop, persistCloudConnection, PAIRED_DESKTOP_UUID_LS_KEY } from "./connection";
import { loadCloudCredentials } from "./credentials";
import { getDeviceKey } from "./deviceKey";
import { DropboxProvider } from "./dropbox";
import type { ProviderFactory } from "../sync/syncRunner";

const host = withTestHost({ openDb: true });
const all = (sql: string) => host.sqlite().prepare(sql).all();

beforeEach(() => {
  localStorage.clear();
  freshSyncDevice(host);
});

// A cloud nobody answers at: the disconnection must not depend on it.
const unreachable: ProviderFactory = {
  buildProvider: async (stored) => {
    const p = new DropboxProvider({ appKey: "k", redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: { dropboxApi: "http://127.0.0.1:9" } });
    p.setCredentials(stored.credentials);
    return p;
  },
};

describe("the connection state", () => {
  it("stores the account, starts recording, seeds the library once, and forgets it all on disconnection", async () => {
    await createEnfant({ prenom: "Léa", nom: "Martin", jours_presence: ["lundi"] } as Parameters<typeof createEnfant>[0]);
    expect(all("SELECT * FROM sync_operations")).toEqual([]);
    await persistCloudConnection({ provider: "dropbox", folderId: "", credentials: { accessToken: "at", refreshToken: "rt", expiresAt: "" } });
    expect(localStorage.getItem(PAIRED_AT_STORAGE_KEY)).not.toBeNull();
    expect(await loadCloudCredentials(await getDeviceKey(), "dropbox")).toMatchObject({ deviceUuid: DEVICE_U });
    expect(all("SELECT table_name, op FROM sync_operations")).toEqual([{ table_name: "enfants", op: "insert" }]);

    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.last_sync_at', 'x'), ('sync.encryption_incomplete', '1')").run();
    localStorage.setItem(PAIRED_DESKTOP_UUID_LS_KEY, "phone");
    await disconnectCloud("dropbox", unreachable);
    expect(all("SELECT * FROM cloud_credentials")).toEqual([]);
    expect(all("SELECT key FROM settings WHERE key IN ('sync.last_sync_at', 'sync.encryption_incomplete')")).toEqual([]);
    expect([localStorage.getItem(PAIRED_AT_STORAGE_KEY), localStorage.getItem(PAIRED_DESKTOP_UUID_LS_KEY)]).toEqual([null, null]);
    expect(await isDevicePairedWithDesktop()).toBe(false);
    // The outbox stays, and nothing new is recorded once disconnected.
    await createEnfant({ prenom: "Noé", nom: "Martin", jours_presence: [] } as unknown as Parameters<typeof createEnfant>[0]);
    expect(all("SELECT count(*) AS n FROM sync_operations")).toEqual([{ n: 1 }]);
  });

  it("stores nothing when the keychain refuses", async () => {
    host.failNext("keychain_get_device_key", "trousseau du système : verrouillé", 1);
    await expect(persistCloudConnection({ provider: "dropbox", folderId: "", credentials: { accessToken: "a", refreshToken: "r", expiresAt: "" } })).rejects.toThrow("verrouillé");
    expect(all("SELECT * FROM cloud_credentials")).toEqual([]);
    expect(localStorage.getItem(PAIRED_AT_STORAGE_KEY)).toBeNull();
  });
});
