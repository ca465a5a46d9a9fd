import type { NomJour } from "../data/dates";
import type { DemiJourneesParJour } from "../profile/semaine";

// What the planning filters are given about the day.

/** A child as the callers pass it to the engine. */
export interface EnfantPresent {
  id: number;
  prenom: string;
  date_naissance?: string | null;
  jours_presence: NomJour[];
  demi_journees: DemiJourneesParJour;
  allergies?: string | null;
}

export type HumeurGroupe = "normal" | "fatigues" | "energiques" | "patraque" | "tout-dedans";

export type MeteoPlanning = "favorable" | "pluie" | "froid";

/** The two hours of a slot, as HH:MM text. */
export interface BornesPlage {
  heure_debut: string;
  heure_fin: string;
}
