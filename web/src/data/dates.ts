// Calendar days are local YYYY-MM-DD keys; arithmetic works on calendar days, never on
// multiples of 24 hours, so daylight-saving changes keep the time of day.

export type NomJour = "dimanche" | "lundi" | "mardi" | "mercredi" | "jeudi" | "vendredi" | "samedi";

/** Indexed by Date#getDay(): Sunday first. */
export const JOURS_SEMAINE: readonly NomJour[] = [
  "dimanche",
  "lundi",
  "mardi",
  "mercredi",
  "jeudi",
  "vendredi",
  "samedi",
];

const pad = (n: number) => String(n).padStart(2, "0");

export function toDateKey(date: Date): string {
  return `${String(date.getFullYear()).padStart(4, "0")}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

export function addDays(date: Date, n: number): Date {
  const next = new Date(date.getTime());
  next.setDate(next.getDate() + n);
  return next;
}

/** The Monday of the date's week (weeks start on Monday), time of day kept. */
export function startOfWeek(date: Date): Date {
  const day = date.getDay();
  return addDays(date, day === 0 ? -6 : 1 - day);
}
