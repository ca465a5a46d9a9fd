import { existsSync, mkdirSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { closeDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { autoBackupDay, runAutoBackup } from "./autoBackup";

const host = withTestHost({ openDb: true });
const folder = () => join(host.dataDir, "backups");
const at = (text: string) => new Date(text);

describe("autoBackupDay", () => {
  it.each([
    ["grelune-backup-20250307-0805.db", "20250307"],
    ["grelune-backup-20250307-0805-extra.db", "20250307"],
    ["grelune-backup-20250307.db", null],
    ["grelune-backup-.db", null],
    ["other-20250307-0805.db", null],
    ["grelune-backup-20250307-0805.db.bak", null],
  ])("%s → %s", (name, day) => expect(autoBackupDay(name)).toBe(day));
});

describe("runAutoBackup", () => {
  it("skips without a database and creates no folder", async () => {
    await closeDb();
    host.uninstall();
    const { installTestHost } = await import("../test/hostAdapter");
    const fresh = installTestHost();
    try {
      expect(await runAutoBackup()).toEqual({ kind: "skipped", reason: "no-source" });
      expect(existsSync(join(fresh.dataDir, "backups"))).toBe(false);
    } finally {
      fresh.uninstall();
    }
  });

  it("copies once a day, as a database, under the day's name", async () => {
    const first = await runAutoBackup(at("2025-03-07T08:05:00"));
    expect(first).toEqual({ kind: "done", path: join(folder(), "grelune-backup-20250307-0805.db") });
    expect(await runAutoBackup(at("2025-03-07T23:59:00"))).toEqual({ kind: "skipped", reason: "already-today" });
    expect((await runAutoBackup(at("2025-03-08T00:01:00"))).kind).toBe("done");
    expect(readdirSync(folder()).sort()).toEqual(["grelune-backup-20250307-0805.db", "grelune-backup-20250308-0001.db"]);
  });

  it("keeps the three newest days and never touches other names", async () => {
    mkdirSync(folder(), { recursive: true });
    const others = ["grelune-backup-nodash.db", "notes.txt", "grelune-backup-20000101.db"];
    for (const name of [
      "grelune-backup-20250301-0900.db",
      "grelune-backup-20250302-0900.db",
      "grelune-backup-20250303-0900.db",
      "grelune-backup-20250304-0900.db",
      ...others,
    ])
      writeFileSync(join(folder(), name), "old");
    expect((await runAutoBackup(at("2025-03-07T08:05:00"))).kind).toBe("done");
    expect(readdirSync(folder()).sort()).toEqual(
      [
        "grelune-backup-20250303-0900.db",
        "grelune-backup-20250304-0900.db",
        "grelune-backup-20250307-0805.db",
        ...others,
      ].sort(),
    );
  });

  it("never fails its caller", async () => {
    host.failNext("plugin:sql|backup_to", "disk full");
    expect(await runAutoBackup()).toEqual({ kind: "skipped", reason: "error" });
  });
});
