import type { Zippable } from "fflate";
import { base64ToBytes, bytesToBase64, HostError, invoke } from "../app/bridge";
import { checkpointDb, DB_URL } from "../data/db";
import { toDateKey } from "../data/dates";

// The backup archive: one zip holding the database, every photo and a small manifest. The
// database entry is a snapshot taken by the host, so it is consistent even while the page
// writes. A restore stages the archive beside the live files; the host then checks the staged
// database and swaps the whole set in, or leaves everything as it was.

export const DB_FILE = "grelune.db";
export const DB_SIDE_SUFFIXES = ["-wal", "-shm", "-journal"] as const;
export const MANIFEST_FILE = "manifest.json";
export const PHOTOS_PREFIX = "photos/";
const STAGED = ".restore-new";
const EXPORT_COPY_PREFIX = "grelune-export-";
const ZIP_FILTER = [{ name: "archive zip", extensions: ["zip"] }];

export interface BackupManifest {
  app: "grelune";
  version: 1;
  exported_at: string;
}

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

export interface ArchiveContent {
  database: Uint8Array;
  photos: { name: string; data: Uint8Array }[];
}

/** A name that stays inside the photos folder: no separator, no parent, nothing hidden in it. */
export function isPlainFileName(name: string): boolean {
  return name !== "" && name !== "." && name !== ".." && !/[/\\\0]/.test(name);
}

/**
 * The archive's entries, checked before anything is written: only the database, the manifest,
 * the photos folder and plain names inside it. One foreign entry refuses the whole archive.
 */
export function readArchiveEntries(entries: Record<string, Uint8Array>): ArchiveContent {
  let database: Uint8Array | null = null;
  const photos: ArchiveContent["photos"] = [];
  for (const [name, data] of Object.entries(entries)) {
    if (name === DB_FILE) database = data;
    else if (name === MANIFEST_FILE || name === PHOTOS_PREFIX) continue;
    else if (name.startsWith(PHOTOS_PREFIX) && isPlainFileName(name.slice(PHOTOS_PREFIX.length)))
      photos.push({ name: name.slice(PHOTOS_PREFIX.length), data });
    else throw new BackupError("bad-entry", JSON.stringify(name));
  }
  if (!database) throw new BackupError("no-database");
  return { database, photos };
}

export function backupFileName(base = "grelune", now = new Date()): string {
  return `${base}-${toDateKey(now)}.zip`;
}

async function dataFolder(): Promise<string> {
  return invoke<string>("plugin:path|resolve_directory", { directory: "AppLocalData" });
}

const join = (...paths: string[]) => invoke<string>("plugin:path|join", { paths });
const exists = (path: string) => invoke<boolean>("plugin:fs|exists", { path });
const readBytes = async (path: string) =>
  base64ToBytes((await invoke<{ data: string }>("plugin:fs|read_file", { path })).data);
const writeBytes = (path: string, bytes: Uint8Array) =>
  invoke("plugin:fs|write_file", { path, data: bytesToBase64(bytes) });

interface DirEntry {
  name: string;
  isFile: boolean;
}

/** The database as a consistent snapshot, read from the host's copy, which is then removed. */
async function databaseSnapshot(folder: string): Promise<Uint8Array | null> {
  if (!(await exists(await join(folder, DB_FILE)))) return null;
  // Folds the log in first, as the file itself would be archived; a busy log is reported.
  await checkpointDb();
  const name = `${EXPORT_COPY_PREFIX}${Date.now()}.db`;
  const copy = await invoke<string>("plugin:sql|backup_to", { db: DB_URL, name });
  try {
    return await readBytes(copy);
  } finally {
    await invoke("plugin:fs|remove", { path: copy }).catch((error: unknown) =>
      console.warn("[backup] could not remove the export copy:", error),
    );
  }
}

async function photoFiles(folder: string): Promise<{ name: string; data: Uint8Array }[]> {
  const photos = await join(folder, "photos");
  if (!(await exists(photos))) return [];
  const listing = await invoke<DirEntry[]>("plugin:fs|read_dir", { path: photos });
  const out: { name: string; data: Uint8Array }[] = [];
  for (const entry of listing) {
    if (!entry.isFile || !isPlainFileName(entry.name)) continue;
    // A photo that cannot be read fails the export: an archive silently missing it is worse.
    out.push({ name: entry.name, data: await readBytes(await join(photos, entry.name)) });
  }
  return out;
}

export function manifest(now = new Date()): string {
  const content: BackupManifest = { app: "grelune", version: 1, exported_at: now.toISOString() };
  return JSON.stringify(content, null, 2);
}

export async function buildBackupArchive(now = new Date()): Promise<Uint8Array> {
  const { zipSync, strToU8 } = await import("fflate");
  const folder = await dataFolder();
  const database = await databaseSnapshot(folder);
  const entries: Zippable = {};
  if (database) entries[DB_FILE] = database;
  // Photos are JPEGs, which deflate cannot shrink: they are stored, which keeps an archive of a
  // few hundred pictures to a second instead of many.
  for (const photo of await photoFiles(folder)) entries[PHOTOS_PREFIX + photo.name] = [photo.data, { level: 0 }];
  entries[MANIFEST_FILE] = strToU8(manifest(now));
  return zipSync(entries, { level: 6 });
}

/** Asks where to save; false when the user cancels, true once the archive is written. */
export async function exportBackupZip(base = "grelune"): Promise<boolean> {
  const path = await invoke<string | null>("plugin:dialog|save", {
    defaultPath: backupFileName(base),
    filters: ZIP_FILTER,
  });
  if (!path) return false;
  await writeBytes(path, await buildBackupArchive());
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

export const readBackupFile = readBytes;

async function removeStaged(folder: string): Promise<void> {
  for (const name of [DB_FILE + STAGED, "photos" + STAGED]) {
    const path = await join(folder, name);
    if (await exists(path)) await invoke("plugin:fs|remove", { path, recursive: true });
  }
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

/** Replaces the database and the photos with the archive's; rejects, changing nothing, on failure. */
export async function restoreBackupZip(bytes: Uint8Array): Promise<void> {
  const { unzipSync } = await import("fflate");
  let entries: Record<string, Uint8Array>;
  try {
    entries = unzipSync(bytes);
  } catch (error) {
    throw new BackupError("not-a-zip", error instanceof Error ? error.message : undefined);
  }
  const content = readArchiveEntries(entries);

  const folder = await dataFolder();
  await removeStaged(folder);
  try {
    await writeBytes(await join(folder, DB_FILE + STAGED), content.database);
    const photos = await join(folder, "photos" + STAGED);
    await invoke("plugin:fs|mkdir", { path: photos, recursive: true });
    for (const photo of content.photos) await writeBytes(await join(photos, photo.name), photo.data);
  } catch (error) {
    await removeStaged(folder).catch((e: unknown) => console.warn("[backup] could not remove the staged files:", e));
    throw error;
  }
  // The host removes the staged set whatever the outcome.
  await invoke("plugin:sql|restore", { db: DB_URL }).catch(refusalOf);
}
