// Ages in whole months from a birth date, on calendar days; `ageTexte` is fixed French (for
// the French documents), `ageLibelle` speaks the interface's language.
import type { TFunction } from "i18next";

const DATE = /^(\d{4})-(\d{2})-(\d{2})(?:$|T)/;

const bissextile = (y: number) => y % 4 === 0 && (y % 100 !== 0 || y % 400 === 0);

function joursDansMois(y: number, m: number): number {
  if (m === 2) return bissextile(y) ? 29 : 28;
  return m === 4 || m === 6 || m === 9 || m === 11 ? 30 : 31;
}

function lireDate(text: string): { y: number; m: number; d: number } | null {
  const match = DATE.exec(text);
  if (!match) return null;
  const [y, m, d] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (m < 1 || m > 12 || d < 1 || d > joursDansMois(y, m)) return null;
  return { y, m, d };
}

/** Whole months between the birth date (as written) and `at` (local time); null when unreadable. */
export function ageEnMois(dateNaissance: string | null | undefined, at: Date = new Date()): number | null {
  if (!dateNaissance) return null;
  const naissance = lireDate(dateNaissance);
  if (!naissance) return null;
  let mois = (at.getFullYear() - naissance.y) * 12 + (at.getMonth() + 1 - naissance.m);
  if (at.getDate() < naissance.d) mois -= 1;
  return Math.max(0, mois);
}

export function ageTexte(dateNaissance: string | null | undefined, at: Date = new Date()): string {
  const mois = ageEnMois(dateNaissance, at);
  if (mois === null) return "âge non renseigné";
  if (mois < 24) return `${mois} mois`;
  const ans = Math.floor(mois / 12);
  const reste = mois % 12;
  return reste === 0 ? `${ans} ans` : `${ans} ans et ${reste} mois`;
}

/** The age as the screens show it, in the interface's language. */
export function ageLibelle(t: TFunction, dateNaissance: string | null | undefined, at: Date = new Date()): string {
  const mois = ageEnMois(dateNaissance, at);
  if (mois === null) return t("wizard.enfants.ageUnknown");
  if (mois < 24) return t("wizard.enfants.ageMonths", { count: mois });
  const years = Math.floor(mois / 12);
  const months = mois % 12;
  return months === 0 ? t("wizard.enfants.ageYears", { count: years }) : t("wizard.enfants.ageYearsMonths", { years, count: months });
}
