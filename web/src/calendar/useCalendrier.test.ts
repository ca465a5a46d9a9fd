import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setSettings } from "../data/settings";
import { i18n } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { _resetChoixFetesLus, loadChoixFetes } from "./choixStore";
import { useCalendrier } from "./useCalendrier";

async function laisserRepondre() {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(20);
  });
}

async function monter(date: Date) {
  vi.setSystemTime(date);
  const rendu = renderHook(() => useCalendrier());
  for (let i = 0; i < 10 && !rendu.result.current.pret; i++) await laisserRepondre();
  return rendu;
}

beforeEach(() => {
  // The test host answers through timers: let the fake clock follow real time too.
  vi.useFakeTimers({ shouldAdvanceTime: true });
});

afterEach(() => {
  vi.useRealTimers();
});

const host = withTestHost();

beforeEach(async () => {
  _resetChoixFetesLus();
  await act(() => i18n.changeLanguage("fr"));
});

describe("useCalendrier", () => {
  it("answers nothing until the choices are read, then the day", async () => {
    vi.setSystemTime(new Date(2026, 2, 20, 10, 0));
    const { result } = renderHook(() => useCalendrier());
    expect(result.current.pret).toBe(false);
    expect(result.current.palette).toBeNull();
    expect(result.current.resolveurFete("2026-10-25")).toBeNull();
    for (let i = 0; i < 10 && !result.current.pret; i++) await laisserRepondre();
    const c = result.current;
    expect(c.pret).toBe(true);
    expect(c.palette?.couleurs[0]).toBe("#6BA46F");
    expect(c.titreBandeau).toBe(i18n.t("calendrier.saison.premier_jour.printemps"));
    expect(c.mentionBandeau).toBe(i18n.t("calendrier.theme.semis_pousses"));
    expect(c.resolveurFete("2026-10-25")).toBe("citrouilles");
    expect(c.actives.has("printemps")).toBe(true);
  });

  it("draws at once with the choices read before, then brings a change made since", async () => {
    vi.setSystemTime(new Date(2026, 7, 8, 9, 0));
    await setSettings("saison.fetes", '{"journee_du_chat":"oui"}');
    await loadChoixFetes();
    await setSettings("saison.fetes", '{"journee_du_chat":"non"}');
    const { result } = renderHook(() => useCalendrier());
    expect(result.current.pret).toBe(true);
    expect(result.current.actives.has("journee_du_chat")).toBe(true);
    for (let i = 0; i < 10 && result.current.actives.has("journee_du_chat"); i++) await laisserRepondre();
    expect(result.current.actives.has("journee_du_chat")).toBe(false);
  });

  it("keeps its answer when the read finds the choices it drew with, so the screens are not drawn again", async () => {
    vi.setSystemTime(new Date(2026, 7, 8, 9, 0));
    await setSettings("saison.fetes", '{"journee_du_chat":"oui"}');
    await loadChoixFetes();
    const lectures = () => host.callsOf("plugin:sql|select").filter((c) => JSON.stringify(c.args.values) === '["saison.fetes"]').length;
    const avant = lectures();
    const { result } = renderHook(() => useCalendrier());
    const premier = result.current;
    for (let i = 0; i < 10 && lectures() === avant; i++) await laisserRepondre();
    await laisserRepondre();
    expect(lectures()).toBe(avant + 1);
    expect(result.current).toBe(premier);
  });

  it("follows the stored choices", async () => {
    await setSettings("saison.fetes", '{"hiver":"non","journee_du_chat":"oui"}');
    const { result } = await monter(new Date(2026, 0, 10, 9, 0));
    expect(result.current.saison).toBeNull();
    expect(result.current.actives.has("journee_du_chat")).toBe(true);
    expect(result.current.resolveurSaison("2026-02-01")).toBeNull();
    expect(result.current.resolveurTempsFort("2026-08-08")).toEqual({ nature: "fete", id: "journee_du_chat" });
  });

  it("logs a failed read and goes on with nothing active", async () => {
    host.failNext("plugin:sql|select", "disque illisible");
    const journal = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { result } = await monter(new Date(2026, 2, 20, 10, 0));
    expect(result.current.pret).toBe(true);
    expect(result.current.palette).toBeNull();
    expect(result.current.actives.size).toBe(0);
    expect(journal).toHaveBeenCalledWith("[saison] choix de fêtes illisibles :", expect.any(Error));
  });

  it("follows the interface language", async () => {
    const { result } = await monter(new Date(2026, 1, 14, 10, 0));
    expect(result.current.palette?.couleurs[0]).toBe("#E8467C");
    await act(() => i18n.changeLanguage("en-GB"));
    expect(result.current.palette?.couleurs[0]).toBe("#6B2D8B");
    expect(result.current.resolveurFete("2026-10-12")).toBe("feuilles_marrons");
  });

  it("moves to the next day at midnight without being shown again", async () => {
    const { result } = await monter(new Date(2026, 0, 20, 23, 59, 0));
    expect(result.current.clinOeil).toBeNull();
    await act(async () => {
      await vi.advanceTimersByTimeAsync(60_000);
    });
    expect(result.current.clinOeil?.id).toBe("journee_des_calins");
    expect(result.current.palette?.couleurs[0]).toBe("#E8804A");
  });
});
