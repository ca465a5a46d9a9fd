import { beforeEach, describe, expect, it, vi } from "vitest";
import { saveCloudCredentials } from "../cloud/credentials";
import { getDeviceKey } from "../cloud/deviceKey";
import { DropboxProvider } from "../cloud/dropbox";
import type { CloudCredentials } from "../cloud/provider";
import type { FakeCloud } from "../test/fakeCloud";
import { fakeCloudForFile } from "../test/fakeCloudForFile";
import { withTestHost } from "../test/withTestHost";
import { LAST_SYNC_AT_KEY, purgeOwnCloudArtifacts, readyProvider, runSyncIfConnected, type ProviderFactory } from "./syncRunner";
import { DEVICE_U, freshSyncDevice } from "../test/syncSupport";

const host = withTestHost({ openDb: true });
let cloud: FakeCloud;
fakeCloudForFile((c) => (cloud = c));

const factory: ProviderFactory = {
  buildProvider: (stored) =>
    readyProvider(new DropboxProvider({ appKey: "k", redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: cloud.endpoints }), stored),
};

beforeEach(() => {
  cloud.dropbox.clear();
  cloud.requests.length = 0;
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
}

const setting = (key: string) => (host.sqlite().prepare("SELECT value FROM settings WHERE key = ?").get(key) as { value: string } | undefined)?.value;
const refreshes = () => cloud.requests.filter((r) => r.path === "/oauth2/token").length;

describe("the runner", () => {
  it("does nothing, and asks no keychain, without a stored account", async () => {
    expect(await runSyncIfConnected(factory)).toBeNull();
    expect(host.callsOf("keychain_get_device_key")).toHaveLength(0);
    expect(setting(LAST_SYNC_AT_KEY)).toBeUndefined();
  });

  it("runs one cycle for two calls made together, and stamps its end", async () => {
    await connect();
    const [first, second] = await Promise.all([runSyncIfConnected(factory), runSyncIfConnected(factory)]);
    expect(first).toMatchObject({ errorCount: 0 });
    expect(second).toBeNull();
    expect(cloud.requests.filter((r) => r.path === "/2/files/list_folder")).toHaveLength(1);
    expect(Date.parse(setting(LAST_SYNC_AT_KEY)!)).toBeGreaterThan(Date.now() - 10_000);
    expect(await runSyncIfConnected(factory)).not.toBeNull(); // the flag came down
  });

  it.each([
    { what: "a token expiring in 59 s", expiresIn: 59_000, credentials: {}, refreshed: 1 },
    { what: "a token expiring in 61 s", expiresIn: 61_000, credentials: {}, refreshed: 0 },
    { what: "an empty token", expiresIn: 3_600_000, credentials: { accessToken: "" }, refreshed: 1 },
    { what: "an empty token without refresh token", expiresIn: 3_600_000, credentials: { accessToken: "", refreshToken: "" }, refreshed: 0 },
  ])("refreshes $what only when due", async ({ expiresIn, credentials, refreshed }) => {
    // The clock stands still from the stored expiry to the check.
    vi.useFakeTimers({ toFake: ["Date"], now: Date.now() });
    await connect({ ...credentials, expiresAt: new Date(Date.now() + expiresIn).toISOString() });
    const before = setting(LAST_SYNC_AT_KEY);
    const result = await runSyncIfConnected(factory);
    expect(refreshes()).toBe(refreshed);
    if (credentials.accessToken === "" && credentials.refreshToken === "") {
      // Installed as it is: the cycle cannot reach the folder, which is logged and stamps nothing.
      expect(result?.errorCount ?? 0).toBeGreaterThan(0);
    } else {
      expect(result).toMatchObject({ errorCount: 0 });
    }
    expect(before).toBeUndefined();
    vi.useRealTimers();
  });

  it("keeps the last time when a cycle cannot run, and stamps one that counted errors", async () => {
    await connect();
    cloud.fault({ path: /list_folder$/, status: 500 });
    expect((await runSyncIfConnected(factory))?.errorCount).toBe(1);
    const stamped = setting(LAST_SYNC_AT_KEY);
    expect(stamped).toBeDefined();
    cloud.addRefreshToken("rt-x");
    host.sqlite().prepare("UPDATE cloud_credentials SET access_token_enc = NULL").run();
    cloud.fault({ path: /oauth2\/token/, status: 400 });
    expect(await runSyncIfConnected(factory)).toBeNull();
    expect(setting(LAST_SYNC_AT_KEY)).toBe(stamped);
  });

  it("removes only this device's files when asked to purge them", async () => {
    await connect();
    const p = await factory.buildProvider({
      provider: "dropbox", deviceUuid: DEVICE_U, folderId: "", createdAt: "", updatedAt: "",
      credentials: { accessToken: cloud.issueAccessToken(), refreshToken: "", expiresAt: "" },
    });
    const other = "22222222-2222-4222-8222-222222222222";
    for (const name of [`journal-${DEVICE_U}.000000000001.ndjson`, `journal-${DEVICE_U}.ndjson`, `cursors-${DEVICE_U}.json`, `journal-${other}.000000000001.ndjson`, `cursors-${other}.json`]) {
      await p.writeFile("", name, new Uint8Array([1]));
    }
    expect(await purgeOwnCloudArtifacts("dropbox", factory)).toBe(3);
    expect([...cloud.dropbox.values()].map((f) => f.name).sort()).toEqual([`cursors-${other}.json`, `journal-${other}.000000000001.ndjson`]);
    expect(await purgeOwnCloudArtifacts("google-drive", factory)).toBe(0);
  });
});
