import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { _resetDeviceKeyCache } from "../cloud/deviceKey";
import { memoryKeychain } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { PwaMobileSection } from "./PwaMobileSection";

const host = withTestHost({ openDb: true });

beforeEach(() => {
  _resetDeviceKeyCache();
  memoryKeychain(host);
  // The clock is ours; the key derivation runs for real.
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval", "Date"], shouldAdvanceTime: true });
});
afterEach(() => vi.useRealTimers());

const countdown = () => screen.getByTestId("pwa-compte-a-rebours").textContent;

describe("the phone pairing section", () => {
  it("shows a code with its link and PIN, counts down, expires after ten minutes and starts again", async () => {
    render(<PwaMobileSection />);
    fireEvent.click(screen.getByTestId("pwa-generer"));
    expect(screen.getByTestId("pwa-generation")).toBeTruthy();
    const pin = await screen.findByTestId("pwa-pin", {}, { timeout: 20_000 });
    expect(pin.textContent).toMatch(/^\d{6}$/);
    expect(pin.getAttribute("aria-label")?.replace(/\u00a0/g, " ")).toBe(`code de connexion : ${pin.textContent!.split("").join(" ")}`);
    expect(screen.getByTestId("pwa-lien").textContent).toMatch(/^https:\/\/[^?]+\/pair\?t=[A-Za-z0-9_-]+$/);
    expect(countdown()).toContain("10:00");
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM pairing_tokens").get()).toEqual({ n: 1 });
    // The code can be on screen before the effect that starts its ticking has run.
    await vi.waitFor(() => expect(vi.getTimerCount()).toBeGreaterThan(0));

    await act(async () => void vi.advanceTimersByTime(1000));
    expect(countdown()).toContain("9:59");
    await act(async () => void vi.advanceTimersByTime(599_000));
    expect(screen.queryByTestId("pwa-pin")).toBeNull();
    expect(screen.getByTestId("pwa-expire").textContent).toContain("10 minutes");

    fireEvent.click(screen.getByTestId("pwa-nouveau-code"));
    const again = await screen.findByTestId("pwa-pin", {}, { timeout: 20_000 });
    expect(again.textContent).toMatch(/^\d{6}$/);
    expect(countdown()).toContain("10:00");
  }, 60_000);

  it("shows the failure when the keychain refuses, with no button", async () => {
    host.failNext("keychain_get_device_key", "trousseau verrouillé");
    render(<PwaMobileSection />);
    fireEvent.click(screen.getByTestId("pwa-generer"));
    const box = await screen.findByTestId("pwa-erreur");
    expect(box.textContent).toContain("impossible de générer le code");
    expect(box.textContent).toContain("trousseau verrouillé");
    expect(box.querySelector("button")).toBeNull();
  });
});
