import { HostError, invoke } from "../app/bridge";
import { DB_URL } from "../data/db";
import { toDateKey } from "../data/dates";

// The backup archive: one zip holding the database, every photo and a small manifest. The host
// writes and reads it, streaming the files on its own thread: the database entry is a snapshot,
// consistent even while the page writes, and a restore stages the archive beside the live files,
// checks the staged database and swaps the whole set in, or leaves everything as it was.

export const DB_FILE = "grelune.db";
const ZIP_FILTER = [{ name: "archive zip", extensions: ["zip"] }];
const PROGRESS_EVERY_MS = 200;

/** Refusal codes the settings screen words for the user; anything else is shown as it stands. */
export const BACKUP_REFUSALS = [
  "not-a-zip",
  "no-database",
  "bad-entry",
  "duplicate",
  "too-large",
  "no-space",
  "not-a-database",
  "damaged",
  "newer",
  "timed-out",
] as const;
export type BackupRefusal = (typeof BACKUP_REFUSALS)[number];

export class BackupError extends Error {
  constructor(
    readonly code: BackupRefusal,
    detail?: string,
  ) {
    super(detail ? `${code}: ${detail}` : code);
    this.name = "BackupError";
  }
}

/** Share of the work done, from 0 to 1. */
export type OnProgress = (share: number) => void;

export function backupFileName(base = "grelune", now = new Date()): string {
  return `${base}-${toDateKey(now)}.zip`;
}

/** Runs one archive operation of the host, reporting how far it has gone while it runs. */
async function withProgress<T>(work: Promise<T>, onProgress?: OnProgress): Promise<T> {
  if (!onProgress) return work;
  let ended = false;
  const poll = async () => {
    while (!ended) {
      await new Promise((resolve) => setTimeout(resolve, PROGRESS_EVERY_MS));
      if (ended) return;
      try {
        const p = await invoke<{ done: number; total: number; running: boolean }>("plugin:sql|archive_progress", {});
        if (!ended && p.running && p.total > 0) onProgress(Math.min(1, p.done / p.total));
      } catch {
        return; // progress is a courtesy: the work's own answer says how it ended
      }
    }
  };
  void poll();
  try {
    return await work;
  } finally {
    ended = true;
  }
}

/** Asks where to save; false when the user cancels, true once the archive is written. */
export async function exportBackupZip(base = "grelune", onProgress?: OnProgress): Promise<boolean> {
  const path = await invoke<string | null>("plugin:dialog|save", {
    defaultPath: backupFileName(base),
    filters: ZIP_FILTER,
  });
  if (!path) return false;
  await withProgress(invoke("plugin:sql|export_archive", { db: DB_URL, path }), onProgress);
  return true;
}

/** Asks for an archive; its path, or null when the user cancels. */
export async function pickBackupZip(): Promise<string | null> {
  const chosen = await invoke<string | string[] | null>("plugin:dialog|open", {
    multiple: false,
    directory: false,
    filters: ZIP_FILTER,
  });
  return (Array.isArray(chosen) ? chosen[0] : chosen) ?? null;
}

const REFUSED = "restore refused: ";

function refusalOf(error: unknown): never {
  const text = error instanceof HostError || error instanceof Error ? error.message : String(error);
  if (text.startsWith(REFUSED)) {
    // The detail (SQLite's report of a damaged file, for one) may run over several lines.
    const rest = text.slice(REFUSED.length);
    const code = BACKUP_REFUSALS.find((c) => rest === c || rest.startsWith(`${c}:`));
    if (code) throw new BackupError(code, rest.slice(code.length + 1).trim() || undefined);
  }
  throw error;
}

/** Replaces the database and the photos with the archive's at `path`; rejects, changing nothing, on failure. */
export async function restoreBackupZip(path: string, onProgress?: OnProgress): Promise<void> {
  await withProgress(invoke("plugin:sql|restore_archive", { db: DB_URL, path }), onProgress).catch(refusalOf);
}
