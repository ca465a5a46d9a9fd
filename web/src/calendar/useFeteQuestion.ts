import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "../i18n";
import { prochainRepere } from "./annee";
import { loadChoixFetes, loadFetesDemandees, marquerFeteDemandee, saveChoixFete } from "./choixStore";
import { langueCalendrier } from "./langue";
import type { ChoixFete, LangueCalendrier, Repere } from "./types";

// Asks, a few days ahead, whether an optional festive day is celebrated. An answer is stored
// once and shared; "later" only keeps it from being asked again this calendar year.

export const HORIZON_QUESTION_JOURS = 10;

/** Ids never to ask about: every answered id, and those already asked this year or later. */
export async function idsExclus(annee: number): Promise<Set<string>> {
  const [choix, demandees] = await Promise.all([loadChoixFetes(), loadFetesDemandees()]);
  const exclus = new Set(Object.keys(choix));
  for (const [id, an] of Object.entries(demandees)) if (an >= annee) exclus.add(id);
  return exclus;
}

export function questionDuJour(aujourdhui: Date, langue: LangueCalendrier, exclus: ReadonlySet<string>) {
  return prochainRepere(aujourdhui, langue, exclus, HORIZON_QUESTION_JOURS);
}

export const cleNomRepere = (repere: Repere) =>
  repere.nature === "theme" ? `calendrier.theme.${repere.id}` : `calendrier.clin_oeil.${repere.id}`;

export function useFeteQuestion() {
  const { t, i18n } = useTranslation();
  const langue = langueCalendrier(i18n.language);
  const [aujourdhui] = useState(() => new Date());
  const annee = aujourdhui.getFullYear();
  const [exclus, setExclus] = useState<Set<string> | null>(null);

  const charger = useCallback(async () => {
    try {
      setExclus(await idsExclus(annee));
    } catch (erreur) {
      console.error("[saison] impossible de relire les choix de fêtes :", erreur);
      setExclus(new Set());
    }
  }, [annee]);

  useEffect(() => {
    void charger();
  }, [charger]);

  const prochain = exclus ? questionDuJour(aujourdhui, langue, exclus) : null;
  const repere = prochain?.repere ?? null;

  const repondre = useCallback(
    async (choix: ChoixFete) => {
      if (!repere) return;
      try {
        await saveChoixFete(repere.id, choix);
        await marquerFeteDemandee(repere.id, annee);
      } catch {
        // The question stays until the next load.
      }
      await charger();
    },
    [repere, annee, charger],
  );

  const reporter = useCallback(async () => {
    if (!repere) return;
    try {
      await marquerFeteDemandee(repere.id, annee);
    } catch {
      // The question stays until the next load.
    }
    await charger();
  }, [repere, annee, charger]);

  return {
    repere,
    nom: repere ? t(cleNomRepere(repere)) : null,
    dansNJours: prochain?.dansNJours ?? 0,
    repondre,
    reporter,
  };
}
