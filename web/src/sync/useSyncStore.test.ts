import { describe, expect, it } from "vitest";
import { createEnfant } from "../children/enfants";
import type { ProviderId } from "../cloud/config";
import { saveCloudCredentials } from "../cloud/credentials";
import { _resetDeviceKeyCache, getDeviceKey } from "../cloud/deviceKey";
import { DEVICE_U, resetSyncCaches } from "../test/syncSupport";
import { _resetSyncStore, useSyncStore } from "./useSyncStore";
import { syncSectionFixture } from "../test/syncSectionFixture";

// The store over the real database, its actions reaching a cloud on 127.0.0.1 through the
// deployment's addresses, as the application's do.

const fixture = syncSectionFixture();
const { host } = fixture;

async function storeAccount(provider: ProviderId, folderId: string, updatedAt: string): Promise<void> {
  await saveCloudCredentials(await getDeviceKey(), {
    provider,
    deviceUuid: DEVICE_U,
    folderId,
    credentials: { accessToken: fixture.cloud.issueAccessToken(), refreshToken: "", expiresAt: new Date(Date.now() + 3_600_000).toISOString() },
  });
  host.sqlite().prepare("UPDATE cloud_credentials SET updated_at = ? WHERE provider = ?").run(updatedAt, provider);
  resetSyncCaches();
}

const store = () => useSyncStore.getState();
const cycles = () => fixture.cloud.requests.filter((r) => r.path === "/2/files/list_folder").length;
const pending = () => (host.sqlite().prepare("SELECT COUNT(*) AS n FROM sync_operations WHERE synced_at IS NULL").get() as { n: number }).n;
const enfant = (prenom: string) => createEnfant({ prenom, nom: "Martin", jours_presence: ["lundi"] } as Parameters<typeof createEnfant>[0]);

describe("the synchronisation store", () => {
  it("reads the state of a page with no account", async () => {
    await store().refresh();
    expect(store()).toMatchObject({ loaded: true, connected: false, provider: null, folderId: null, lastSyncAt: null, pendingOps: 0, conflicts: [], error: null });
  });

  it("shows the most recently updated of two accounts; disconnecting removes only that one", async () => {
    await storeAccount("google-drive", "drive-folder-123456789", "2025-01-01T00:00:00.000Z");
    await storeAccount("dropbox", "", "2025-02-01T00:00:00.000Z");
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.encryption_incomplete', '1')").run();
    await store().refresh();
    expect(store()).toMatchObject({ connected: true, provider: "dropbox", folderId: "", encryptionIncomplete: true });

    await store().disconnect();
    expect(store()).toMatchObject({ connected: true, provider: "google-drive", folderId: "drive-folder-123456789", encryptionIncomplete: false, error: null });
    expect(host.sqlite().prepare("SELECT provider FROM cloud_credentials").all()).toEqual([{ provider: "google-drive" }]);
  });

  it("runs one cycle for two quick requests, sends the outbox and stamps the time", async () => {
    await storeAccount("dropbox", "", "2025-02-01T00:00:00.000Z");
    await enfant("Léa");
    await store().refresh();
    expect(store().pendingOps).toBe(1);

    const first = store().syncNow();
    expect(store().syncing).toBe(true);
    await Promise.all([first, store().syncNow()]);
    expect(cycles()).toBe(1);
    expect(store()).toMatchObject({ syncing: false, pendingOps: 0, error: null });
    expect(Date.parse(store().lastSyncAt!)).toBeGreaterThan(Date.now() - 10_000);
    expect(pending()).toBe(0);
  });

  it("re-sends the whole library with a fresh clock, then runs a cycle", async () => {
    await storeAccount("dropbox", "", "2025-02-01T00:00:00.000Z");
    await enfant("Léa");
    await enfant("Noé");
    await store().syncNow();
    const before = host.sqlite().prepare("SELECT COUNT(*) AS n FROM sync_operations").get() as { n: number };

    await store().resendLibrary();
    const after = host.sqlite().prepare("SELECT row_updated_at FROM sync_operations ORDER BY id").all() as { row_updated_at: string }[];
    expect(after.length).toBe(before.n + 2);
    expect(Date.parse(after.at(-1)!.row_updated_at)).toBeGreaterThan(Date.now() - 10_000);
    expect(cycles()).toBe(2);
    expect(store()).toMatchObject({ syncing: false, pendingOps: 0, error: null });
  });

  it("shows a failed read, and keeps an action's failure over the refresh that follows it", async () => {
    host.failNext("plugin:sql|select", "base de données verrouillée", 1);
    await store().refresh();
    expect(store()).toMatchObject({ loaded: true, error: "base de données verrouillée" });

    await storeAccount("dropbox", "", "2025-02-01T00:00:00.000Z");
    await store().refresh();
    expect(store().error).toBeNull();
    host.failNext("plugin:sql|execute", "disque plein", 1);
    await store().disconnect();
    expect(store()).toMatchObject({ connected: true, error: "disque plein" });
  });
});
