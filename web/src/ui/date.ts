import { intlLocaleOf } from "../i18n/languages";

// Days as people type them (day first, in the four languages), and as the interface shows them.
// Stored days are always "YYYY-MM-DD".

const STOCKEE = /^(\d{4})-(\d{2})-(\d{2})$/;

const deux = (n: number) => String(n).padStart(2, "0");

function jour(annee: number, mois: number, j: number): string | null {
  if (annee < 1900 || annee > 2199) return null;
  const d = new Date(Date.UTC(annee, mois - 1, j));
  if (d.getUTCFullYear() !== annee || d.getUTCMonth() !== mois - 1 || d.getUTCDate() !== j) return null;
  return `${annee}-${deux(mois)}-${deux(j)}`;
}

/** A stored day that exists in the calendar. */
export function estDate(texte: string): boolean {
  const m = STOCKEE.exec(texte);
  return m !== null && jour(Number(m[1]), Number(m[2]), Number(m[3])) === texte;
}

/** What a date field may hand to a form: a stored day or nothing. */
export function dateSaisieValide(texte: string): boolean {
  return texte === "" || estDate(texte);
}

/**
 * Reads a typed day: "10/05/2024", "10.5.2024", "10-05-24", "10 05 2024", "10052024", "100524",
 * or the stored form "2024-05-10". A two-digit year is taken in the next ten years or the
 * century before. Answers "YYYY-MM-DD", "" for an empty text, null when it is no day.
 */
export function lireDate(texte: string, aujourdhui: Date = new Date()): string | null {
  const t = texte.trim();
  if (t === "") return "";
  const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(t);
  if (iso) return jour(Number(iso[1]), Number(iso[2]), Number(iso[3]));
  const parts = /^(\d{1,2})\s*[./\- ]\s*(\d{1,2})\s*[./\- ]\s*(\d{2}|\d{4})$/.exec(t) ?? /^(\d{2})(\d{2})(\d{2}|\d{4})$/.exec(t);
  if (!parts) return null;
  let annee = Number(parts[3]);
  if (parts[3]!.length === 2) {
    const siecle = 2000 + annee <= aujourdhui.getFullYear() + 10 ? 2000 : 1900;
    annee += siecle;
  }
  return jour(annee, Number(parts[2]), Number(parts[1]));
}

/** A stored day as the interface language writes it ("10/05/2024", "10.05.2024"); any other text as it is. */
export function montrerDate(valeur: string, langue: string): string {
  if (!estDate(valeur)) return valeur;
  const [a, m, j] = valeur.split("-").map(Number);
  return new Intl.DateTimeFormat(intlLocaleOf(langue), { day: "2-digit", month: "2-digit", year: "numeric", timeZone: "UTC" }).format(
    Date.UTC(a!, m! - 1, j!),
  );
}
