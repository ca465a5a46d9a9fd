import { ChampLu, type ChampLuProps, type Lecture } from "./ChampLu";
import { decalerHeure, lireHeure, montrerHeure } from "./heure";

const PAS: Record<string, number> = { ArrowUp: 5, ArrowDown: -5, PageUp: 60, PageDown: -60 };

const HEURE: Lecture = {
  lire: lireHeure,
  montrer: montrerHeure,
  erreur: "common.heure.invalide",
  placeholder: "common.heure.placeholder",
  // Five minutes with the arrows, an hour with the page keys.
  pas: (heure, touche) => (touche in PAS ? decalerHeure(heure, PAS[touche]!) : undefined),
};

/** A time: "HH:MM" or "". */
export function TimeField(props: ChampLuProps) {
  return <ChampLu lecture={HEURE} {...props} />;
}
