import { describe, expect, it } from "vitest";
import { addDays, JOURS_SEMAINE, startOfWeek, toDateKey } from "./dates";

const local = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);

describe("toDateKey", () => {
  it("uses the local calendar day, zero-padded", () => {
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe("Europe/Paris");
    expect(toDateKey(local(2025, 1, 5))).toBe("2025-01-05");
    // 23:30 UTC on 31 December is already 1 January in Paris.
    expect(toDateKey(new Date(Date.UTC(2024, 11, 31, 23, 30)))).toBe("2025-01-01");
    expect(toDateKey(local(987, 12, 31))).toBe("0987-12-31");
  });
});

describe("addDays across daylight-saving changes", () => {
  it.each([
    // spring forward: 30 March 2025 has 23 hours
    [local(2025, 3, 29), 1, "2025-03-30", 0],
    [local(2025, 3, 29), 2, "2025-03-31", 0],
    [local(2025, 3, 30, 12), 1, "2025-03-31", 12],
    // fall back: 26 October 2025 has 25 hours
    [local(2025, 10, 26), 1, "2025-10-27", 0],
    [local(2025, 10, 27, 0, 30), -1, "2025-10-26", 0],
    [local(2025, 10, 20, 9), 7, "2025-10-27", 9],
    [local(2024, 2, 28), 1, "2024-02-29", 0],
    [local(2025, 1, 1), -1, "2024-12-31", 0],
  ])("%s + %i days is %s at hour %i", (date, n, key, hour) => {
    const next = addDays(date, n);
    expect(toDateKey(next)).toBe(key);
    expect(next.getHours()).toBe(hour);
    expect(next.getMinutes()).toBe(date.getMinutes());
  });

  it("does not change its argument", () => {
    const date = local(2025, 3, 29);
    addDays(date, 3);
    expect(toDateKey(date)).toBe("2025-03-29");
  });
});

describe("startOfWeek", () => {
  it.each([
    [local(2025, 3, 30, 15), "2025-03-24"], // a Sunday goes back six days, across the change
    [local(2025, 3, 24, 8), "2025-03-24"], // a Monday is its own start
    [local(2025, 10, 29), "2025-10-27"],
    [local(2025, 1, 1), "2024-12-30"],
  ])("of %s is %s, time kept", (date, key) => {
    const monday = startOfWeek(date);
    expect(toDateKey(monday)).toBe(key);
    expect(monday.getDay()).toBe(1);
    expect(monday.getHours()).toBe(date.getHours());
  });
});

it("lists the weekdays Sunday first, by getDay", () => {
  expect(JOURS_SEMAINE[local(2025, 3, 30).getDay()]).toBe("dimanche");
  expect(JOURS_SEMAINE[local(2025, 3, 31).getDay()]).toBe("lundi");
  expect(JOURS_SEMAINE).toHaveLength(7);
});
