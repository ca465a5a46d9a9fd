import { fenetreOuverte, NOUVEAUTES_DUREE_JOURS } from "../data/nouveautes";

export const NOVELTY_WINDOW_DAYS = NOUVEAUTES_DUREE_JOURS;

const DATE_KEY = /^\d{4}-\d{2}-\d{2}$/;

/** Whether the booklet activities are still "new": fewer than 60 days since the start date. */
export function isInNoveltyWindow(depuis: string | null | undefined, todayKey: string): boolean {
  if (!depuis || !DATE_KEY.test(depuis) || !DATE_KEY.test(todayKey)) return false;
  return fenetreOuverte(depuis, todayKey);
}
