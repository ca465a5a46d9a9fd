import { renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { toDateKey } from "./dates";
import {
  estActiviteDuCarnet,
  fenetreOuverte,
  getNouveautesDepuis,
  NOUVEAUTES_DEPUIS_KEY,
  resetNouveautesDepuis,
  useNouveautes,
} from "./nouveautes";
import { getSettings, setSettings } from "./settings";

describe("fenetreOuverte", () => {
  it.each([
    ["2025-01-01", "2025-01-01", true],
    ["2025-01-01", "2025-03-01", true], // day 59
    ["2025-01-01", "2025-03-02", false], // day 60
    ["2025-03-01", "2025-04-30", false], // 60 days across the clock change
    ["2025-03-01", "2025-04-29", true],
    ["2025-01-10", "2025-01-01", true],
    ["pas une date", "2025-01-01", false],
    ["2025-13-45", "2025-01-01", false],
  ])("from %s, on %s: %s", (start, today, open) => {
    expect(fenetreOuverte(start, today)).toBe(open);
  });
});

it("flags exactly the booklet activities", () => {
  expect(["ACT101", "ACT131"].map(estActiviteDuCarnet)).toEqual([true, true]);
  expect(["ACT100", "ACT132", "ACTS01", "act101"].map(estActiviteDuCarnet)).toEqual([false, false, false, false]);
});

describe("novelty start date", () => {
  beforeEach(() => {
    resetNouveautesDepuis();
  });

  const host = withTestHost();

  it("writes today's key once and shares it between simultaneous callers", async () => {
    const [a, b] = await Promise.all([getNouveautesDepuis(), getNouveautesDepuis()]);
    expect(a).toBe(toDateKey(new Date()));
    expect(b).toBe(a);
    expect(await getSettings(NOUVEAUTES_DEPUIS_KEY)).toBe(a);
    const writes = host.callsOf("plugin:sql|execute").filter((c) => c.args.values && (c.args.values as unknown[])[0] === NOUVEAUTES_DEPUIS_KEY);
    expect(writes).toHaveLength(1);
  });

  it("keeps a well-formed stored date", async () => {
    await setSettings(NOUVEAUTES_DEPUIS_KEY, "2024-02-03");
    expect(await getNouveautesDepuis()).toBe("2024-02-03");
  });

  it.each(["2024-2-03", "2024-02-3", "", "hier"])("replaces the malformed %j by today", async (stored) => {
    await setSettings(NOUVEAUTES_DEPUIS_KEY, stored);
    expect(await getNouveautesDepuis()).toBe(toDateKey(new Date()));
    expect(await getSettings(NOUVEAUTES_DEPUIS_KEY)).toBe(toDateKey(new Date()));
  });

  it("forgets a failure so the next caller tries again", async () => {
    host.failNext("plugin:sql|select", "database is locked", 1);
    await expect(getNouveautesDepuis()).rejects.toThrow("database is locked");
    await expect(getNouveautesDepuis()).resolves.toBe(toDateKey(new Date()));
  });

  it("opens the window in the hook, and a failure leaves it closed in silence", async () => {
    const { result } = renderHook(() => useNouveautes());
    expect(result.current.enCours).toBe(false);
    await waitFor(() => expect(result.current.enCours).toBe(true));
    expect(result.current.estNouvelle("ACT110")).toBe(true);
    expect(result.current.estNouvelle("ACT010")).toBe(false);

    resetNouveautesDepuis();
    host.failNext("plugin:sql|select", "boom");
    const error = vi.spyOn(console, "error");
    const closed = renderHook(() => useNouveautes());
    await new Promise((r) => setTimeout(r, 20));
    expect(closed.result.current.enCours).toBe(false);
    expect(closed.result.current.estNouvelle("ACT110")).toBe(false);
    expect(error).not.toHaveBeenCalled();
  });

  it("draws the window at once when the start date was read before (as at start-up)", async () => {
    await getNouveautesDepuis();
    const { result } = renderHook(() => useNouveautes());
    expect(result.current.enCours).toBe(true);
  });

  it("closes the hook's window 60 days after the start", async () => {
    await setSettings(NOUVEAUTES_DEPUIS_KEY, "2000-01-01");
    const { result } = renderHook(() => useNouveautes());
    await new Promise((r) => setTimeout(r, 20));
    expect(result.current.enCours).toBe(false);
  });
});
