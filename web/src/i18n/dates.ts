// The dates the screens write out, one format per language: every screen takes them from here
// so a day never reads two ways ("Thursday 17 December" beside "December 18").
import { intlLocaleOf } from "./languages";

const formats = new Map<string, Intl.DateTimeFormat>();

function format(language: string, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
  const locale = intlLocaleOf(language);
  const key = `${locale}|${JSON.stringify(options)}`;
  let f = formats.get(key);
  if (!f) {
    f = new Intl.DateTimeFormat(locale, options);
    formats.set(key, f);
  }
  return f;
}

/** Weekday, day and month: "jeudi 17 décembre", "Thursday 17 December". */
export function dateJourMoisLongue(date: Date, language: string): string {
  return format(language, { weekday: "long", day: "numeric", month: "long" }).format(date);
}

/** Short weekday, day and short month: "jeu. 17 déc.", "Thu 17 Dec". */
export function dateJourMoisAbregee(date: Date, language: string): string {
  return format(language, { weekday: "short", day: "numeric", month: "short" }).format(date);
}

/** Day and month: "18 décembre", "18 December", "18 de diciembre", "18. Dezember". */
export function dateJourMois(date: Date, language: string): string {
  return format(language, { day: "numeric", month: "long" }).format(date);
}

/** Day, month and year: "17 décembre 2026", "17 de diciembre de 2026". */
export function dateJourMoisAnnee(date: Date, language: string): string {
  return format(language, { day: "numeric", month: "long", year: "numeric" }).format(date);
}

/** The weekday alone: "vendredi", "Friday". */
export function nomDuJour(date: Date, language: string): string {
  return format(language, { weekday: "long" }).format(date);
}

/** Day, short month and time: "17 déc., 14:05", "17 Dec, 14:05". */
export function dateJourMoisHeure(date: Date, language: string): string {
  return format(language, { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" }).format(date);
}

const listes = new Map<string, Intl.ListFormat>();

/** Items joined as a sentence does: "lun. 14 déc., mar. 15 déc. et jeu. 17 déc.". */
export function listeConjonctive(items: readonly string[], language: string): string {
  const locale = intlLocaleOf(language);
  let f = listes.get(locale);
  if (!f) {
    f = new Intl.ListFormat(locale, { type: "conjunction" });
    listes.set(locale, f);
  }
  return f.format(items);
}
