import type { NomJour } from "../data/dates";
import type { DemiJournees } from "../profile/semaine";
import type { Enfant } from "./enfant";

// Whether a child comes on a weekday, and for which halves. A present day never reads as
// present for no half: no entry, or an entry with both halves off, means the whole day.

export type { DemiJournees } from "../profile/semaine";

/**
 * A record built elsewhere than from a stored row may lack its lists: no presence days reads
 * as absent every day, no half days as whole days, as when a stored column is unreadable.
 */
export function presenceDuJour(
  enfant: Partial<Pick<Enfant, "jours_presence" | "demi_journees">>,
  jour: NomJour,
): DemiJournees | null {
  if (!Array.isArray(enfant.jours_presence) || !enfant.jours_presence.includes(jour)) return null;
  const demis = enfant.demi_journees;
  const demi = demis && typeof demis === "object" && Object.hasOwn(demis, jour) ? demis[jour] : undefined;
  if (!demi || typeof demi !== "object" || (!demi.matin && !demi.aprem)) return { matin: true, aprem: true };
  return { matin: demi.matin === true, aprem: demi.aprem === true };
}
