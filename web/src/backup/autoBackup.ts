import { invoke } from "../app/bridge";
import { DB_URL } from "../data/db";
import { DB_FILE } from "./archive";

// The daily copy: once a day, at start, a snapshot of the database into "backups" beside it,
// keeping the three newest. It asks nothing of the user and never fails its caller.

export const AUTO_BACKUP_KEEP = 3;
const PREFIX = "grelune-backup-";
const SUFFIX = ".db";

export type AutoBackupResult =
  | { kind: "done"; path: string }
  | { kind: "skipped"; reason: "no-source" | "already-today" | "error" };

const pad = (n: number) => String(n).padStart(2, "0");

function dayStamp(now: Date): string {
  return `${String(now.getFullYear()).padStart(4, "0")}${pad(now.getMonth() + 1)}${pad(now.getDate())}`;
}

export function autoBackupName(now: Date): string {
  return `${PREFIX}${dayStamp(now)}-${pad(now.getHours())}${pad(now.getMinutes())}${SUFFIX}`;
}

/** The YYYYMMDD of a copy's name; null for any other name. */
export function autoBackupDay(name: string): string | null {
  if (!name.startsWith(PREFIX) || !name.endsWith(SUFFIX) || name.length < PREFIX.length + SUFFIX.length) return null;
  const middle = name.slice(PREFIX.length, name.length - SUFFIX.length);
  const dash = middle.indexOf("-");
  return dash < 0 ? null : middle.slice(0, dash);
}

interface DirEntry {
  name: string;
  isFile: boolean;
}

const join = (...paths: string[]) => invoke<string>("plugin:path|join", { paths });
const exists = (path: string) => invoke<boolean>("plugin:fs|exists", { path });

async function copiesIn(folder: string): Promise<{ name: string; day: string }[]> {
  const listing = await invoke<DirEntry[]>("plugin:fs|read_dir", { path: folder });
  return listing.flatMap((entry) => {
    const day = entry.isFile ? autoBackupDay(entry.name) : null;
    return day ? [{ name: entry.name, day }] : [];
  });
}

/** Deletes the copies beyond the three newest days; names of any other shape are never touched. */
export async function pruneAutoBackups(folder: string): Promise<void> {
  const copies = await copiesIn(folder);
  copies.sort((a, b) => (a.day === b.day ? b.name.localeCompare(a.name) : b.day.localeCompare(a.day)));
  for (const copy of copies.slice(AUTO_BACKUP_KEEP)) {
    try {
      await invoke("plugin:fs|remove", { path: await join(folder, copy.name) });
    } catch (error) {
      console.warn("[backup-auto] couldn't remove old backup:", copy.name, error);
    }
  }
}

export async function runAutoBackup(now = new Date()): Promise<AutoBackupResult> {
  try {
    const dataDir = await invoke<string>("plugin:path|resolve_directory", { directory: "AppLocalData" });
    if (!(await exists(await join(dataDir, DB_FILE)))) return { kind: "skipped", reason: "no-source" };
    const folder = await join(dataDir, "backups");
    if (!(await exists(folder))) await invoke("plugin:fs|mkdir", { path: folder, recursive: true });
    const today = dayStamp(now);
    if ((await copiesIn(folder)).some((copy) => copy.day === today)) return { kind: "skipped", reason: "already-today" };
    // The host takes the copy as one consistent snapshot, never a read of the live file.
    const path = await invoke<string>("plugin:sql|backup_to", { db: DB_URL, name: autoBackupName(now) });
    await pruneAutoBackups(folder);
    return { kind: "done", path };
  } catch (error) {
    console.warn("[backup-auto] failed:", error);
    return { kind: "skipped", reason: "error" };
  }
}
