import { invoke } from "../app/bridge";

export const DB_URL = "sqlite:grelune.db";

export type SqlValue = string | number | boolean | null;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export type Row = Record<string, unknown>;

export interface Statement {
  query: string;
  values?: readonly SqlValue[];
}

export interface Database {
  readonly path: string;
  execute(query: string, values?: readonly SqlValue[]): Promise<ExecuteResult>;
  select<T = Row>(query: string, values?: readonly SqlValue[]): Promise<T[]>;
  /** Runs the statements in one transaction: every one of them, or none when one fails. */
  batch(statements: readonly Statement[]): Promise<ExecuteResult[]>;
  close(): Promise<void>;
}

function handle(path: string): Database {
  return {
    path,
    async execute(query, values = []) {
      const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
        db: path,
        query,
        values,
      });
      return { rowsAffected, lastInsertId };
    },
    select<T>(query: string, values: readonly SqlValue[] = []) {
      return invoke<T[]>("plugin:sql|select", { db: path, query, values });
    },
    async batch(statements) {
      const answers = await invoke<[number, number][]>("plugin:sql|batch", {
        db: path,
        statements: statements.map(({ query, values = [] }) => ({ query, values })),
      });
      return answers.map(([rowsAffected, lastInsertId]) => ({ rowsAffected, lastInsertId }));
    },
    async close() {
      await invoke<null>("plugin:sql|close", {});
    },
  };
}

// One slot for the whole page: concurrent first callers share one load, and a failed load
// stays failed until closeDb empties the slot.
let slot: Promise<Database> | null = null;

export function getDb(): Promise<Database> {
  slot ??= invoke<string>("plugin:sql|load", { db: DB_URL }).then(handle);
  return slot;
}

export async function closeDb(): Promise<void> {
  const pending = slot;
  if (!pending) return;
  try {
    const db = await pending;
    await db.close();
  } catch (error) {
    console.error("[db] close failed:", error);
  } finally {
    if (slot === pending) slot = null;
  }
}

interface CheckpointRow {
  busy: number;
  log: number;
  checkpointed: number;
}

/**
 * Folds the write-ahead log into the database file before the file is archived. A busy
 * checkpoint leaves changes outside the file, so it fails rather than letting a backup
 * silently miss them.
 */
export async function checkpointDb(): Promise<void> {
  const db = await getDb();
  try {
    const rows = await db.select<CheckpointRow>("PRAGMA wal_checkpoint(TRUNCATE);");
    if (rows[0]?.busy === 1) throw new Error("wal_checkpoint busy: the log could not be folded in");
  } catch (error) {
    console.error("[db] wal_checkpoint failed:", error);
    throw error;
  }
}

export const UPSERT_SETTING =
  "INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

/** First database access of a start: opens (and so migrates) the file, writes and reads back. */
export async function selfTestDb(): Promise<void> {
  const db = await getDb();
  const now = new Date().toISOString();
  await db.execute(UPSERT_SETTING, ["app_initialized_at", now]);
  const rows = await db.select("SELECT key, value FROM settings WHERE key = $1", ["app_initialized_at"]);
  console.info("[SQLite self-test] settings table OK:", rows);
}
