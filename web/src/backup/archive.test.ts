import Database from "better-sqlite3";
import { strToU8, unzipSync, zipSync } from "fflate";
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { BackupError, buildBackupArchive, exportBackupZip, readArchiveEntries, restoreBackupZip } from "./archive";

const host = withTestHost({ openDb: true });

function installPhotos() {
  const photos = join(host.dataDir, "photos");
  mkdirSync(join(photos, "sub"), { recursive: true });
  writeFileSync(join(photos, "a.jpg"), "photo a");
  writeFileSync(join(photos, "b.jpg"), "photo b");
  writeFileSync(join(photos, "sub", "c.jpg"), "not taken");
}

const db = new Uint8Array([1]);

describe("readArchiveEntries", () => {
  it.each([
    ["grelune.db", true],
    ["manifest.json", true],
    ["photos/", true],
    ["photos/a.jpg", true],
    ["photos/../x", false],
    ["photos/..", false],
    ["photos/a/b.jpg", false],
    ["photos/a\\b.jpg", false],
    ["photos/a\0.jpg", false],
    ["/etc/passwd", false],
    ["../grelune.db", false],
    ["notes.txt", false],
    ["photos", false],
  ])("%s accepted: %s", (name, accepted) => {
    const read = () => readArchiveEntries({ "grelune.db": db, [name]: new Uint8Array([2]) });
    if (accepted) expect(read).not.toThrow();
    else expect(read).toThrow(BackupError);
  });

  it("refuses an archive without its database", () => {
    expect(() => readArchiveEntries({ "photos/a.jpg": db })).toThrow(expect.objectContaining({ code: "no-database" }));
  });
});

describe("buildBackupArchive", () => {
  it("holds a snapshot of the database, the photos of the folder itself and the manifest", async () => {
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('k', 'archived')").run();
    installPhotos();
    const entries = unzipSync(await buildBackupArchive(new Date("2025-03-07T07:05:00Z")));

    expect(Object.keys(entries).sort()).toEqual(["grelune.db", "manifest.json", "photos/a.jpg", "photos/b.jpg"]);
    expect(new TextDecoder().decode(entries["manifest.json"])).toBe(
      '{\n  "app": "grelune",\n  "version": 1,\n  "exported_at": "2025-03-07T07:05:00.000Z"\n}',
    );
    const copy = join(host.dataDir, "copy.db");
    writeFileSync(copy, entries["grelune.db"]!);
    const archived = new Database(copy, { readonly: true });
    expect(archived.prepare("SELECT value FROM settings WHERE key = 'k'").get()).toEqual({ value: "archived" });
    archived.close();
    // The host's copy used for the archive does not stay behind.
    expect(readdirSync(join(host.dataDir, "backups"))).toEqual([]);
  });

  it.each([
    ["a photo that cannot be read", "plugin:fs|read_file"],
    ["a checkpoint that fails", "plugin:sql|select"],
  ])("fails on %s instead of claiming success", async (_name, cmd) => {
    installPhotos();
    host.failNext(cmd, "refused");
    await expect(buildBackupArchive()).rejects.toThrow("refused");
  });
});

describe("exportBackupZip", () => {
  it("writes nothing when the save dialog is cancelled, and the archive where it is told", async () => {
    host.handle("plugin:dialog|save", () => null);
    expect(await exportBackupZip()).toBe(false);
    expect(host.callsOf("plugin:fs|write_file")).toEqual([]);

    const target = join(host.dataDir, "chosen.zip");
    host.handle("plugin:dialog|save", (args) => {
      expect(args.defaultPath).toMatch(/^grelune-\d{4}-\d{2}-\d{2}\.zip$/);
      return target;
    });
    expect(await exportBackupZip()).toBe(true);
    expect(Object.keys(unzipSync(readFileSync(target)))).toContain("grelune.db");
  });
});

describe("restoreBackupZip", () => {
  const zip = (files: Record<string, string>) =>
    zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, strToU8(v)])));

  it("stages the database and photos beside the live files and lets the host swap them", async () => {
    let staged: { db: string; photos: string[] } | null = null;
    host.handle("plugin:sql|restore", () => {
      staged = {
        db: readFileSync(join(host.dataDir, "grelune.db.restore-new"), "utf8"),
        photos: readdirSync(join(host.dataDir, "photos.restore-new")).sort(),
      };
      return null;
    });
    await restoreBackupZip(zip({ "grelune.db": "db bytes", "photos/": "", "photos/x.jpg": "x", "photos/y.jpg": "y" }));
    expect(staged).toEqual({ db: "db bytes", photos: ["x.jpg", "y.jpg"] });
  });

  it.each([
    ["not a zip", strToU8("plain text"), "not-a-zip"],
    ["no database", zip({ "photos/a.jpg": "a" }), "no-database"],
    ["an entry leaving the photos folder", zip({ "grelune.db": "db", "photos/../x": "x" }), "bad-entry"],
  ])("refuses %s before writing anything", async (_name, bytes, code) => {
    await expect(restoreBackupZip(bytes)).rejects.toThrow(expect.objectContaining({ code }));
    expect(host.callsOf("plugin:fs|write_file")).toEqual([]);
    expect(host.callsOf("plugin:sql|restore")).toEqual([]);
    expect(existsSync(join(host.dataDir, "x"))).toBe(false);
  });

  it.each([
    ["newer", "restore refused: newer: migration 99 is unknown to this version"],
    // SQLite's report of a damaged file runs over several lines.
    ["damaged", "restore refused: damaged: *** in database main ***\nPage 5: btreeInitPage() returns error code 11\nPage 7: never used"],
    ["timed-out", "restore refused: timed-out: the archive's database took too long"],
    ["not-a-database", "restore refused: not-a-database: unexpected trigger vide"],
  ])("words the host's refusal %s in the user's terms", async (code, text) => {
    host.handle("plugin:sql|restore", () => {
      throw new Error(text);
    });
    await expect(restoreBackupZip(zip({ "grelune.db": "db" }))).rejects.toThrow(expect.objectContaining({ code }));
  });
});
