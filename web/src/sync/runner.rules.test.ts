import { beforeEach, describe, expect, it } from "vitest";
import { createEnfant } from "../children/enfants";
import { disconnectCloud, persistCloudConnection } from "../cloud/connection";
import { saveCloudCredentials } from "../cloud/credentials";
import { getDeviceKey } from "../cloud/deviceKey";
import { DropboxProvider } from "../cloud/dropbox";
import type { CloudCredentials } from "../cloud/provider";
import type { FakeCloud } from "../test/fakeCloud";
import { fakeCloudForFile } from "../test/fakeCloudForFile";
import { withTestHost } from "../test/withTestHost";
import { LAST_SYNC_AT_KEY, readyProvider, runSyncIfConnected, type ProviderFactory } from "./syncRunner";
import { DEVICE_U, freshSyncDevice, resetSyncCaches } from "../test/syncSupport";

// The runner's rules that guard data: a refused refresh moves nothing, a refreshed token is kept
// sealed, and a disconnection never races a cycle that is still writing to the folder.

const host = withTestHost({ openDb: true });
let cloud: FakeCloud;
fakeCloudForFile((c) => (cloud = c));

const factory: ProviderFactory = {
  buildProvider: (stored) =>
    readyProvider(
      new DropboxProvider({ appKey: "k", redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: cloud.endpoints, timeoutMs: 1500 }),
      stored,
    ),
};

beforeEach(() => {
  cloud.dropbox.clear();
  cloud.requests.length = 0;
  localStorage.clear();
  freshSyncDevice(host);
});

async function connect(credentials: Partial<CloudCredentials> = {}): Promise<void> {
  cloud.addRefreshToken("rt-1");
  await saveCloudCredentials(await getDeviceKey(), {
    provider: "dropbox",
    deviceUuid: DEVICE_U,
    folderId: "",
    credentials: { accessToken: cloud.issueAccessToken(), refreshToken: "rt-1", expiresAt: new Date(Date.now() + 3_600_000).toISOString(), ...credentials },
  });
  resetSyncCaches();
}

const all = (sql: string) => host.sqlite().prepare(sql).all() as Record<string, unknown>[];
const pending = () => all("SELECT id FROM sync_operations WHERE synced_at IS NULL").length;
const refreshes = () => cloud.requests.filter((r) => r.path === "/oauth2/token").length;
const names = () => [...cloud.dropbox.values()].map((f) => f.name).sort();
const child = (prenom: string) => createEnfant({ prenom, nom: "Martin", jours_presence: ["lundi"] } as Parameters<typeof createEnfant>[0]);

describe("the runner's rules", () => {
  it.each([
    { what: "refused (400)", status: 400 },
    { what: "failing (503)", status: 503 },
  ])("moves nothing when the refresh is $what: the outbox waits, no file is written, no time is stamped", async ({ status }) => {
    await connect({ expiresAt: new Date(Date.now() + 30_000).toISOString() });
    await child("Léa");
    const waiting = pending();
    expect(waiting).toBeGreaterThan(0);
    cloud.fault({ path: /oauth2\/token$/, status });
    expect(await runSyncIfConnected(factory)).toBeNull();
    expect(pending()).toBe(waiting);
    expect(names()).toEqual([]);
    expect(all(`SELECT value FROM settings WHERE key = '${LAST_SYNC_AT_KEY}'`)).toEqual([]);
  });

  it("keeps a refreshed token sealed, for the same folder and device, and uses it without refreshing again", async () => {
    await connect({ expiresAt: new Date(Date.now() + 30_000).toISOString() });
    expect((await runSyncIfConnected(factory))?.errorCount).toBe(0);
    expect(refreshes()).toBe(1);
    const issued = cloud.requests.filter((r) => r.path === "/2/files/list_folder").map((r) => r.headers.authorization);
    const [row] = all("SELECT * FROM cloud_credentials");
    const token = String(issued[0]).replace("Bearer ", "");
    expect(JSON.stringify(row)).not.toContain(token);
    expect(JSON.stringify(row)).not.toContain("rt-1");
    expect(row).toMatchObject({ provider: "dropbox", folder_id: "", device_uuid: DEVICE_U });
    expect(Date.parse(String(row!.access_token_expires_at))).toBeGreaterThan(Date.now() + 3_000_000);
    expect((await runSyncIfConnected(factory))?.errorCount).toBe(0);
    expect(refreshes()).toBe(1);
  });

  it("lets a cycle that is running end before disconnecting, so none of this device's files stay in the folder", async () => {
    await connect();
    await child("Léa");
    // The cycle's listing answers late; the disconnection starts meanwhile.
    cloud.fault({ path: /list_folder$/, hang: true });
    const cycle = runSyncIfConnected(factory);
    await new Promise((r) => setTimeout(r, 100));
    await disconnectCloud("dropbox", factory);
    await cycle;
    expect(names()).toEqual([]);
    expect(all("SELECT provider FROM cloud_credentials")).toEqual([]);
  });
});

describe("the library's first sending", () => {
  it("is done by the next cycle when it failed at connection", async () => {
    await child("Léa");
    // Reading the children fails while the account is stored: the connection stands, unseeded.
    host.sqlite().exec("ALTER TABLE enfants RENAME TO enfants_hors_service");
    cloud.addRefreshToken("rt-1");
    await persistCloudConnection({ provider: "dropbox", folderId: "", credentials: { accessToken: cloud.issueAccessToken(), refreshToken: "rt-1", expiresAt: new Date(Date.now() + 3_600_000).toISOString() } });
    expect(all("SELECT provider FROM cloud_credentials")).toEqual([{ provider: "dropbox" }]);
    expect(all("SELECT * FROM sync_operations WHERE table_name = 'enfants'")).toEqual([]);
    host.sqlite().exec("ALTER TABLE enfants_hors_service RENAME TO enfants");

    expect(await runSyncIfConnected(factory)).toMatchObject({ errorCount: 0, pushedCount: 1 });
    expect(all("SELECT op, synced_at IS NOT NULL AS sent FROM sync_operations WHERE table_name = 'enfants'")).toEqual([{ op: "insert", sent: 1 }]);
  });
});
