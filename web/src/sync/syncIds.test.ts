import { beforeEach, describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { getRowClock, hasNaturalSyncKey, toLocalId, toSyncId, upsertRowState } from "./rowState";
import { estReglagePartage } from "./reglagesPartages";
import {
  decomposerSyncIdCarnet,
  decomposerSyncIdNotation,
  enfantLocalIdDepuisSyncId,
  syncIdDeLaNotation,
  syncIdDuCarnet,
} from "./syncIds";
import { connectCloud, DEVICE_U } from "../test/syncSupport";

const U = DEVICE_U;
const V = "22222222-2222-4222-8222-222222222222";

describe("splitting sync ids", () => {
  it.each([
    [`${U}:7#2025-03-04#12`, { enfantSyncId: `${U}:7`, planningDate: "2025-03-04", plageId: 12 }],
    ["a#b#2025-03-04#3", { enfantSyncId: "a#b", planningDate: "2025-03-04", plageId: 3 }],
    [`${U}:7#2025-3-4#12`, null],
    ["#2025-03-04#12", null],
    ["a#b", null],
    [`${U}:7#2025-03-04#douze`, null],
    [`${U}:7#2025-03-04#`, null],
    [`${U}:7#2025-03-04#1.5`, null],
  ])("a rating id %s gives %o", (id, expected) => {
    expect(decomposerSyncIdNotation(id)).toEqual(expected);
  });

  it.each([
    [`${U}:7#2025-03-04`, { enfantSyncId: `${U}:7`, date: "2025-03-04" }],
    ["x#y#2025-12-31", { enfantSyncId: "x#y", date: "2025-12-31" }],
    ["#2025-03-04", null],
    [`${U}:7`, null],
    [`${U}:7#04/03/2025`, null],
  ])("a daily-report id %s gives %o", (id, expected) => {
    expect(decomposerSyncIdCarnet(id)).toEqual(expected);
  });
});

it("shares the festive-day choices alone", () => {
  expect(estReglagePartage("saison.fetes")).toBe(true);
  expect(estReglagePartage("sync.device_uuid")).toBe(false);
  expect(hasNaturalSyncKey("settings")).toBe(true);
  expect(hasNaturalSyncKey("enfants")).toBe(false);
});

describe("the row identity map", () => {
  const host = withTestHost();

  beforeEach(async () => {
    await connectCloud(host);
  });

  const state = (syncId: string, localId: string, clock = "2025-01-01T00:00:00.000Z") =>
    upsertRowState({ tableName: "enfants", syncId, localId, rowUpdatedAt: clock, deleted: false });

  it("computes an own row's id, and maps a received one through its entry", async () => {
    expect(await toSyncId("enfants", "7", U)).toBe(`${U}:7`);
    await state(`${V}:3`, "9");
    expect(await toSyncId("enfants", "9", U)).toBe(`${V}:3`);
    expect(await toSyncId("planning", "2025-03-04", U)).toBe("2025-03-04");
  });

  it("takes the earliest entry when a local id was mapped twice", async () => {
    await state(`${V}:3`, "9");
    await state(`${V}:8`, "9");
    expect(await toSyncId("enfants", "9", U)).toBe(`${V}:3`);
  });

  it("reads an own id without an entry, and knows nothing of an unreceived one", async () => {
    expect(await toLocalId("enfants", `${U}:7`, U)).toBe("7");
    expect(await toLocalId("enfants", `${V}:99`, U)).toBeNull();
    await state(`${V}:3`, "9");
    expect(await toLocalId("enfants", `${V}:3`, U)).toBe("9");
    expect(await toLocalId("ratings", "x#2025-01-01#1", U)).toBe("x#2025-01-01#1");
  });

  it("updates the local id, clock and tombstone of an existing entry", async () => {
    await state(`${V}:3`, "9", "2025-01-01T00:00:00.000Z");
    await upsertRowState({ tableName: "enfants", syncId: `${V}:3`, localId: "10", rowUpdatedAt: "2025-02-01T00:00:00.000Z", deleted: true });
    expect(await getRowClock("enfants", `${V}:3`)).toBe("2025-02-01T00:00:00.000Z");
    expect(await getRowClock("enfants", `${V}:4`)).toBeNull();
    const rows = host.sqlite().prepare("SELECT local_id, deleted FROM sync_row_state").all();
    expect(rows).toEqual([{ local_id: "10", deleted: 1 }]);
  });

  it("builds rating and daily-report ids on the child's sync id", async () => {
    await state(`${V}:3`, "9");
    expect(await syncIdDeLaNotation(9, "2025-03-04", 12)).toBe(`${V}:3#2025-03-04#12`);
    expect(await syncIdDuCarnet(7, "2025-03-04")).toBe(`${U}:7#2025-03-04`);
  });

  it.each([
    [`${U}:7`, 7],
    [`${V}:3`, 9],
    [`${V}:99`, null],
    [`${U}:abc`, null],
  ])("reads the child of %s as local id %s", async (syncId, expected) => {
    await state(`${V}:3`, "9");
    expect(await enfantLocalIdDepuisSyncId(syncId)).toBe(expected);
  });
});
