import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";
import { startFakeCloud, type FakeCloud } from "./fakeCloud";
import type { TestHost } from "./hostAdapter";
import { withTestHost } from "./withTestHost";
import { freshSyncDevice, resetSyncCaches } from "./syncSupport";
import { _resetSyncStore } from "../sync/useSyncStore";

// Test set-up of the synchronisation section and its store: the migrated database, a cloud on
// 127.0.0.1 reached through the deployment's addresses as the application reaches it, a keychain
// held in memory, this device's identity, and a fresh store for every test.

/** Identifiers as a deployment gives them; the fake cloud accepts any. */
const TEST_CLOUD_IDS = { googleClientIdDesktop: "1234-test.apps.example", dropboxAppKey: "testappkey" };

export interface SectionFixture {
  host: TestHost;
  readonly cloud: FakeCloud;
}

export function syncSectionFixture(): SectionFixture {
  const host = withTestHost({ openDb: true });
  let cloud!: FakeCloud;
  const deployment = globalThis as { __GRELUNE_DEPLOYMENT__?: Record<string, string> };

  beforeAll(async () => {
    cloud = await startFakeCloud();
    deployment.__GRELUNE_DEPLOYMENT__ = { ...cloud.endpoints, ...TEST_CLOUD_IDS };
  });
  afterAll(async () => {
    delete deployment.__GRELUNE_DEPLOYMENT__;
    await cloud.close();
  });

  beforeEach(() => {
    cloud.dropbox.clear();
    cloud.drive.clear();
    cloud.requests.length = 0;
    cloud.authorizeError = null;
    _resetSyncStore();
    localStorage.clear();
    freshSyncDevice(host);
  });
  afterEach(() => resetSyncCaches());

  return {
    host,
    get cloud() {
      return cloud;
    },
  };
}

/** The host's loopback listener and the system browser, as they behave together. */
export function browserAndListener(host: TestHost): void {
  let arrive!: (query: URLSearchParams) => void;
  let arrived = new Promise<URLSearchParams>((ok) => (arrive = ok));
  host.handle("oauth_loopback_listen", async (args) => {
    const q = await arrived;
    arrived = new Promise<URLSearchParams>((ok) => (arrive = ok));
    if (q.get("state") !== args.expectedState) throw new Error("oauth_bad_state");
    if (q.has("error")) throw new Error(`oauth_denied:${q.get("error")}`);
    return q.get("code");
  });
  host.handle("plugin:opener|open_url", async (args) => {
    const answer = await fetch(String(args.url), { redirect: "manual" });
    arrive(new URL(answer.headers.get("location") ?? "").searchParams);
  });
}
