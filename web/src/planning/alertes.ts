import type { AlertePlanning, StatistiquesPlanning } from "./modele";
import type { EnfantPresent } from "./types";

// What a run asks the childminder to check, in a fixed order. Balance alerts wait for runs
// of five days or more: a shorter one says too little about the period.

const JOURS_POUR_EQUILIBRE = 5;

export function buildAlertes(
  statistiques: StatistiquesPlanning,
  nombreJours: number,
  enfants: readonly Pick<EnfantPresent, "jours_presence">[],
): AlertePlanning[] {
  const alertes: AlertePlanning[] = [];
  const placees = statistiques.totalActivitesPlanifiees > 0;
  if (!placees && statistiques.totalPlagesOuvertes > 0) {
    const quelqueEnfantVient = enfants.some((enfant) => (enfant.jours_presence?.length ?? 0) > 0);
    alertes.push({ code: quelqueEnfantVient ? "aucune_activite_placee" : "aucun_enfant_present" });
  }
  if (nombreJours >= JOURS_POUR_EQUILIBRE && placees) {
    if (statistiques.joursAvecExterieur === 0) alertes.push({ code: "aucune_activite_exterieure" });
    if ((statistiques.repartitionThemes.motricite_globale ?? 0) === 0) alertes.push({ code: "aucune_motricite_globale" });
  }
  return alertes;
}

export type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

export function planningAlertMessage(alerte: AlertePlanning, t: Traduction): string {
  const cle = `planning.alertes.${alerte.code}`;
  return alerte.code === "jours_sous_minimum" && alerte.params
    ? t(cle, { count: alerte.params.count, min: alerte.params.min })
    : t(cle);
}
