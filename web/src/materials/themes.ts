import { getDb } from "../data/db";
import { lireListeJson } from "../data/jsonList";
import type { ThemeMateriel, ThemeMaterielInput } from "./types";

// Material themes: the application's one theme vocabulary. Each device keeps its own, so
// nothing here is journalled.

interface ThemeRow {
  id: string;
  label: string;
  color: string;
  emoji: string;
  ordre: number;
  est_personnel: number;
}

const EMOJI_PAR_DEFAUT = "📦";

const emojiOuDefaut = (emoji: string) => emoji.trim() || EMOJI_PAR_DEFAUT;

export async function listThemesMateriel(): Promise<ThemeMateriel[]> {
  const db = await getDb();
  const rows = await db.select<ThemeRow>(
    "SELECT id, label, color, emoji, ordre, est_personnel FROM themes_materiel ORDER BY ordre ASC, label ASC",
  );
  return rows.map((row) => ({
    id: row.id,
    label: row.label,
    color: row.color,
    emoji: row.emoji,
    ordre: row.ordre,
    estPersonnel: row.est_personnel === 1,
  }));
}

/** A label as an id: accents and case dropped, every other run of characters one "_". */
export function slugTheme(label: string): string {
  const slug = label
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .toLowerCase()
    .trim()
    .replace(/[^a-z0-9]+/g, "_")
    .replace(/^_+|_+$/g, "");
  return slug || "theme";
}

async function idLibre(label: string): Promise<string> {
  const db = await getDb();
  const slug = slugTheme(label);
  const pris = async (id: string) =>
    (await db.select("SELECT id FROM themes_materiel WHERE id = $1", [id])).length > 0;
  if (!(await pris(slug))) return slug;
  for (let n = 2; ; n += 1) {
    const candidat = `${slug}_${n}`;
    if (!(await pris(candidat))) return candidat;
  }
}

export async function createThemeMateriel(input: ThemeMaterielInput): Promise<ThemeMateriel> {
  const id = await idLibre(input.label);
  const db = await getDb();
  const [max] = await db.select<{ max_ordre: number | null }>("SELECT MAX(ordre) AS max_ordre FROM themes_materiel");
  const ordre = max?.max_ordre == null ? 1 : max.max_ordre + 1;
  const theme: ThemeMateriel = {
    id,
    label: input.label.trim(),
    color: input.color,
    emoji: emojiOuDefaut(input.emoji),
    ordre,
    estPersonnel: true,
  };
  await db.execute(
    `INSERT INTO themes_materiel (id, label, color, emoji, ordre, est_personnel, date_creation)
     VALUES ($1, $2, $3, $4, $5, 1, $6)`,
    [theme.id, theme.label, theme.color, theme.emoji, theme.ordre, new Date().toISOString()],
  );
  return theme;
}

/** Label, colour and emoji only: the id, the order and the seeded mark never change. */
export async function updateThemeMateriel(id: string, input: ThemeMaterielInput): Promise<void> {
  const db = await getDb();
  await db.execute("UPDATE themes_materiel SET label = $1, color = $2, emoji = $3 WHERE id = $4", [
    input.label.trim(),
    input.color,
    emojiOuDefaut(input.emoji),
    id,
  ]);
}

/** Any theme may go, a seeded one included; materials that name it keep its id. */
export async function deleteThemeMateriel(id: string): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM themes_materiel WHERE id = $1", [id]);
}

export async function countMaterielForTheme(id: string): Promise<number> {
  const db = await getDb();
  const rows = await db.select<{ themes_json: string }>(
    "SELECT themes_json FROM materiel WHERE themes_json IS NOT NULL",
  );
  return rows.filter((row) => lireListeJson(row.themes_json).includes(id)).length;
}
