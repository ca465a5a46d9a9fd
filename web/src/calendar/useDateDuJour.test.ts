import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { delaiJusquAMinuit, useDateDuJour } from "./useDateDuJour";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe("delaiJusquAMinuit", () => {
  it.each([
    [new Date(2026, 5, 10, 23, 59, 0), 60_000],
    [new Date(2026, 5, 10, 0, 0, 0), 24 * 3_600_000],
    [new Date(2026, 2, 29, 0, 0, 0), 23 * 3_600_000], // spring change: a 23-hour day
    [new Date(2026, 9, 25, 0, 0, 0), 25 * 3_600_000], // autumn change: a 25-hour day
    [new Date(2026, 11, 31, 12, 0, 0), 12 * 3_600_000],
  ])("from %s is %i ms", (maintenant, attendu) => {
    expect(delaiJusquAMinuit(maintenant)).toBe(attendu);
  });
});

describe("useDateDuJour", () => {
  it("moves to the new day at midnight, again and again, across a clock change", () => {
    vi.setSystemTime(new Date(2026, 2, 28, 23, 59, 30));
    const { result } = renderHook(() => useDateDuJour());
    expect(result.current).toBe("2026-03-28");
    act(() => vi.advanceTimersByTime(29_000));
    expect(result.current).toBe("2026-03-28");
    act(() => vi.advanceTimersByTime(1_000));
    expect(result.current).toBe("2026-03-29");
    act(() => vi.advanceTimersByTime(23 * 3_600_000 - 1));
    expect(result.current).toBe("2026-03-29");
    act(() => vi.advanceTimersByTime(1));
    expect(result.current).toBe("2026-03-30");
  });

  it("checks the day when the window comes back after the timer stalled", () => {
    vi.setSystemTime(new Date(2026, 0, 10, 18, 0));
    const { result } = renderHook(() => useDateDuJour());
    // The computer slept: the clock jumped without the timer firing.
    vi.setSystemTime(new Date(2026, 0, 12, 8, 0));
    expect(result.current).toBe("2026-01-10");
    act(() => {
      window.dispatchEvent(new Event("focus"));
    });
    expect(result.current).toBe("2026-01-12");
    vi.setSystemTime(new Date(2026, 0, 13, 8, 0));
    act(() => {
      document.dispatchEvent(new Event("visibilitychange"));
    });
    expect(result.current).toBe("2026-01-13");
    // The timer was armed again from the new time: next midnight is 16 hours away.
    act(() => vi.advanceTimersByTime(16 * 3_600_000));
    expect(result.current).toBe("2026-01-14");
  });

  it("leaves no timer behind once unmounted", () => {
    vi.setSystemTime(new Date(2026, 0, 10, 18, 0));
    const { unmount } = renderHook(() => useDateDuJour());
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
