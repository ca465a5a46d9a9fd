import { dateLocale } from "./dates";
import type { MoisJour, RegleDate } from "./types";

// Builders that keep the tables readable.
export const fixe = (mois: number, jour: number): RegleDate => ({ type: "fixe", mois, jour });
export const niemeJour = (mois: number, jourSemaine: number, rang: number): RegleDate => ({
  type: "nieme_jour",
  mois,
  jourSemaine,
  rang,
});
export const paques = (decalage: number): RegleDate => ({ type: "paques", decalage });
export const caremeDimanche = (rang: number): RegleDate => ({ type: "careme_dimanche", rang });
export const feteDesMeresFrance = (): RegleDate => ({ type: "fete_des_meres_fr" });
export const tableDates = (dates: Record<string, string>, repli: MoisJour): RegleDate => ({
  type: "table",
  dates,
  repli,
});

function div(a: number, b: number): number {
  return Math.floor(a / b);
}

/** Easter Sunday of the Gregorian year, by the anonymous (Meeus/Jones/Butcher) algorithm. */
export function datePaques(annee: number): Date {
  const a = annee % 19;
  const b = div(annee, 100);
  const c = annee % 100;
  const d = div(b, 4);
  const e = b % 4;
  const f = div(b + 8, 25);
  const g = div(b - f + 1, 3);
  const h = (19 * a + b - d - g + 15) % 30;
  const i = div(c, 4);
  const k = c % 4;
  const l = (32 + 2 * e + 2 * i - h - k) % 7;
  const m = div(a + 11 * h + 22 * l, 451);
  const n = h + l - 7 * m + 114;
  return dateLocale(annee, div(n, 31), (n % 31) + 1);
}

function joursDansLeMois(annee: number, mois: number): number {
  return dateLocale(annee, mois + 1, 0).getDate();
}

/** The `rang`-th given weekday of the month (1 and up), or counted from the end when negative. */
export function niemeJourDuMois(
  annee: number,
  mois: number,
  jourSemaine: number,
  rang: number,
): Date {
  if (rang > 0) {
    const w1 = dateLocale(annee, mois, 1).getDay();
    const decalage = (jourSemaine - w1 + 7) % 7;
    return dateLocale(annee, mois, 1 + decalage + (rang - 1) * 7);
  }
  const dernier = joursDansLeMois(annee, mois);
  const wL = dateLocale(annee, mois, dernier).getDay();
  const recul = (wL - jourSemaine + 7) % 7;
  return dateLocale(annee, mois, dernier - recul - (-rang - 1) * 7);
}

/** The `rang`-th Sunday of Lent: Ash Wednesday (Easter - 46) plus 4 days, then weekly. */
export function dimancheDeCareme(annee: number, rang: number): Date {
  const p = datePaques(annee);
  return dateLocale(annee, p.getMonth() + 1, p.getDate() - 46 + 4 + (rang - 1) * 7);
}

/** Mother's Day in France: the last Sunday of May, moved to the first Sunday of June when
 * that Sunday is Whit Sunday (Easter + 49). */
export function feteDesMeresEnFrance(annee: number): Date {
  const dernier = niemeJourDuMois(annee, 5, 0, -1);
  const p = datePaques(annee);
  const pentecote = dateLocale(annee, p.getMonth() + 1, p.getDate() + 49);
  return pentecote.getTime() === dernier.getTime() ? niemeJourDuMois(annee, 6, 0, 1) : dernier;
}

function lireMoisJour(texte: string): MoisJour | null {
  const [m, j] = texte.split("-");
  if (m === undefined || j === undefined || m.trim() === "" || j.trim() === "") return null;
  const mois = Number(m);
  const jour = Number(j);
  return Number.isFinite(mois) && Number.isFinite(jour) ? { mois, jour } : null;
}

// The tables' rules are constant objects asked about again and again (each planned day resolves
// its season, themed period and festive day): each rule's date is worked out once per year.
const memo = new WeakMap<RegleDate, Map<number, number>>();

/** The day a rule gives in a year, at local midnight (a new Date each call). */
export function evaluerRegleDate(regle: RegleDate, annee: number): Date {
  return new Date(tempsDeRegle(regle, annee));
}

/** `evaluerRegleDate` as a time value, for callers that only compare days. */
export function tempsDeRegle(regle: RegleDate, annee: number): number {
  let parAnnee = memo.get(regle);
  if (!parAnnee) memo.set(regle, (parAnnee = new Map()));
  let temps = parAnnee.get(annee);
  if (temps === undefined) {
    temps = calculerRegleDate(regle, annee).getTime();
    parAnnee.set(annee, temps);
  }
  return temps;
}

function calculerRegleDate(regle: RegleDate, annee: number): Date {
  switch (regle.type) {
    case "fixe":
      return dateLocale(annee, regle.mois, regle.jour);
    case "nieme_jour":
      return niemeJourDuMois(annee, regle.mois, regle.jourSemaine, regle.rang);
    case "paques": {
      const p = datePaques(annee);
      return dateLocale(annee, p.getMonth() + 1, p.getDate() + regle.decalage);
    }
    case "careme_dimanche":
      return dimancheDeCareme(annee, regle.rang);
    case "fete_des_meres_fr":
      return feteDesMeresEnFrance(annee);
    case "table": {
      const cle = String(annee);
      const texte = Object.hasOwn(regle.dates, cle) ? regle.dates[cle] : undefined;
      const md = (typeof texte === "string" ? lireMoisJour(texte) : null) ?? regle.repli;
      return dateLocale(annee, md.mois, md.jour);
    }
  }
}
