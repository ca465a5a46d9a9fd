import Database from "better-sqlite3";
import { expect, it } from "vitest";
import { loadMigrations, runMigrations, type MigrationRecord } from "./migrations";

const LIST: MigrationRecord[] = [
  { version: 1, description: "one", sql: "CREATE TABLE a (x INTEGER);" },
  { version: 3, description: "three", sql: "INSERT INTO a VALUES (3);" },
  { version: 2, description: "two", sql: "INSERT INTO a VALUES (2);" },
];

const versions = (db: Database.Database) =>
  (db.prepare("SELECT version FROM _schema_migrations ORDER BY rowid").all() as { version: number }[]).map((r) => r.version);

it("applies the list in its own order, once", () => {
  const db = new Database(":memory:");
  runMigrations(db, LIST);
  runMigrations(db, LIST);
  expect(versions(db)).toEqual([1, 3, 2]);
  expect(db.prepare("SELECT x FROM a").all()).toEqual([{ x: 3 }, { x: 2 }]);
});

it("rolls a failing migration back whole and keeps the earlier ones", () => {
  const db = new Database(":memory:");
  const broken = [LIST[0]!, { version: 2, description: "bad", sql: "INSERT INTO a VALUES (9); INSERT INTO nope VALUES (1);" }];
  expect(() => runMigrations(db, broken)).toThrow(/while executing migration 2: no such table: nope/);
  expect(versions(db)).toEqual([1]);
  expect(db.prepare("SELECT count(*) AS n FROM a").get()).toEqual({ n: 0 });
});

it("refuses a modified migration and an applied one missing from the list", () => {
  const db = new Database(":memory:");
  runMigrations(db, LIST);
  const modified = LIST.map((m) => (m.version === 3 ? { ...m, sql: `${m.sql} ` } : m));
  expect(() => runMigrations(db, modified)).toThrow("migration 3 was previously applied but has been modified");
  expect(() => runMigrations(db, LIST.slice(0, 2))).toThrow(
    "migration 2 was previously applied but is missing in the resolved migrations",
  );
});

it("reads the host's list: 30 records, version 6 ninth", () => {
  const list = loadMigrations();
  expect(list.map((m) => m.version)).toEqual([1, 2, 3, 4, 5, 7, 8, 9, 6, ...Array.from({ length: 21 }, (_, i) => i + 10)]);
  expect(list[0]).toMatchObject({ version: 1, description: "create_settings_table" });
});
