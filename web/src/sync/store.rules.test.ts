import { describe, expect, it } from "vitest";
import { invoke } from "../app/bridge";
import { createEnfant } from "../children/enfants";
import { saveCloudCredentials } from "../cloud/credentials";
import { _resetDeviceKeyCache, getDeviceKey } from "../cloud/deviceKey";
import type { CloudCredentials } from "../cloud/provider";
import { translateKey } from "../i18n";
import { runSyncIfConnected } from "./syncRunner";
import { DEVICE_U, resetSyncCaches } from "../test/syncSupport";
import { _resetSyncStore, useSyncStore } from "./useSyncStore";
import { syncSectionFixture } from "../test/syncSectionFixture";

// What the section tells her after "synchroniser maintenant": a cycle that did not go through is
// said so (never shown as a fresh, up-to-date synchronisation), and a request made while another
// cycle runs (the one at start) is not dropped.

const fixture = syncSectionFixture();
const { host } = fixture;

async function connect(credentials: Partial<CloudCredentials> = {}): Promise<void> {
  fixture.cloud.addRefreshToken("rt-1");
  await saveCloudCredentials(await getDeviceKey(), {
    provider: "dropbox",
    deviceUuid: DEVICE_U,
    folderId: "",
    credentials: { accessToken: fixture.cloud.issueAccessToken(), refreshToken: "rt-1", expiresAt: new Date(Date.now() + 3_600_000).toISOString(), ...credentials },
  });
  resetSyncCaches();
}

const store = () => useSyncStore.getState();
const cycles = () => fixture.cloud.requests.filter((r) => r.path === "/2/files/list_folder").length;
const enfant = (prenom: string) => createEnfant({ prenom, nom: "Martin", jours_presence: ["lundi"] } as Parameters<typeof createEnfant>[0]);

describe("the section after a synchronisation request", () => {
  it.each([
    { what: "the account's grant is refused", soon: true, fault: { path: /oauth2\/token$/, status: 400 }, key: "reglages.sync.grant_refused" },
    { what: "the token service fails", soon: true, fault: { path: /oauth2\/token$/, status: 503 }, key: "reglages.sync.cycle_failed" },
    { what: "the folder cannot be listed", soon: false, fault: { path: /list_folder$/, status: 503 }, key: "reglages.sync.cycle_failed" },
    { what: "an upload fails", soon: false, fault: { path: /files\/upload$/, status: 500 }, key: "reglages.sync.cycle_failed" },
  ])("says the cycle did not go through when $what", async ({ soon, fault, key }) => {
    await connect(soon ? { expiresAt: new Date(Date.now() + 10_000).toISOString() } : {});
    await enfant("Léa");
    fixture.cloud.fault(fault);
    await store().syncNow();
    expect(store()).toMatchObject({ syncing: false, connected: true, error: translateKey(key, { provider: "Dropbox" }) });
    expect(store().pendingOps).toBeGreaterThan(0);

    // The next one that goes through clears it.
    await store().syncNow();
    expect(store()).toMatchObject({ error: null, pendingOps: 0 });
  });

  it("says the system keychain did not answer when the device key could not be read", async () => {
    await connect();
    await enfant("Léa");
    _resetDeviceKeyCache();
    const key = await invoke<string>("keychain_get_device_key");
    host.handle("keychain_get_device_key", () => {
      throw new Error("trousseau du système indisponible : aucune réponse en 60 s");
    });
    await store().syncNow();
    expect(store()).toMatchObject({ syncing: false, connected: true, lastSyncAt: null, error: translateKey("reglages.sync.keychain_unavailable") });
    expect(store().pendingOps).toBeGreaterThan(0);

    // Once it answers again, the next request goes through with the same key.
    host.handle("keychain_get_device_key", () => key);
    await store().syncNow();
    expect(store()).toMatchObject({ error: null, pendingOps: 0 });
  });

  it("waits for a cycle already running, then runs its own", async () => {
    await connect();
    await enfant("Léa");
    const atStart = runSyncIfConnected();
    await store().syncNow();
    expect(await atStart).not.toBeNull();
    expect(cycles()).toBe(2);
    expect(store()).toMatchObject({ syncing: false, error: null, pendingOps: 0 });
  });
});
