import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { loadChoixFetes, saveChoixFete, saveChoixFetesEnBloc } from "./choixStore";
import { idsVisibles, moisDeLAnnee } from "./monAnnee";
import type { ChoixFetes, LangueCalendrier } from "./types";

// The choices behind "mon année": read once, changed at once on screen, put back when the save
// fails.

export function useMonAnnee(annee: number, langue: LangueCalendrier) {
  const [choix, setChoix] = useState<ChoixFetes>({});
  const [pret, setPret] = useState(false);
  const courant = useRef(choix);
  courant.current = choix;

  useEffect(() => {
    let actuel = true;
    loadChoixFetes()
      .then((lus) => actuel && setChoix(lus))
      .catch((erreur: unknown) => console.error("[mon-annee] choix de fêtes illisibles :", erreur))
      .finally(() => actuel && setPret(true));
    return () => {
      actuel = false;
    };
  }, []);

  const mois = useMemo(() => moisDeLAnnee(annee, langue), [annee, langue]);
  const visibles = useMemo(() => idsVisibles(mois), [mois]);
  const actives = useMemo(() => ensembleActif(choix, idsActifsParDefaut()), [choix]);

  const basculer = useCallback(
    async (id: string): Promise<boolean> => {
      const avant = courant.current;
      const valeur = actives.has(id) ? "non" : "oui";
      setChoix({ ...avant, [id]: valeur });
      try {
        await saveChoixFete(id, valeur);
        return true;
      } catch (erreur) {
        console.error("[mon-annee] enregistrement refusé :", erreur);
        setChoix(avant);
        return false;
      }
    },
    [actives],
  );

  const toutBasculer = useCallback(
    async (on: boolean): Promise<boolean> => {
      const avant = courant.current;
      const nouveaux: ChoixFetes = Object.fromEntries(visibles.map((id) => [id, on ? "oui" : "non"]));
      setChoix({ ...avant, ...nouveaux });
      try {
        await saveChoixFetesEnBloc(nouveaux);
        return true;
      } catch (erreur) {
        console.error("[mon-annee] enregistrement en bloc refusé :", erreur);
        setChoix(avant);
        return false;
      }
    },
    [visibles],
  );

  return { mois, actives, visibles, pret, basculer, toutBasculer };
}
