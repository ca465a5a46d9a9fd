import { answerOf, HostError, invoke } from "../app/bridge";
import { CHARGEMENT, DB_URL, prendreChargementAnticipe } from "./chargementAnticipe";

export { DB_URL };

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
  /**
   * Resolves once the reads begun in this turn have left for the host: a caller about to redraw
   * much of the page lets the host answer them meanwhile.
   */
  sent(): Promise<void>;
  close(): Promise<void>;
}

interface PendingRead {
  statement: { query: string; values: readonly SqlValue[] };
  resolve: (rows: unknown[]) => void;
  reject: (error: unknown) => void;
}

/**
 * Gathers the reads started in one turn of the page (the screens read their data together) and
 * sends them in one round trip: each read is still answered, or fails, on its own.
 */
function readGatherer(path: string) {
  let pending: PendingRead[] = [];
  const waiting: (() => void)[] = [];
  // A task, not a microtask: the reads begun after an await of the same turn join too.
  const channel = typeof MessageChannel === "undefined" ? null : new MessageChannel();
  const schedule = channel ? () => channel.port2.postMessage(null) : () => setTimeout(flush, 0);
  if (channel) channel.port1.onmessage = flush;

  function flush() {
    const reads = pending;
    pending = [];
    send(reads);
    for (const resolve of waiting.splice(0)) resolve();
  }

  function send(reads: PendingRead[]) {
    if (reads.length === 0) return;
    if (reads.length === 1) {
      const [read] = reads as [PendingRead];
      invoke<unknown[]>("plugin:sql|select", { db: path, ...read.statement }).then(read.resolve, read.reject);
      return;
    }
    invoke<({ rows: unknown[] } | { error: string })[]>("plugin:sql|select_many", {
      db: path,
      statements: reads.map((read) => read.statement),
    }).then(
      (answers) =>
        reads.forEach((read, i) => {
          const answer = answers[i];
          if (answer && "rows" in answer) read.resolve(answer.rows);
          else read.reject(new HostError(answer?.error ?? "no answer to this read"));
        }),
      (error: unknown) => reads.forEach((read) => read.reject(error)),
    );
  }

  const read = (query: string, values: readonly SqlValue[]) =>
    new Promise<unknown[]>((resolve, reject) => {
      if (pending.length === 0) schedule();
      pending.push({ statement: { query, values }, resolve, reject });
    });
  const sent = () =>
    new Promise<void>((resolve) => {
      if (pending.length === 0 && waiting.length === 0) schedule();
      waiting.push(resolve);
    });
  // A write sends the reads begun before it first, so the host sees the calls in their order.
  return { read, flush, sent };
}

// Moves when a write begins and when it ends, and when the database is closed: a read begun
// and ended at the same count cannot have missed a write of the page.
let writes = 0;

/** The page's write count; see `writes`. */
export function writeCount(): number {
  return writes;
}

async function counted<T>(write: () => Promise<T>): Promise<T> {
  writes++;
  try {
    return await write();
  } finally {
    writes++;
  }
}

function handle(path: string): Database {
  const { read, flush, sent } = readGatherer(path);
  return {
    path,
    execute(query, values = []) {
      flush();
      return counted(async () => {
        const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
          db: path,
          query,
          values,
        });
        return { rowsAffected, lastInsertId };
      });
    },
    select<T>(query: string, values: readonly SqlValue[] = []) {
      return read(query, values) as Promise<T[]>;
    },
    batch(statements) {
      flush();
      return counted(async () => {
        const answers = await invoke<[number, number][]>("plugin:sql|batch", {
          db: path,
          statements: statements.map(({ query, values = [] }) => ({ query, values })),
        });
        return answers.map(([rowsAffected, lastInsertId]) => ({ rowsAffected, lastInsertId }));
      });
    },
    sent,
    async close() {
      await invoke<null>("plugin:sql|close", {});
    },
  };
}

// One slot for the whole page: concurrent first callers share one load, and a failed load
// stays failed until closeDb empties the slot.
let slot: Promise<Database> | null = null;

export function getDb(): Promise<Database> {
  if (!slot) {
    const envoi = prendreChargementAnticipe();
    const load = envoi ? answerOf<string>(CHARGEMENT.cmd, envoi) : invoke<string>(CHARGEMENT.cmd, CHARGEMENT.args);
    slot = load.then(handle);
  }
  return slot;
}

/**
 * Resolves once the reads begun in this turn have left for the host (see `Database.sent`). It
 * never fails: when the database cannot be had, those reads fail themselves, and say why.
 */
export async function readsSent(): Promise<void> {
  try {
    await (await getDb()).sent();
  } catch {
    // told by the reads
  }
}

export async function closeDb(): Promise<void> {
  const pending = slot;
  if (!pending) return;
  writes++; // the file may be replaced before the next load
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
