import { fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { _resetDeviceKeyCache } from "../cloud/deviceKey";
import { i18n } from "../i18n";
import { SynchronisationSection } from "./SynchronisationSection";
import { _resetSyncStore } from "./useSyncStore";
import { browserAndListener, syncSectionFixture } from "../test/syncSectionFixture";

// A connection that fails at the service (the token exchange, the folder) is told in her
// language, never as the service's raw answer; the detail stays in the console.

const fixture = syncSectionFixture();
const { host } = fixture;

beforeEach(() => browserAndListener(host));

describe("a connection that fails at the service", () => {
  it.each([
    { lang: "fr", what: "the token exchange", fault: { path: /\/token$/, status: 400, body: '{"error":"invalid_grant"}' } },
    { lang: "en", what: "the token exchange", fault: { path: /\/token$/, status: 400, body: '{"error":"invalid_grant"}' } },
    { lang: "de", what: "the folder search", fault: { method: "GET", path: /\/drive\/v3\/files$/, status: 500, body: "backend error" } },
  ])("is told in $lang when $what fails, without the service's answer", async ({ lang, fault }) => {
    await i18n.changeLanguage(lang);
    fixture.cloud.fault(fault);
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
