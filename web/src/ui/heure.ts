import { intlLocaleOf } from "../i18n/languages";

// Times as people type them, and as the interface shows them. Stored times are always "HH:MM".

const STOCKEE = /^([01]\d|2[0-3]):[0-5]\d$/;

/** A stored time ("HH:MM", 24 hours). */
export function estHeure(texte: string): boolean {
  return STOCKEE.test(texte);
}

/** What a time field may hand to a form: a stored time or nothing. */
export function heureSaisieValide(texte: string): boolean {
  return texte === "" || estHeure(texte);
}

const deux = (n: number) => String(n).padStart(2, "0");

/**
 * Reads a typed time: "9:30", "09:30", "9h30", "9 h 30", "9.30", "930", "0930", "9", "9h",
 * "9:30 pm", "9:30 Uhr". Answers "HH:MM", "" for an empty text, null when it is no time of the day.
 */
export function lireHeure(texte: string): string | null {
  let t = texte.trim().toLowerCase().replace(/\s+/g, " ");
  if (t === "") return "";
  let apresMidi: boolean | null = null;
  const suffixe = /\s?([ap])\.?\s?m\.?$/.exec(t);
  if (suffixe) {
    apresMidi = suffixe[1] === "p";
    t = t.slice(0, suffixe.index).trim();
  }
  // "9:30 Uhr", "9:30 h"
  t = t.replace(/ ?(uhr|h)$/, "");
  let heures: string;
  let minutes: string;
  const separees = /^(\d{1,2}) ?[:h. ] ?(\d{2})?$/.exec(t);
  const collees = /^(\d{1,2}?)(\d{2})$/.exec(t);
  if (separees) [, heures = "", minutes = "00"] = separees;
  else if (/^\d{1,2}$/.test(t)) [heures, minutes] = [t, "00"];
  else if (collees) [, heures = "", minutes = ""] = collees;
  else return null;
  let h = Number(heures);
  const m = Number(minutes);
  if (m > 59) return null;
  if (apresMidi !== null) {
    if (h < 1 || h > 12) return null;
    h = (h % 12) + (apresMidi ? 12 : 0);
  }
  if (h > 23) return null;
  return `${deux(h)}:${deux(m)}`;
}

/** A stored time as the interface language writes it; any other text as it is. */
export function montrerHeure(heure: string, langue: string): string {
  if (!estHeure(heure)) return heure;
  const [h, m] = heure.split(":").map(Number);
  return new Intl.DateTimeFormat(intlLocaleOf(langue), {
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
    timeZone: "UTC",
  }).format(Date.UTC(1970, 0, 1, h, m));
}

/** The stored time moved by some minutes, round the clock. */
export function decalerHeure(heure: string, minutes: number): string {
  const [h = 0, m = 0] = heure.split(":").map(Number);
  const total = (((h * 60 + m + minutes) % 1440) + 1440) % 1440;
  return `${deux(Math.floor(total / 60))}:${deux(total % 60)}`;
}
