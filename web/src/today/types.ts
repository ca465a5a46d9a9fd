import type { Enfant } from "../children/enfant";
import type { NomJour } from "../data/dates";

// What the today screen keeps of its children and of the next day on which some are expected.

export type EnfantDuJour = Pick<
  Enfant,
  "id" | "prenom" | "date_naissance" | "photo_path" | "jours_presence" | "demi_journees" | "allergies"
>;

export interface ProchainJour {
  date: Date;
  /** French weekday name. */
  jourFr: NomJour;
  enfantIds: number[];
  /** Days after today, 1 or more. */
  offset: number;
}
