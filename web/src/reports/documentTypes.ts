import type { ValeursCompteRendu } from "./comptesRendus";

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

export interface DailyReportPdfData extends ValeursCompteRendu {
  enfantId: number;
  enfantPrenom: string;
  amPrenom: string;
  dateIso: string;
  activites: ActiviteDuRapport[];
  photos: PhotoDuRapport[];
  /** The accent: the first colour of the day's season palette, or null. */
  couleurSaison: string | null;
}
