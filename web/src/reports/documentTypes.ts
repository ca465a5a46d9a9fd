import type { Appetit, Selles } from "./comptesRendus";

// What the report document is drawn from. Kept apart from the renderer, which is loaded on
// demand: the page's main script only needs these shapes.

/** How the child liked an activity, as the ratings store it. */
export type RessentiActivite = "LOVED" | "OK" | "PASSED";

export interface ActiviteDuRapport {
  titre: string;
  ressenti: RessentiActivite | null;
  note: string | null;
}

export interface PhotoDuRapport {
  /** An inline picture ("data:" URL). */
  dataUrl: string;
  legende: string | null;
}

export interface DailyReportPdfData {
  enfantId: number;
  enfantPrenom: string;
  amPrenom: string;
  dateIso: string;
  activites: ActiviteDuRapport[];
  photos: PhotoDuRapport[];
  inclureActivites: boolean;
  arrivee: string | null;
  depart: string | null;
  repasAppetit: Appetit | null;
  repasNote: string | null;
  gouterAppetit: Appetit | null;
  gouterNote: string | null;
  biberons: string | null;
  sieste: string | null;
  change: string | null;
  selles: Selles | null;
  humeur: string | null;
  temperature: string | null;
  sante: string | null;
  motLibre: string | null;
  affaires: string | null;
  /** The accent: the first colour of the day's season palette, or null. */
  couleurSaison: string | null;
}
