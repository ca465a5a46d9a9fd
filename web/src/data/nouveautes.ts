import { useEffect, useState } from "react";
import { toDateKey } from "./dates";
import { getSettings, setSettings } from "./settings";

// The catalogue novelty window: the booklet activities are flagged "new" for 60 days from the
// first day anything asked about them on this database.

export const NOUVEAUTES_DEPUIS_KEY = "catalogue.nouveautes.depuis";
export const NOUVEAUTES_DUREE_JOURS = 60;

// The booklet set of the built-in catalogue (ACT101 to ACT131).
const IDS_CARNET: ReadonlySet<string> = new Set(
  Array.from({ length: 31 }, (_, i) => `ACT${String(101 + i)}`),
);

const DATE_KEY = /^\d{4}-\d{2}-\d{2}$/;

let depuis: Promise<string> | null = null;
/** The start date once computed on this page: the menu draws its badge with it at once. */
let depuisConnu: string | null = null;

async function lireOuPoserDepuis(): Promise<string> {
  const stored = await getSettings(NOUVEAUTES_DEPUIS_KEY);
  if (stored && DATE_KEY.test(stored)) return stored;
  const today = toDateKey(new Date());
  await setSettings(NOUVEAUTES_DEPUIS_KEY, today);
  return today;
}

/** Computed once per page and shared; a failure is forgotten so the next caller retries. */
export function getNouveautesDepuis(): Promise<string> {
  depuis ??= lireOuPoserDepuis().then(
    (key) => (depuisConnu = key),
    (error: unknown) => {
      depuis = null;
      throw error;
    },
  );
  return depuis;
}

/** For tests: forget the computed start date. */
export function resetNouveautesDepuis(): void {
  depuis = null;
  depuisConnu = null;
}

function dayNumber(key: string): number {
  return Date.parse(`${key}T00:00:00Z`) / 86_400_000;
}

/** True while fewer than 60 days separate the start date from today (both as UTC midnights). */
export function fenetreOuverte(depuisKey: string, todayKey: string): boolean {
  const days = dayNumber(todayKey) - dayNumber(depuisKey);
  return Number.isFinite(days) && days < NOUVEAUTES_DUREE_JOURS;
}

export function estActiviteDuCarnet(id: string): boolean {
  return IDS_CARNET.has(id);
}

export interface Nouveautes {
  enCours: boolean;
  estNouvelle: (activiteId: string) => boolean;
}

export function useNouveautes(): Nouveautes {
  const [start, setStart] = useState<string | null>(() => depuisConnu);
  useEffect(() => {
    let alive = true;
    getNouveautesDepuis().then(
      (key) => {
        if (alive) setStart(key);
      },
      () => {},
    );
    return () => {
      alive = false;
    };
  }, []);
  const enCours = start !== null && fenetreOuverte(start, toDateKey(new Date()));
  return { enCours, estNouvelle: (id) => enCours && estActiviteDuCarnet(id) };
}
