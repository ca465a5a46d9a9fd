// Dates of the archives and of the reports history, written in French whatever the language.

function lire(iso: string): Date | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(iso);
  if (!m) return null;
  const date = iso.length > 10 ? new Date(iso) : new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  return Number.isNaN(date.getTime()) ? null : date;
}

/** "3 mars 2026" for an instant or a day. */
export function dateFrancaise(iso: string): string {
  const date = lire(iso);
  return date ? date.toLocaleDateString("fr-FR", { day: "numeric", month: "long", year: "numeric" }) : iso;
}

/** "mardi 3 mars" for a day; the text itself when it is no date. */
export function jourFrancais(iso: string): string {
  const date = lire(iso);
  return date ? date.toLocaleDateString("fr-FR", { weekday: "long", day: "numeric", month: "long" }) : iso;
}
