import type { NomJour } from "../data/dates";
import type { DemiJournees } from "../profile/semaine";
import type { Enfant } from "./enfant";

// Whether a child comes on a weekday, and for which halves. A present day never reads as
// present for no half: no entry, or an entry with both halves off, means the whole day.

export type { DemiJournees } from "../profile/semaine";

export function presenceDuJour(enfant: Pick<Enfant, "jours_presence" | "demi_journees">, jour: NomJour): DemiJournees | null {
  if (!enfant.jours_presence.includes(jour)) return null;
  const demi = enfant.demi_journees[jour];
  if (!demi || (!demi.matin && !demi.aprem)) return { matin: true, aprem: true };
  return { matin: demi.matin, aprem: demi.aprem };
}
