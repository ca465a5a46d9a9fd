import { describe, expect, it } from "vitest";
import { fr } from "../i18n/fr";
import { withTestHost } from "../test/withTestHost";
import { BACKUP_REFUSALS, exportBackupZip, restoreBackupZip } from "./archive";

// The host writes and reads the archive (its own tests cover the format); the page asks where,
// hands the path over, shows how far the work has gone and words the host's refusals.

const host = withTestHost();

describe("exportBackupZip", () => {
  it("writes nothing when the save dialog is cancelled, and has the host write where it is told", async () => {
    host.handle("plugin:dialog|save", () => null);
    expect(await exportBackupZip()).toBe(false);
    expect(host.callsOf("plugin:sql|export_archive")).toEqual([]);

    host.handle("plugin:dialog|save", (args) => {
      expect(args.defaultPath).toMatch(/^grelune-\d{4}-\d{2}-\d{2}\.zip$/);
      return "/home/u/Desktop/chosen.zip";
    });
    host.handle("plugin:sql|export_archive", () => null);
    expect(await exportBackupZip()).toBe(true);
    expect(host.callsOf("plugin:sql|export_archive").map((c) => c.args)).toEqual([
      { db: "sqlite:grelune.db", path: "/home/u/Desktop/chosen.zip" },
    ]);
  });

  it("reports how far the host has gone while it works, and fails with the host's failure", async () => {
    host.handle("plugin:dialog|save", () => "/home/u/Desktop/chosen.zip");
    let done = 0;
    host.handle("plugin:sql|archive_progress", () => ({ done, total: 200, running: true }));
    host.handle("plugin:sql|export_archive", async () => {
      for (done = 0; done < 200; done += 50) await new Promise((resolve) => setTimeout(resolve, 150));
      return null;
    });
    const shares: number[] = [];
    expect(await exportBackupZip("grelune", (share) => shares.push(share))).toBe(true);
    expect(shares.length).toBeGreaterThan(0);
    expect(shares.every((s) => s >= 0 && s <= 1)).toBe(true);
    expect([...shares].sort()).toEqual(shares);

    host.failNext("plugin:sql|export_archive", "cannot write /home/u/Desktop/chosen.zip: No space left on device");
    await expect(exportBackupZip()).rejects.toThrow("No space left on device");
  });
});

describe("restoreBackupZip", () => {
  it("has the host restore the chosen archive", async () => {
    host.handle("plugin:sql|restore_archive", () => null);
    await restoreBackupZip("/home/u/Downloads/grelune-2025-03-07.zip");
    expect(host.callsOf("plugin:sql|restore_archive").map((c) => c.args)).toEqual([
      { db: "sqlite:grelune.db", path: "/home/u/Downloads/grelune-2025-03-07.zip" },
    ]);
  });

  it.each([
    ["newer", "restore refused: newer: migration 99 is unknown to this version"],
    // SQLite's report of a damaged file runs over several lines.
    ["damaged", "restore refused: damaged: *** in database main ***\nPage 5: btreeInitPage() returns error code 11\nPage 7: never used"],
    ["timed-out", "restore refused: timed-out: the archive's database took too long"],
    ["not-a-database", "restore refused: not-a-database: unexpected trigger vide"],
    ["too-large", "restore refused: too-large: photos/zero.jpg"],
    ["duplicate", "restore refused: duplicate: photos/a.jpg"],
    ["no-database", "restore refused: no-database"],
  ])("words the host's refusal %s in the user's terms", async (code, text) => {
    host.handle("plugin:sql|restore_archive", () => {
      throw new Error(text);
    });
    await expect(restoreBackupZip("/x.zip")).rejects.toThrow(expect.objectContaining({ code }));
  });

  it("passes any other failure on as it stands", async () => {
    host.failNext("plugin:sql|restore_archive", "cannot read /x.zip: Permission denied");
    await expect(restoreBackupZip("/x.zip")).rejects.toThrow("cannot read /x.zip: Permission denied");
  });

  it("has every refusal worded (the other languages hold the same keys as French)", () => {
    const table: Record<string, string> = fr;
    for (const code of BACKUP_REFUSALS) expect(table[`reglages.sauvegarde.restore.refused.${code}`]).toBeTruthy();
  });
});
