import { getDb } from "../data/db";
import { photoPathToDataUrl } from "../data/photos";

// Pictures travel inside the payload as "data:" URLs, within a ceiling, and an unchanged
// picture is sent once rather than with every edit of its row.

export const PHOTO_SYNC_TABLES: ReadonlySet<string> = new Set(["materiel", "enfants", "photos_moment"]);
export const MAX_SYNC_PHOTO_CHARS = 1_500_000;

export type Payload = Record<string, unknown>;

const isObject = (value: unknown): value is Payload =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** A copy without the key at all: the other device keeps its picture only when the key is absent. */
export function withoutPhoto(payload: Payload): Payload {
  const copy = { ...payload };
  delete copy.photo_path;
  return copy;
}

function tooLarge(path: string, url: string): boolean {
  if (url.length <= MAX_SYNC_PHOTO_CHARS) return false;
  console.warn(
    `[track-write] photo ${path.slice(0, 64)} non embarquée pour la synchro (${url.length} car. > plafond ${MAX_SYNC_PHOTO_CHARS})`,
  );
  return true;
}

export async function embedPhotoForSync(tableName: string, payload: unknown): Promise<unknown> {
  if (!PHOTO_SYNC_TABLES.has(tableName) || !isObject(payload)) return payload;
  const path = payload.photo_path;
  if (typeof path !== "string" || path === "") return payload;
  try {
    // An inline picture received from the other device obeys the same ceiling.
    if (path.startsWith("data:")) return tooLarge(path, path) ? withoutPhoto(payload) : payload;
    const url = await photoPathToDataUrl(path);
    if (typeof url !== "string" || !url.startsWith("data:")) {
      console.warn(`[track-write] photo ${path} illisible, non embarquée pour la synchro`);
      return withoutPhoto(payload);
    }
    if (tooLarge(path, url)) return withoutPhoto(payload);
    return { ...payload, photo_path: url };
  } catch {
    return withoutPhoto(payload);
  }
}

const INLINE_PHOTO_MARK = '"photo_path":"data:';

/** The payload without its picture when the newest recorded picture of the row is the same. */
export async function dropRepeatedPhoto(tableName: string, syncId: string, payload: unknown): Promise<unknown> {
  if (!PHOTO_SYNC_TABLES.has(tableName) || !isObject(payload)) return payload;
  const photo = payload.photo_path;
  if (typeof photo !== "string" || !photo.startsWith("data:")) return payload;
  try {
    const db = await getDb();
    const rows = await db.select<{ payload_json: string }>(
      "SELECT payload_json FROM sync_operations WHERE table_name = $1 AND row_id = $2 AND instr(payload_json, $3) > 0 " +
        "ORDER BY id DESC LIMIT 1",
      [tableName, syncId, INLINE_PHOTO_MARK],
    );
    const last = rows[0];
    if (!last) return payload;
    const previous: unknown = JSON.parse(last.payload_json);
    return isObject(previous) && previous.photo_path === photo ? withoutPhoto(payload) : payload;
  } catch {
    return payload;
  }
}
