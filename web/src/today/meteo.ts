import type { MeteoPlanning } from "../planning/types";

// The system's own weather vocabulary: conditions, icon keys and fixed French labels, from the
// WMO weather codes that the forecast service answers with.

export type ConditionMeteo = "favorable" | "brouillard" | "pluie" | "neige" | "orage" | "indisponible";

export type IconeMeteo =
  | "sun"
  | "cloud-sun"
  | "cloud"
  | "cloud-fog"
  | "cloud-rain"
  | "cloud-snow"
  | "cloud-lightning"
  | "question";

export interface CodeMeteoDecrit {
  condition: ConditionMeteo;
  icon: IconeMeteo;
  /** French; the screens show it through `libelleMeteo`. */
  label: string;
}

export interface MeteoActuelle extends CodeMeteoDecrit {
  /** Whole degrees Celsius; null only for the placeholder or an answer without temperature. */
  temperatureC: number | null;
}

export interface MeteoJournaliere extends CodeMeteoDecrit {
  /** YYYY-MM-DD in the local time of the address. */
  dateIso: string;
  tempMaxC: number;
  tempMinC: number;
}

export interface BulletinMeteo {
  today: MeteoActuelle;
  /** Today first, in the service's order. */
  daily: MeteoJournaliere[];
  resolvedLabel: string;
}

/** Why no weather could be had. */
export type RaisonSansMeteo = "no-address" | "geocode" | "network";

export type ResultatMeteo = { ok: true; bundle: BulletinMeteo } | { ok: false; reason: RaisonSansMeteo };

export const METEO_INDISPONIBLE: Readonly<MeteoActuelle> = Object.freeze({
  condition: "indisponible",
  icon: "question",
  temperatureC: null,
  label: "météo indisponible",
});

interface LigneCode extends CodeMeteoDecrit {
  codes: readonly (number | readonly [number, number])[];
}

const TABLE_CODES: readonly LigneCode[] = [
  { codes: [0], condition: "favorable", icon: "sun", label: "ensoleillé" },
  { codes: [1, 2], condition: "favorable", icon: "cloud-sun", label: "éclaircies" },
  { codes: [3], condition: "favorable", icon: "cloud", label: "nuageux" },
  { codes: [45, 48], condition: "brouillard", icon: "cloud-fog", label: "brouillard" },
  { codes: [[51, 67], [80, 82]], condition: "pluie", icon: "cloud-rain", label: "pluie" },
  { codes: [[71, 77], 85, 86], condition: "neige", icon: "cloud-snow", label: "neige" },
  { codes: [[95, 99]], condition: "orage", icon: "cloud-lightning", label: "orage" },
];

// The bulletin keeps its French labels (it is cached as it is); the screens show each label's
// text in the interface's language.
const CLES_LIBELLES: Readonly<Record<string, string>> = {
  ensoleillé: "aujourdhui.meteo.ensoleille",
  éclaircies: "aujourdhui.meteo.eclaircies",
  nuageux: "aujourdhui.meteo.nuageux",
  brouillard: "aujourdhui.meteo.brouillard",
  pluie: "aujourdhui.meteo.pluie",
  neige: "aujourdhui.meteo.neige",
  orage: "aujourdhui.meteo.orage",
  couvert: "aujourdhui.meteo.couvert",
};

/** A bulletin's label as she reads it; a label the table does not know as it is. */
export function libelleMeteo(label: string, t: (cle: string) => string): string {
  return Object.hasOwn(CLES_LIBELLES, label) ? t(CLES_LIBELLES[label]!) : label;
}

const AUTRE_CODE: CodeMeteoDecrit = { condition: "favorable", icon: "cloud", label: "couvert" };

function correspond(code: number, motif: number | readonly [number, number]): boolean {
  return typeof motif === "number" ? code === motif : code >= motif[0] && code <= motif[1];
}

/** A code matching no row, or no code at all, reads as overcast. */
export function decrireCodeMeteo(code: number | null | undefined): CodeMeteoDecrit {
  const ligne =
    typeof code === "number" ? TABLE_CODES.find((l) => l.codes.some((motif) => correspond(code, motif))) : undefined;
  const { condition, icon, label } = ligne ?? AUTRE_CODE;
  return { condition, icon, label };
}

/** Nearest whole number, halves upward (−2.5 gives −2), never −0. */
export function arrondiDegres(valeur: number): number {
  return Math.round(valeur) + 0;
}

/** The planner's weather; null tells the planner nothing (it then assumes fair weather). */
export function toMeteoPrevue(condition: ConditionMeteo | null | undefined): MeteoPlanning | null {
  switch (condition) {
    case "favorable":
      return "favorable";
    case "pluie":
    case "orage":
      return "pluie";
    case "neige":
    case "brouillard":
      return "froid";
    default:
      return null;
  }
}
