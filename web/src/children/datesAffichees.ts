import { dateJourMoisAnnee, dateJourMoisLongue } from "../i18n/dates";

// Dates of the archives and of the reports history, written as the interface's language writes them.

function lire(iso: string): Date | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(iso);
  if (!m) return null;
  const date = iso.length > 10 ? new Date(iso) : new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  return Number.isNaN(date.getTime()) ? null : date;
}

/** "3 mars 2026", "3 de marzo de 2026" for an instant or a day; the text itself when it is no date. */
export function dateAffichee(iso: string, langue: string): string {
  const date = lire(iso);
  return date ? dateJourMoisAnnee(date, langue) : iso;
}

/** "mardi 3 mars", "martes, 3 de marzo" for a day; the text itself when it is no date. */
export function jourAffiche(iso: string, langue: string): string {
  const date = lire(iso);
  return date ? dateJourMoisLongue(date, langue) : iso;
}
