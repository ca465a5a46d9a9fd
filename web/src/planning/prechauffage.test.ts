import { afterEach, describe, expect, it, vi } from "vitest";
import { genererPlanning } from "./generation";
import type { ResultatPlanning } from "./modele";
import { activite } from "./moteur.fixtures";
import { prechaufferMoteur } from "./prechauffage";

vi.mock("./generation", async (importOriginal) => {
  const vrai = await importOriginal<typeof import("./generation")>();
  return { ...vrai, genererPlanning: vi.fn(vrai.genererPlanning) };
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  vi.mocked(genererPlanning).mockClear();
});

const MAPPING = new Map<string, number[]>();

describe("warming the engine", () => {
  it("plans one throw-away day with an activity once the page is idle, once per catalogue", async () => {
    vi.useFakeTimers();
    const espion = vi.mocked(genererPlanning);
    const catalogue = [activite("ACT1", { theme_principal: "creatif" })];
    prechaufferMoteur(catalogue, [], MAPPING);
    prechaufferMoteur(catalogue, [], MAPPING);
    expect(espion).not.toHaveBeenCalled(); // not while the page is busy
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(espion).toHaveBeenCalledTimes(1));
    const resultat = espion.mock.results[0]!.value as ResultatPlanning;
    expect(resultat.joursPlanifies[0]!.plages.some((p) => p.activite?.activiteId === "ACT1")).toBe(true);
  });

  it("waits for the page's next frame, so the screen that asked is painted first", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    const images: FrameRequestCallback[] = [];
    vi.stubGlobal("requestAnimationFrame", (rappel: FrameRequestCallback) => images.push(rappel));
    const espion = vi.mocked(genererPlanning);
    prechaufferMoteur([activite("ACT3")], [], MAPPING);
    await vi.advanceTimersByTimeAsync(5000);
    expect(espion).not.toHaveBeenCalled();
    expect(images).toHaveLength(1);
    images[0]!(0);
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(espion).toHaveBeenCalledTimes(1));
  });

  it("runs in the idle moment of a caller that has one, without waiting for another frame", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    const images: FrameRequestCallback[] = [];
    vi.stubGlobal("requestAnimationFrame", (rappel: FrameRequestCallback) => images.push(rappel));
    const espion = vi.mocked(genererPlanning);
    prechaufferMoteur([activite("ACT4")], [], MAPPING, {}, (travail) => travail());
    await vi.waitFor(() => expect(espion).toHaveBeenCalledTimes(1));
    expect(images).toHaveLength(0);
  });

  it("never fails the page when the engine throws", async () => {
    vi.useFakeTimers();
    vi.mocked(genererPlanning).mockImplementationOnce(() => {
      throw new Error("panne");
    });
    const avertissement = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    prechaufferMoteur([activite("ACT2")], [], MAPPING);
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(avertissement).toHaveBeenCalled());
  });
});
