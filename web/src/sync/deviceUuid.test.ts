import { beforeEach, expect, it, vi } from "vitest";
import { closeDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { _resetDeviceUuidCache, DEVICE_UUID_SETTINGS_KEY, generateUuid, getDeviceUuid } from "./deviceUuid";

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

const host = withTestHost();

beforeEach(() => {
  _resetDeviceUuidCache();
});

const storedRows = () =>
  host.sqlite().prepare("SELECT value FROM settings WHERE key = ?").all(DEVICE_UUID_SETTINGS_KEY) as { value: string }[];

it("gives concurrent first callers one value, stored once", async () => {
  const all = await Promise.all([getDeviceUuid(), getDeviceUuid(), getDeviceUuid(), getDeviceUuid()]);
  expect(new Set(all).size).toBe(1);
  expect(all[0]).toMatch(UUID_V4);
  expect(storedRows()).toEqual([{ value: all[0] }]);
});

it("keeps one stored value across page reloads", async () => {
  const first = await getDeviceUuid();
  _resetDeviceUuidCache();
  expect(await getDeviceUuid()).toBe(first);
});

it("lets a value stored by another writer in the meantime win", async () => {
  // Another page stores its value between this page's read and its own write.
  const theirs = "22222222-2222-4222-8222-222222222222";
  let raced = false;
  host.handle("plugin:sql|execute", (args) => {
    if (!raced && String(args.query).includes("ON CONFLICT(key)")) {
      raced = true;
      host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(DEVICE_UUID_SETTINGS_KEY, theirs);
    }
    const stmt = host.sqlite().prepare(String(args.query));
    const values = args.values as unknown[];
    const info = stmt.run(Object.fromEntries(values.map((v, i) => [i + 1, v])));
    return [info.changes, Number(info.lastInsertRowid)];
  });
  expect(await getDeviceUuid()).toBe(theirs);
  expect(storedRows()).toEqual([{ value: theirs }]);
});

it("replaces an empty stored value", async () => {
  await getDeviceUuid();
  host.sqlite().prepare("UPDATE settings SET value = '' WHERE key = ?").run(DEVICE_UUID_SETTINGS_KEY);
  _resetDeviceUuidCache();
  const uuid = await getDeviceUuid();
  expect(uuid).toMatch(UUID_V4);
  expect(storedRows()).toEqual([{ value: uuid }]);
});

it("passes a failing settings store to its caller, and asks again on the next call", async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  host.failNext("plugin:sql|load", "database is locked", 1);
  await expect(getDeviceUuid()).rejects.toThrow("database is locked");
  await closeDb();
  expect(await getDeviceUuid()).toMatch(UUID_V4);
});

it("builds a version-4 UUID from random bytes when the platform has no generator", () => {
  Object.defineProperty(globalThis.crypto, "randomUUID", { value: undefined, configurable: true });
  vi.spyOn(globalThis.crypto, "getRandomValues").mockImplementation((array) => {
    new Uint8Array(array.buffer, array.byteOffset, array.byteLength).fill(0xff);
    return array;
  });
  try {
    expect(generateUuid()).toBe("ffffffff-ffff-4fff-bfff-ffffffffffff");
  } finally {
    delete (globalThis.crypto as { randomUUID?: unknown }).randomUUID;
  }
});
