import { afterEach, describe, expect, it, vi } from "vitest";
import { apresLaProchaineImage, quandInactif } from "./inactif";

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

/** Frames drawn only when the test says so. */
function images() {
  const enAttente: FrameRequestCallback[] = [];
  vi.stubGlobal("requestAnimationFrame", (rappel: FrameRequestCallback) => enAttente.push(rappel));
  return {
    enAttente,
    peindre() {
      const rappels = enAttente.splice(0);
      rappels.forEach((rappel) => rappel(0));
    },
  };
}

describe("idle work", () => {
  it.each([
    ["with idle callbacks", true],
    ["without them (a short delay)", false],
  ])("never begins before the next frame is painted, then waits for the page to be idle: %s", async (_, avecRappels) => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    const image = images();
    const inactifs: (() => void)[] = [];
    vi.stubGlobal("requestIdleCallback", avecRappels ? (rappel: () => void) => inactifs.push(rappel) : undefined);
    const travail = vi.fn();
    quandInactif(travail);
    // However long the page stays busy before its frame.
    await vi.advanceTimersByTimeAsync(5000);
    expect([travail.mock.calls.length, inactifs.length]).toEqual([0, 0]);
    image.peindre();
    await vi.advanceTimersByTimeAsync(0);
    expect(travail).not.toHaveBeenCalled();
    if (avecRappels) inactifs.splice(0).forEach((rappel) => rappel());
    else await vi.advanceTimersByTimeAsync(200);
    expect(travail).toHaveBeenCalledTimes(1);
  });

  it("after the next frame runs in a task of its own, once that frame's callbacks are done", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const image = images();
    const ordre: string[] = [];
    apresLaProchaineImage(() => ordre.push("travail"));
    image.peindre();
    ordre.push("image");
    await vi.advanceTimersByTimeAsync(0);
    expect(ordre).toEqual(["image", "travail"]);
  });
});
