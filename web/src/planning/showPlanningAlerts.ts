import { toast } from "../ui/toast";
import { planningAlertMessage, type Traduction } from "./alertes";
import type { AlertePlanning } from "./modele";

// The alerts of a run, shown once after it is stored: one warning that stays long enough
// to be read.

export const DUREE_ALERTES_MS = 8000;

export function showPlanningAlerts(alertes: readonly AlertePlanning[], t: Traduction): void {
  if (alertes.length === 0) return;
  toast.warning(t("planning.alertes.title"), {
    description: alertes.map((alerte) => planningAlertMessage(alerte, t)).join("\n"),
    duration: DUREE_ALERTES_MS,
  });
}
