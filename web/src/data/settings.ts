import { getDb, UPSERT_SETTING } from "./db";

// The shared key/value store. Every value is text; each key's meaning belongs to its owner.

export async function getSettings(key: string): Promise<string | null> {
  const db = await getDb();
  const rows = await db.select<{ value: string | null }>("SELECT value FROM settings WHERE key = $1", [key]);
  return rows[0]?.value ?? null;
}

export async function setSettings(key: string, value: string): Promise<void> {
  const db = await getDb();
  await db.execute(UPSERT_SETTING, [key, value]);
}

export async function deleteSettings(key: string): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM settings WHERE key = $1", [key]);
}
