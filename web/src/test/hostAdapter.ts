import Database from "better-sqlite3";
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
  appendFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, extname, isAbsolute, join, normalize, resolve } from "node:path";
import { BYTES_URL } from "../app/bridge";
import { loadMigrations, runMigrations, type MigrationRecord } from "./migrations";

// A stand-in for the desktop host in tests: the page's message handler, serving the SQL,
// path and file-system plug-ins (argument shapes of docs/bridge.md) with real SQLite on a
// temporary folder. Unknown commands answer as the host does.

type Args = Record<string, unknown>;
type Handler = (args: Args) => unknown;

export interface HostCall {
  cmd: string;
  args: Args;
}

export interface TestHost {
  /** The temporary folder that stands for the application's data folder. */
  dataDir: string;
  calls: HostCall[];
  callsOf(cmd: string): HostCall[];
  /** How many single reads the page sent that read from `table`. */
  readsFrom(table: string): number;
  /** Answers `cmd` with this error text, `times` times (every time when omitted). */
  failNext(cmd: string, error: string, times?: number): void;
  /** Replaces or adds a command. */
  handle(cmd: string, handler: Handler): void;
  /** The adapter's own connection to the database file (opened on demand). */
  sqlite(): Database.Database;
  uninstall(): void;
}

export interface TestHostOptions {
  migrations?: readonly MigrationRecord[];
  /**
   * How each call is answered: "timer" (the default) after a timer of its own, so answers
   * interleave with the page's timers; "promise", as the real bridge answers, by the resolution
   * of the call's promise, with no timer per call (what measurements need).
   */
  answers?: "timer" | "promise";
}

const DB_URL = "sqlite:grelune.db";
const UNPAIRED_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

/** Whether a parsed message holds a text with an unpaired surrogate (the host's reader refuses it). */
function holdsUnpairedSurrogate(value: unknown): boolean {
  if (typeof value === "string") return UNPAIRED_SURROGATE.test(value);
  if (Array.isArray(value)) return value.some(holdsUnpairedSurrogate);
  if (value && typeof value === "object") {
    return Object.entries(value).some(([k, v]) => UNPAIRED_SURROGATE.test(k) || holdsUnpairedSurrogate(v));
  }
  return false;
}
const TRANSACTION_CONTROL = /^\s*(BEGIN|COMMIT|END|ROLLBACK|SAVEPOINT|RELEASE)\b/i;

function bindable(values: unknown): Record<string, unknown> {
  // The page numbers its parameters $1, $2…; better-sqlite3 names them "1", "2"….
  const list = Array.isArray(values) ? values : [];
  const named: Record<string, unknown> = {};
  list.forEach((value, i) => {
    if (typeof value === "boolean") named[i + 1] = value ? 1 : 0;
    else if (value === undefined) named[i + 1] = null;
    else if (value === null || typeof value === "string" || typeof value === "number") named[i + 1] = value;
    else throw new Error(`unsupported value for $${i + 1}`);
  });
  return named;
}

function absolute(value: unknown): string {
  const path = String(value ?? "");
  if (!isAbsolute(path)) throw new Error(`path must be absolute: ${path}`);
  return resolve(path);
}

export function installTestHost(options: TestHostOptions = {}): TestHost {
  const root = mkdtempSync(join(tmpdir(), "grelune-host-"));
  const dataDir = join(root, "data");
  const dbFile = join(dataDir, "grelune.db");
  let migrations: readonly MigrationRecord[] | null = options.migrations ?? loadMigrations();
  let db: Database.Database | null = null;
  const calls: HostCall[] = [];
  const failures = new Map<string, { error: string; times: number }>();

  function open(): Database.Database {
    if (db) return db;
    mkdirSync(dataDir, { recursive: true });
    const fresh = !existsSync(dbFile);
    const conn = new Database(dbFile);
    if (fresh) conn.pragma("journal_mode = WAL");
    conn.pragma("foreign_keys = ON");
    db = conn;
    return conn;
  }

  function connection(args: Args): Database.Database {
    if (args.db !== DB_URL || !db) throw new Error(`database ${String(args.db)} not loaded`);
    return db;
  }

  const handlers = new Map<string, Handler>([
    [
      "plugin:sql|load",
      (args) => {
        if (args.db !== DB_URL) throw new Error(`unknown database ${String(args.db)}`);
        const conn = open();
        // The migration set is spent by the first load of the process, success or not.
        const pending = migrations;
        migrations = null;
        if (pending) runMigrations(conn, pending);
        return DB_URL;
      },
    ],
    [
      "plugin:sql|execute",
      (args) => {
        const stmt = connection(args).prepare(String(args.query));
        const params = bindable(args.values);
        if (stmt.reader) {
          stmt.all(params);
          return [0, 0];
        }
        const info = stmt.run(params);
        return [info.changes, Number(info.lastInsertRowid)];
      },
    ],
    [
      "plugin:sql|select",
      (args) => {
        const stmt = connection(args).prepare(String(args.query));
        const params = bindable(args.values);
        if (stmt.reader) return stmt.all(params);
        stmt.run(params);
        return [];
      },
    ],
    [
      "plugin:sql|batch",
      (args) => {
        const conn = connection(args);
        const list = args.statements;
        if (!Array.isArray(list) || list.length === 0) {
          throw new Error("invalid argument `statements`: expected a list of statements");
        }
        const statements = list.map((s: unknown) => {
          const query = (s as Args | null)?.query;
          if (typeof query !== "string") throw new Error("invalid argument `statements`: each statement needs a text `query`");
          return { query, values: (s as Args).values };
        });
        conn.exec("BEGIN IMMEDIATE");
        try {
          const answers = statements.map(({ query, values }, i) => {
            try {
              // The host refuses transaction control inside a list (its authorizer); the
              // adapter recognises the statements by their first word.
              if (TRANSACTION_CONTROL.test(query)) throw new Error("not authorized");
              const info = conn.prepare(query).run(bindable(values));
              return [info.changes, Number(info.lastInsertRowid)];
            } catch (error) {
              throw new Error(`statement ${i + 1}: ${error instanceof Error ? error.message : String(error)}`, { cause: error });
            }
          });
          conn.exec("COMMIT");
          return answers;
        } catch (error) {
          if (conn.inTransaction) conn.exec("ROLLBACK");
          throw error;
        }
      },
    ],
    [
      "plugin:sql|close",
      () => {
        db?.close();
        db = null;
        return null;
      },
    ],
    [
      // The host's consistent copy into the "backups" folder (a plain "grelune-….db" name).
      "plugin:sql|backup_to",
      (args) => {
        const name = String(args.name ?? "");
        if (args.db !== DB_URL || !/^grelune-[A-Za-z0-9-]+\.db$/.test(name)) throw new Error(`invalid copy name "${name}"`);
        if (!existsSync(dbFile)) throw new Error("no database to copy");
        const folder = join(dataDir, "backups");
        mkdirSync(folder, { recursive: true });
        const target = join(folder, name);
        if (existsSync(target)) throw new Error(`the copy ${name} exists already`);
        const source = db ?? new Database(dbFile);
        try {
          source.prepare("VACUUM INTO ?").run(target);
        } finally {
          if (source !== db) source.close();
        }
        return target;
      },
    ],
    [
      "plugin:path|resolve_directory",
      (args) => {
        const name = String(args.directory);
        const dir = ["AppConfig", "AppData", "AppLocalData"].includes(name) ? dataDir : join(root, name.toLowerCase());
        return dir;
      },
    ],
    ["plugin:path|join", (args) => join(...(args.paths as string[]))],
    ["plugin:path|resolve", (args) => resolve(...(args.paths as string[]))],
    ["plugin:path|normalize", (args) => normalize(String(args.path))],
    ["plugin:path|dirname", (args) => dirname(String(args.path))],
    ["plugin:path|extname", (args) => extname(String(args.path)).replace(/^\./, "")],
    ["plugin:path|basename", (args) => basename(String(args.path), args.ext ? String(args.ext) : undefined)],
    ["plugin:path|is_absolute", (args) => isAbsolute(String(args.path))],
    ["plugin:fs|exists", (args) => existsSync(absolute(args.path))],
    [
      "plugin:fs|mkdir",
      (args) => {
        mkdirSync(absolute(args.path), { recursive: args.recursive === true });
        return null;
      },
    ],
    [
      "plugin:fs|read_dir",
      (args) =>
        readdirSync(absolute(args.path), { withFileTypes: true }).map((e) => ({
          name: e.name,
          isDirectory: e.isDirectory(),
          isFile: e.isFile(),
          isSymlink: e.isSymbolicLink(),
        })),
    ],
    ["plugin:fs|read_file", (args) => ({ data: readFileSync(absolute(args.path)).toString("base64") })],
    ["plugin:fs|read_text_file", (args) => readFileSync(absolute(args.path), "utf8")],
    [
      "plugin:fs|write_file",
      (args) => {
        const bytes = Buffer.from(String(args.data ?? ""), "base64");
        if (args.append === true) appendFileSync(absolute(args.path), bytes);
        else writeFileSync(absolute(args.path), bytes);
        return null;
      },
    ],
    [
      "plugin:fs|remove",
      (args) => {
        rmSync(absolute(args.path), { recursive: args.recursive === true });
        return null;
      },
    ],
    [
      "plugin:fs|copy_file",
      (args) => {
        copyFileSync(absolute(args.from), absolute(args.to));
        return null;
      },
    ],
  ]);

  type Reply = { ok: true; value: unknown } | { ok: false; error: string };

  async function run(cmd: string, args: Args): Promise<Reply> {
    calls.push({ cmd, args });
    const failure = failures.get(cmd);
    if (failure) {
      failure.times -= 1;
      if (failure.times <= 0) failures.delete(cmd);
      return { ok: false, error: failure.error };
    }
    const handler = handlers.get(cmd);
    if (!handler) return { ok: false, error: `command ${cmd} not found` };
    try {
      // A handler may answer later, as the host's tasks do.
      return { ok: true, value: (await handler(args ?? {})) ?? null };
    } catch (error) {
      return { ok: false, error: error instanceof Error ? error.message : String(error) };
    }
  }

  // Reads sent together: each one is a select of its own for the calls a test counts and the
  // failures it plans, as the host answers each on its own.
  handlers.set("plugin:sql|select_many", async (args) => {
    const list = args.statements;
    if (!Array.isArray(list) || list.length === 0) throw new Error("invalid argument `statements`: expected a list of statements");
    const answers = [];
    for (const statement of list as Args[]) {
      const reply = await run("plugin:sql|select", { db: args.db, query: statement.query, values: statement.values });
      answers.push(reply.ok ? { rows: reply.value } : { error: reply.error });
    }
    return answers;
  });

  async function answer(message: string): Promise<string> {
    const parsed = JSON.parse(message) as { cmd: string; args: Args };
    if (holdsUnpairedSurrogate(parsed)) return JSON.stringify({ ok: false, error: "malformed message" });
    return JSON.stringify(await run(parsed.cmd, parsed.args));
  }

  // File contents as raw bytes (POST app://localhost/ipc/<cmd>, the path in the header `path`):
  // served by the same handlers, which see the body as Base64 `data`, as the message would carry it.
  async function answerBytes(cmd: string, headers: Headers, body: Uint8Array | null): Promise<Response> {
    const args: Args = {};
    const path = headers.get("path");
    if (path !== null) args.path = decodeURIComponent(path);
    if (headers.get("append") === "true") args.append = true;
    if (cmd === "plugin:fs|write_file") args.data = Buffer.from(body ?? new Uint8Array()).toString("base64");
    const reply = JSON.parse(await answer(JSON.stringify({ cmd, args }))) as { ok: boolean; value?: unknown; error?: string };
    if (!reply.ok) return new Response(reply.error ?? "", { status: 400 });
    const data = (reply.value as { data?: unknown } | null)?.data;
    return new Response(typeof data === "string" ? Buffer.from(data, "base64") : new Uint8Array());
  }

  // As the host, only requests carrying the token it gave the page are heard.
  const token = crypto.randomUUID();
  const previousToken = window.__greluneBridgeToken;
  window.__greluneBridgeToken = token;
  const previousFetch = globalThis.fetch;
  globalThis.fetch = async (input: RequestInfo | URL, init?: RequestInit) => {
    const url = typeof input === "string" ? input : input instanceof URL ? input.href : input.url;
    if (!url.startsWith(BYTES_URL)) return previousFetch(input, init);
    const body = init?.body instanceof Uint8Array ? init.body : null;
    const headers = new Headers(init?.headers);
    await new Promise((done) => setTimeout(done, 0));
    if (init?.method !== "POST" || headers.get("bridge-token") !== token) return new Response("bridge refused", { status: 403 });
    return answerBytes(decodeURIComponent(url.slice(BYTES_URL.length)), headers, body);
  };

  const previous = window.webkit;
  window.webkit = {
    messageHandlers: {
      grelune: {
        // The host answers asynchronously, and pending answers may overtake each other.
        postMessage:
          options.answers === "promise"
            ? (message: string) => answer(message)
            : (message: string) => new Promise((done) => setTimeout(() => void answer(message).then(done), 0)),
      },
    },
  };

  return {
    dataDir,
    calls,
    callsOf: (cmd) => calls.filter((c) => c.cmd === cmd),
    readsFrom: (table) =>
      calls.filter((c) => c.cmd === "plugin:sql|select" && new RegExp(`\\bFROM ${table}\\b`).test(String(c.args.query))).length,
    failNext(cmd, error, times = Number.POSITIVE_INFINITY) {
      failures.set(cmd, { error, times });
    },
    handle(cmd, handler) {
      handlers.set(cmd, handler);
    },
    sqlite: open,
    uninstall() {
      db?.close();
      db = null;
      window.webkit = previous;
      globalThis.fetch = previousFetch;
      window.__greluneBridgeToken = previousToken;
      rmSync(root, { recursive: true, force: true });
    },
  };
}
