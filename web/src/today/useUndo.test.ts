import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PlagePlanifiee } from "../planning/modele";
import { DUREE_ANNULATION_MS, useUndo } from "./useUndo";

const plage = (titre: string): PlagePlanifiee => ({
  plageHoraireId: 1,
  heureDebut: "09:00",
  heureFin: "10:00",
  type: "activite_dirigee",
  nom: "",
  activite: {
    activiteId: titre,
    titre,
    themes: [],
    enfantsConcernes: [],
    duree: 20,
    materielRequis: [],
    raisonsDuChoix: [],
  },
});

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe("the undo registry", () => {
  it("offers a slot back for ten seconds", () => {
    const { result } = renderHook(() => useUndo());
    act(() => result.current.registerUndo(1, plage("A")));
    expect(result.current.canUndo(1)).toBe(true);
    act(() => vi.advanceTimersByTime(DUREE_ANNULATION_MS - 1));
    expect(result.current.canUndo(1)).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.canUndo(1)).toBe(false);
    expect(result.current.consumeUndo(1)).toBeUndefined();
  });

  it("keeps only the slot before the last swap, with a fresh timer", () => {
    const { result } = renderHook(() => useUndo());
    act(() => result.current.registerUndo(1, plage("A")));
    act(() => vi.advanceTimersByTime(6000));
    act(() => result.current.registerUndo(1, plage("B")));
    act(() => vi.advanceTimersByTime(6000));
    expect(result.current.canUndo(1)).toBe(true);
    let rendue: PlagePlanifiee | undefined;
    act(() => {
      rendue = result.current.consumeUndo(1);
    });
    expect(rendue?.activite?.titre).toBe("B");
    expect(result.current.canUndo(1)).toBe(false);
  });

  it("keeps a copy, not the slot that was given", () => {
    const { result } = renderHook(() => useUndo());
    const donnee = plage("A");
    act(() => result.current.registerUndo(1, donnee));
    donnee.activite!.titre = "changée";
    expect(result.current.consumeUndo(1)?.activite?.titre).toBe("A");
  });

  it("forgets everything on reset and when the screen goes", () => {
    const { result, unmount } = renderHook(() => useUndo());
    act(() => {
      result.current.registerUndo(1, plage("A"));
      result.current.registerUndo(2, { ...plage("B"), plageHoraireId: 2 });
    });
    act(() => result.current.resetAll());
    expect(result.current.canUndo(1) || result.current.canUndo(2)).toBe(false);
    act(() => result.current.registerUndo(3, plage("C")));
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
