import { fireEvent, render, screen } from "@testing-library/react";
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { _resetDeviceKeyCache } from "../cloud/deviceKey";
import { i18n } from "../i18n";
import { startFakeCloud, type FakeCloud } from "../test/fakeCloud";
import { withTestHost } from "../test/withTestHost";
import { SynchronisationSection } from "./SynchronisationSection";
import { DEVICE_U, resetSyncCaches } from "./testSupport";
import { _resetSyncStore } from "./useSyncStore";

// A connection that fails at the service (the token exchange, the folder) is told in her
// language, never as the service's raw answer; the detail stays in the console.

const host = withTestHost({ openDb: true });
let cloud: FakeCloud;
const deployment = globalThis as { __GRELUNE_DEPLOYMENT__?: Record<string, string> };

beforeAll(async () => {
  cloud = await startFakeCloud();
  deployment.__GRELUNE_DEPLOYMENT__ = { ...cloud.endpoints };
});
afterAll(async () => {
  delete deployment.__GRELUNE_DEPLOYMENT__;
  await cloud.close();
});

beforeEach(() => {
  cloud.drive.clear();
  cloud.requests.length = 0;
  _resetSyncStore();
  _resetDeviceKeyCache();
  resetSyncCaches();
  localStorage.clear();
  const keychain = new Map<string, string>();
  host.handle("keychain_get_device_key", () => keychain.get("k") ?? null);
  host.handle("keychain_set_device_key", (args) => void keychain.set("k", String(args.value)));
  host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.device_uuid', ?)").run(DEVICE_U);
  // The browser follows the provider's page back to the host's listener.
  let arrive!: (q: URLSearchParams) => void;
  const arrived = new Promise<URLSearchParams>((ok) => (arrive = ok));
  host.handle("oauth_loopback_listen", async () => (await arrived).get("code"));
  host.handle("plugin:opener|open_url", async (args) => {
    const answer = await fetch(String(args.url), { redirect: "manual" });
    arrive(new URL(answer.headers.get("location") ?? "").searchParams);
  });
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("a connection that fails at the service", () => {
  it.each([
    { lang: "fr", what: "the token exchange", fault: { path: /\/token$/, status: 400, body: '{"error":"invalid_grant"}' } },
    { lang: "en", what: "the token exchange", fault: { path: /\/token$/, status: 400, body: '{"error":"invalid_grant"}' } },
    { lang: "de", what: "the folder search", fault: { method: "GET", path: /\/drive\/v3\/files$/, status: 500, body: "backend error" } },
  ])("is told in $lang when $what fails, without the service's answer", async ({ lang, fault }) => {
    await i18n.changeLanguage(lang);
    cloud.fault(fault);
    render(<SynchronisationSection />);
    fireEvent.click(await screen.findByTestId("sync-connecter-google"));
    const box = await screen.findByTestId("sync-echec-connexion");
    const text = box.textContent ?? "";
    expect(text).toContain(i18n.t("reglages.sync.connect_error_title"));
    expect(text).toContain(i18n.t("reglages.sync.connect_error_unknown"));
    expect(text).not.toMatch(/\[google-drive\]|invalid_grant|backend error/);
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM cloud_credentials").get()).toEqual({ n: 0 });
    await i18n.changeLanguage("fr");
  });
});
