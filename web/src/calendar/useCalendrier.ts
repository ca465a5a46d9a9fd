import { useCallback, useEffect, useMemo, useState } from "react";
import { useTranslation } from "../i18n";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { choixFetesDejaLus, loadChoixFetes } from "./choixStore";
import { CALENDRIER_EN_ATTENTE, calendrierDuJour, type CalendrierDuJour, type Traduire } from "./jour";
import { langueCalendrier } from "./langue";
import { dateDeCle } from "./resolution";
import type { EnsembleActif, Palette } from "./types";
import { useDateDuJour } from "./useDateDuJour";

interface Choix {
  actives: EnsembleActif;
  pret: boolean;
}

const AVANT_LECTURE: Choix = { actives: new Set<string>(), pret: false };

const memeEnsemble = (a: EnsembleActif, b: EnsembleActif) => a.size === b.size && [...a].every((id) => b.has(id));

/**
 * The calendar of today for screens: season, themed period, festive day,
 * palette and banner, plus resolvers of other days. The choices are read once
 * when the component is first shown; the day follows the clock.
 */
export function useCalendrier(): CalendrierDuJour {
  const cleDuJour = useDateDuJour();
  const { t, i18n } = useTranslation();
  const langue = langueCalendrier(i18n.language);
  // Read before (at start, or by another screen), the choices draw the first frame; the read below
  // brings any change made since.
  const [choix, setChoix] = useState<Choix>(() => {
    const lus = choixFetesDejaLus();
    return lus ? { actives: ensembleActif(lus, idsActifsParDefaut()), pret: true } : AVANT_LECTURE;
  });

  useEffect(() => {
    let monte = true;
    loadChoixFetes().then(
      (lus) => {
        if (!monte) return;
        const actives = ensembleActif(lus, idsActifsParDefaut());
        // The same choices as those drawn keep the state, so the screen is not drawn again for nothing.
        setChoix((avant) => (avant.pret && memeEnsemble(avant.actives, actives) ? avant : { actives, pret: true }));
      },
      (erreur: unknown) => {
        console.error("[saison] choix de fêtes illisibles :", erreur);
        if (monte) setChoix({ actives: AVANT_LECTURE.actives, pret: true });
      },
    );
    return () => {
      monte = false;
    };
  }, []);

  const traduire = useCallback<Traduire>((cle, valeurs) => t(cle, valeurs ?? {}), [t]);

  return useMemo(() => {
    const aujourdhui = dateDeCle(cleDuJour);
    if (!choix.pret || !aujourdhui) return CALENDRIER_EN_ATTENTE;
    return calendrierDuJour(aujourdhui, langue, choix.actives, traduire);
  }, [cleDuJour, langue, choix, traduire]);
}

/** The day's palette alone (none until the choices are read), for the application layout. */
export function usePaletteDuJour(): Palette | null {
  return useCalendrier().palette;
}
