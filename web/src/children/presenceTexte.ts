import type { NomJour } from "../data/dates";
import { JOURS_SEMAINE_LUNDI, type DemiJournees, type DemiJourneesParJour } from "../profile/semaine";
import { presenceDuJour } from "./presence";

// The presence of a child said in one sentence, and the half-day toggle of the editors.

type T = (key: string, options?: Record<string, unknown>) => string;

export function presenceTexte(t: T, jours: readonly NomJour[], demiJournees: DemiJourneesParJour): string {
  const enfant = { jours_presence: [...jours], demi_journees: demiJournees };
  const presents = JOURS_SEMAINE_LUNDI.flatMap((jour) => {
    const pair = presenceDuJour(enfant, jour);
    return pair ? [{ jour, pair, index: JOURS_SEMAINE_LUNDI.indexOf(jour) }] : [];
  });
  if (presents.length === 0) return t("enfants.presence.aucun_jour");
  const nom = (jour: NomJour) => t(`common.day.${jour}`);
  const entiers = presents.every((p) => p.pair.matin && p.pair.aprem);
  if (entiers) {
    const ids = presents.map((p) => p.jour).join(",");
    if (ids === "lundi,mardi,mercredi,jeudi,vendredi") return t("enfants.presence.lundi_vendredi");
    const premier = presents[0]!;
    const dernier = presents[presents.length - 1]!;
    if (presents.length >= 2 && dernier.index - premier.index === presents.length - 1) {
      return t("enfants.presence.du_au", { first: nom(premier.jour), last: nom(dernier.jour) });
    }
  }
  const libelle = ({ jour, pair }: { jour: NomJour; pair: DemiJournees }) => {
    if (pair.matin && pair.aprem) return nom(jour);
    return t(pair.matin ? "enfants.presence.jour_matin" : "enfants.presence.jour_aprem", { jour: nom(jour) });
  };
  const libelles = presents.map(libelle);
  if (libelles.length === 1) return t("enfants.presence.le_jour", { jour: libelles[0] });
  return t("enfants.presence.jours_liste", { jours: libelles.slice(0, -1).join(", "), dernier: libelles[libelles.length - 1] });
}

export interface Presence {
  jours: NomJour[];
  demiJournees: DemiJourneesParJour;
}

/**
 * Flips one half of a day. A half left on keeps the day (its pair stored); none left removes
 * the day and its entry. Days come back Monday first.
 */
export function basculerDemiJournee(presence: Presence, jour: NomJour, moitie: keyof DemiJournees): Presence {
  const actuel = presenceDuJour({ jours_presence: presence.jours, demi_journees: presence.demiJournees }, jour) ?? {
    matin: false,
    aprem: false,
  };
  const pair = { ...actuel, [moitie]: !actuel[moitie] };
  const demiJournees = { ...presence.demiJournees };
  const jours = new Set(presence.jours);
  if (pair.matin || pair.aprem) {
    jours.add(jour);
    demiJournees[jour] = pair;
  } else {
    jours.delete(jour);
    delete demiJournees[jour];
  }
  return { jours: JOURS_SEMAINE_LUNDI.filter((j) => jours.has(j)), demiJournees };
}
