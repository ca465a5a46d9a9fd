import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import type BetterSqlite3 from "better-sqlite3";

// The host's migration runner, for tests: the same list and SQL files that the host embeds,
// applied in list order, each in its own transaction, with the same bookkeeping table.

export interface MigrationRecord {
  version: number;
  description: string;
  sql: string;
}

export const HOST_MIGRATIONS_DIR = resolve(import.meta.dirname, "../../../host/migrations");

export function loadMigrations(dir: string = HOST_MIGRATIONS_DIR): MigrationRecord[] {
  const listFile = join(dir, "migrations.json");
  if (!existsSync(listFile)) throw new Error(`no migration list at ${listFile}`);
  const list = JSON.parse(readFileSync(listFile, "utf8")) as { version: number; description: string; file: string }[];
  return list.map(({ version, description, file }) => ({
    version,
    description,
    sql: readFileSync(join(dir, file), "utf8"),
  }));
}

const sha384 = (text: string) => createHash("sha384").update(text, "utf8").digest();

export function runMigrations(db: BetterSqlite3.Database, records: readonly MigrationRecord[]): void {
  db.exec(`CREATE TABLE IF NOT EXISTS _schema_migrations (
    version BIGINT PRIMARY KEY,
    description TEXT NOT NULL,
    installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    success BOOLEAN NOT NULL,
    checksum BLOB NOT NULL,
    execution_time BIGINT NOT NULL
  )`);
  const partial = db
    .prepare("SELECT version FROM _schema_migrations WHERE success = 0 ORDER BY version LIMIT 1")
    .get() as { version: number } | undefined;
  if (partial) throw new Error(`migration ${partial.version} is partially applied`);

  const applied = new Map(
    (db.prepare("SELECT version, checksum FROM _schema_migrations ORDER BY version").all() as {
      version: number;
      checksum: Buffer;
    }[]).map((row) => [row.version, row.checksum]),
  );
  const listed = new Set(records.map((r) => r.version));
  for (const version of applied.keys()) {
    if (!listed.has(version)) {
      throw new Error(`migration ${version} was previously applied but is missing in the resolved migrations`);
    }
  }

  const record = db.prepare(
    "INSERT INTO _schema_migrations (version, description, success, checksum, execution_time) VALUES (?, ?, 1, ?, -1)",
  );
  const timing = db.prepare("UPDATE _schema_migrations SET execution_time = ? WHERE version = ?");
  for (const migration of records) {
    const checksum = sha384(migration.sql);
    const done = applied.get(migration.version);
    if (done) {
      if (!done.equals(checksum)) {
        throw new Error(`migration ${migration.version} was previously applied but has been modified`);
      }
      continue;
    }
    const started = process.hrtime.bigint();
    try {
      db.transaction(() => {
        db.exec(migration.sql);
        record.run(migration.version, migration.description, checksum);
      })();
    } catch (error) {
      throw new Error(`while executing migration ${migration.version}: ${(error as Error).message}`, { cause: error });
    }
    timing.run(process.hrtime.bigint() - started, migration.version);
  }
}
