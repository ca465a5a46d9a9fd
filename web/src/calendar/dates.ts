// Local calendar days of the calendar, held at local midnight. Offsets go
// through the Date's day field, never through multiples of 24 hours, so a
// change of daylight-saving time between two days cannot shift a result.

export const MS_PAR_JOUR = 86_400_000;

/** The local midnight of that year, month (1-12) and day; days may overflow the month. */
export function dateLocale(annee: number, mois: number, jour: number): Date {
  // One conversion from local time instead of three: the calendar makes many of these.
  if (annee >= 100) return new Date(annee, mois - 1, jour);
  const d = new Date(2000, 0, 1);
  // setFullYear keeps years below 100 as they are, unlike the constructor.
  d.setFullYear(annee, mois - 1, jour);
  d.setHours(0, 0, 0, 0);
  return d;
}

export function debutDuJour(date: Date): Date {
  return dateLocale(date.getFullYear(), date.getMonth() + 1, date.getDate());
}

export function memeJour(a: Date, b: Date): boolean {
  return (
    a.getFullYear() === b.getFullYear() &&
    a.getMonth() === b.getMonth() &&
    a.getDate() === b.getDate()
  );
}

/** Days from `a` to `b` (negative when `b` is earlier), rounded across DST changes. */
export function joursEntre(a: Date, b: Date): number {
  return Math.round((debutDuJour(b).getTime() - debutDuJour(a).getTime()) / MS_PAR_JOUR);
}

export function plusTot(a: Date, b: Date): Date {
  return a.getTime() <= b.getTime() ? a : b;
}

export function plusTard(a: Date, b: Date): Date {
  return a.getTime() >= b.getTime() ? a : b;
}
