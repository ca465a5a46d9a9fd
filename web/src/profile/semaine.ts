import { JOURS_SEMAINE, type NomJour } from "../data/dates";

// The week as every list of days shows it (Monday first), and the half-day pair shared by
// the childminder's working days and the children's presence.

export const JOURS_SEMAINE_LUNDI: readonly NomJour[] = [...JOURS_SEMAINE.slice(1), JOURS_SEMAINE[0]!];

/** Morning and afternoon of one day; the afternoon starts at 12:00. */
export interface DemiJournees {
  matin: boolean;
  aprem: boolean;
}

export type DemiJourneesParJour = Partial<Record<NomJour, DemiJournees>>;

const isDemiJournees = (value: unknown): value is DemiJournees =>
  typeof value === "object" &&
  value !== null &&
  typeof (value as DemiJournees).matin === "boolean" &&
  typeof (value as DemiJournees).aprem === "boolean";

/**
 * The well-formed half-day entries of a parsed JSON value, Monday first: an entry counts
 * only with a boolean `matin` and a boolean `aprem`; anything that is not an object gives none.
 */
export function filtrerDemiJournees(value: unknown): DemiJourneesParJour {
  const jours: DemiJourneesParJour = {};
  if (typeof value !== "object" || value === null) return jours;
  for (const jour of JOURS_SEMAINE_LUNDI) {
    const entry: unknown = (value as Record<string, unknown>)[jour];
    if (isDemiJournees(entry)) jours[jour] = { matin: entry.matin, aprem: entry.aprem };
  }
  return jours;
}

/** A text trimmed, or null when absent or blank. */
export function texteOuNull(value: string | null | undefined): string | null {
  const text = value?.trim();
  return text ? text : null;
}
