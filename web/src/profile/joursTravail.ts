import type { NomJour } from "../data/dates";
import { lireJson } from "../data/jsonList";
import { filtrerDemiJournees, JOURS_SEMAINE_LUNDI, type DemiJourneesParJour } from "./semaine";

// The childminder's working days by half-day. Only worked days are stored; an older form,
// a plain list of whole days, is still read.

export type JoursTravail = DemiJourneesParJour;

const JOURNEE = { matin: true, aprem: true } as const;

export const JOURS_TRAVAIL_DEFAUT: Readonly<JoursTravail> = Object.freeze({
  lundi: JOURNEE,
  mardi: JOURNEE,
  mercredi: JOURNEE,
  jeudi: JOURNEE,
  vendredi: JOURNEE,
});

const defaut = (): JoursTravail => {
  const copie: JoursTravail = {};
  for (const [jour, demi] of Object.entries(JOURS_TRAVAIL_DEFAUT)) copie[jour as NomJour] = { ...demi };
  return copie;
};

/** Lenient reading of the stored text; anything unreadable gives the default week. */
export function parseJoursTravail(text: string | null | undefined): JoursTravail {
  const value = lireJson(text);
  if (Array.isArray(value) && value.every((item) => typeof item === "string")) {
    const jours: JoursTravail = {};
    for (const jour of JOURS_SEMAINE_LUNDI) if (value.includes(jour)) jours[jour] = { ...JOURNEE };
    return jours;
  }
  if (typeof value === "object" && value !== null) return filtrerDemiJournees(value);
  return defaut();
}

/** The worked days, Monday first. */
export function joursOuvres(jours: JoursTravail): NomJour[] {
  return JOURS_SEMAINE_LUNDI.filter((jour) => {
    const demi = jours[jour];
    return demi !== undefined && (demi.matin || demi.aprem);
  });
}

/** What is stored: a copy of every worked day, Monday first. */
export function joursTravailAStocker(jours: JoursTravail): JoursTravail {
  const stocke: JoursTravail = {};
  for (const jour of joursOuvres(jours)) stocke[jour] = { matin: jours[jour]!.matin, aprem: jours[jour]!.aprem };
  return stocke;
}
