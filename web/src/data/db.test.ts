import { describe, expect, it, vi } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { envoiDuChargement } from "./chargementAnticipe";
import { checkpointDb, closeDb, getDb, readsSent, selfTestDb } from "./db";

const host = withTestHost();

describe("getDb", () => {
  it("shares one load between callers that arrive before it answers", async () => {
    const [a, b, c] = await Promise.all([getDb(), getDb(), getDb()]);
    expect(a).toBe(b);
    expect(b).toBe(c);
    expect(host.callsOf("plugin:sql|load")).toHaveLength(1);
    expect(a.path).toBe("sqlite:grelune.db");
  });

  it("keeps a failed load failed until closeDb, then loads anew", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host.failNext("plugin:sql|load", "disk I/O error", 1);
    await expect(getDb()).rejects.toThrow("disk I/O error");
    await expect(getDb()).rejects.toThrow("disk I/O error");
    expect(host.callsOf("plugin:sql|load")).toHaveLength(1);

    await closeDb();
    expect(console.error).toHaveBeenCalledWith("[db] close failed:", expect.any(Error));
    await expect(getDb()).resolves.toBeDefined();
    expect(host.callsOf("plugin:sql|load")).toHaveLength(2);
  });

  it.each([
    ["answered", null, null],
    ["failed", "disk I/O error", "disk I/O error"],
  ])("takes the load the page's start script sent (%s) instead of sending one, once", async (_, failure, error) => {
    if (failure) host.failNext("plugin:sql|load", failure, 1);
    // What the start script runs, before the application's script is loaded.
    new Function(envoiDuChargement())();
    if (error) await expect(getDb()).rejects.toThrow(error);
    else expect((await getDb()).path).toBe("sqlite:grelune.db");
    expect(host.callsOf("plugin:sql|load")).toEqual([{ cmd: "plugin:sql|load", args: { db: "sqlite:grelune.db" } }]);

    vi.spyOn(console, "error").mockImplementation(() => {});
    await closeDb();
    await expect(getDb()).resolves.toBeDefined();
    expect(host.callsOf("plugin:sql|load")).toHaveLength(2);
  });

  it("does nothing on closeDb before any getDb", async () => {
    await closeDb();
    expect(host.calls).toHaveLength(0);
  });

  it("opens a database migrated by the real migrations, foreign keys on", async () => {
    const db = await getDb();
    const versions = await db.select<{ version: number }>("SELECT version FROM _schema_migrations ORDER BY rowid");
    expect(versions.map((v) => v.version)).toEqual([1, 2, 3, 4, 5, 7, 8, 9, 6, ...Array.from({ length: 21 }, (_, i) => i + 10)]);
    const [fk] = await db.select<{ foreign_keys: number }>("PRAGMA foreign_keys");
    expect(fk?.foreign_keys).toBe(1);
  });

  it("answers execute with rows affected and last insert id", async () => {
    const db = await getDb();
    const first = await db.execute("INSERT INTO settings (key, value) VALUES ($1, $2)", ["t.a", "1"]);
    expect(first.rowsAffected).toBe(1);
    const updated = await db.execute("UPDATE settings SET value = $1 WHERE key LIKE $2", ["2", "t.%"]);
    expect(updated).toEqual({ rowsAffected: 1, lastInsertId: first.lastInsertId });
  });
});

describe("reads started together", () => {
  it("travel in one round trip, each answered or failed on its own, even after an await of the same turn", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO settings (key, value) VALUES ('g.1', 'un'), ('g.2', 'deux')");
    const value = (key: string) => db.select<{ value: string }>("SELECT value FROM settings WHERE key = $1", [key]);
    const later = async () => {
      await Promise.resolve();
      return value("g.2");
    };
    const [one, missing, two, table] = await Promise.allSettled([
      value("g.1"),
      db.select("SELECT x FROM nowhere"),
      later(),
      value("g.3"),
    ]);
    expect(one).toEqual({ status: "fulfilled", value: [{ value: "un" }] });
    expect(missing.status === "rejected" && String(missing.reason)).toMatch(/HostError: .*no such table: nowhere/);
    expect(two).toEqual({ status: "fulfilled", value: [{ value: "deux" }] });
    expect(table).toEqual({ status: "fulfilled", value: [] });
    expect(host.callsOf("plugin:sql|select_many")).toHaveLength(1);
    // A read alone goes as it always did.
    await expect(value("g.1")).resolves.toEqual([{ value: "un" }]);
    expect(host.callsOf("plugin:sql|select_many")).toHaveLength(1);
    expect(host.callsOf("plugin:sql|select")).toHaveLength(5);
  });

  it("reach the host before a write started after them in the same turn", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO settings (key, value) VALUES ('o.1', 'avant'), ('o.2', 'avant')");
    const value = (key: string) => db.select<{ value: string }>("SELECT value FROM settings WHERE key = $1", [key]);
    const reads = [value("o.1"), value("o.2"), value("o.1")];
    const write = db.execute("UPDATE settings SET value = 'après' WHERE key = 'o.1'");
    const single = value("o.2");
    const batch = db.batch([{ query: "UPDATE settings SET value = 'après' WHERE key = 'o.2'" }]);
    await Promise.all([write, batch]);
    expect((await Promise.all([...reads, single])).map(([row]) => row?.value)).toEqual(["avant", "avant", "avant", "avant"]);
  });

  it("are known to have left once sent() resolves, those begun after an await of the turn too; with none, it resolves all the same", async () => {
    const db = await getDb();
    const envoi = vi.spyOn(window.webkit!.messageHandlers!.grelune!, "postMessage");
    const later = async () => {
      await Promise.resolve();
      return db.select("SELECT 2");
    };
    const reads = Promise.all([db.select("SELECT 1"), later()]);
    await db.sent();
    expect(envoi.mock.calls.map(([m]) => JSON.parse(String(m)).cmd)).toEqual(["plugin:sql|select_many"]);
    await reads;
    await db.sent();
    expect(envoi).toHaveBeenCalledTimes(1);
    envoi.mockRestore();
  });

  it("are waited for by readsSent, which never fails: with no database, the reads fail and tell why", async () => {
    host.failNext("plugin:sql|load", "disk I/O error", 1);
    const lecture = getDb().then((db) => db.select("SELECT 1"));
    await expect(readsSent()).resolves.toBeUndefined();
    await expect(lecture).rejects.toThrow("disk I/O error");
    vi.spyOn(console, "error").mockImplementation(() => {});
    await closeDb();
  });

  it("fail together when the round trip itself fails", async () => {
    const db = await getDb();
    host.failNext("plugin:sql|select_many", "database sqlite:grelune.db is not loaded", 1);
    const reads = await Promise.allSettled([db.select("SELECT 1"), db.select("SELECT 2")]);
    expect(reads.map((r) => r.status === "rejected" && String(r.reason))).toEqual([
      "HostError: database sqlite:grelune.db is not loaded",
      "HostError: database sqlite:grelune.db is not loaded",
    ]);
  });
});

describe("selfTestDb", () => {
  it("writes the start instant under app_initialized_at", async () => {
    vi.spyOn(console, "info").mockImplementation(() => {});
    const before = Date.now();
    await selfTestDb();
    const row = host.sqlite().prepare("SELECT value FROM settings WHERE key = 'app_initialized_at'").get() as {
      value: string;
    };
    expect(Date.parse(row.value)).toBeGreaterThanOrEqual(before - 1000);
    expect(console.info).toHaveBeenCalledWith("[SQLite self-test] settings table OK:", [
      { key: "app_initialized_at", value: row.value },
    ]);
  });

  it("passes the service's error on", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host.failNext("plugin:sql|load", "migration 15 failed");
    await expect(selfTestDb()).rejects.toThrow("migration 15 failed");
  });
});

describe("checkpointDb", () => {
  it("folds the log into the database file", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO settings (key, value) VALUES ($1, $2)", ["t.wal", "x"]);
    await checkpointDb();
    const copy = host.sqlite().prepare("PRAGMA wal_checkpoint(PASSIVE)").get() as { log: number };
    expect(copy.log).toBe(0);
  });

  it("fails when the checkpoint reports busy instead of passing in silence", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await getDb();
    host.handle("plugin:sql|select", () => [{ busy: 1, log: 5, checkpointed: 2 }]);
    await expect(checkpointDb()).rejects.toThrow(/busy/);
    expect(console.error).toHaveBeenCalledWith("[db] wal_checkpoint failed:", expect.any(Error));
  });

  it("fails with the statement's error", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await getDb();
    host.failNext("plugin:sql|select", "database is locked");
    await expect(checkpointDb()).rejects.toThrow("database is locked");
  });
});
