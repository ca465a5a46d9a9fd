import { describe, expect, it, vi } from "vitest";
import { i18n } from "../i18n";
import { toast } from "../ui/toast";
import { planningAlertMessage } from "./alertes";
import { DUREE_ALERTES_MS, showPlanningAlerts } from "./showPlanningAlerts";

vi.mock("../ui/toast", () => ({ toast: { warning: vi.fn() } }));

const t = i18n.getFixedT("fr");

describe("the alerts shown after a run", () => {
  it("shows nothing for a run without alerts", () => {
    showPlanningAlerts([], t);
    expect(toast.warning).not.toHaveBeenCalled();
  });

  it("shows one lasting warning with every message in order", () => {
    showPlanningAlerts([{ code: "aucune_motricite_globale" }, { code: "jours_sous_minimum", params: { count: 3, min: 2 } }], t);
    expect(toast.warning).toHaveBeenCalledTimes(1);
    expect(toast.warning).toHaveBeenCalledWith("à vérifier", {
      description:
        "aucune activité de motricité globale sur la période.\n" +
        "3 jours comptent moins d'activités que votre minimum quotidien (2) — créneaux ouverts ou matériel disponible insuffisants.",
      duration: DUREE_ALERTES_MS,
    });
    expect(DUREE_ALERTES_MS).toBe(8000);
  });

  it.each([
    ["fr", "aucun enfant n'est présent sur ces jours. indiquez leurs jours de présence dans « mes p'tits loups »."],
    ["de", "An diesen Tagen ist kein Kind anwesend. Tragen Sie ihre Anwesenheitstage unter „Meine Kleinen“ ein."],
  ])("words the alerts in the interface language (%s)", (langue, texte) => {
    expect(planningAlertMessage({ code: "aucun_enfant_present" }, i18n.getFixedT(langue))).toBe(texte);
  });

  it.each([
    ["en", 1, "1 day has fewer activities than your daily minimum (3) — not enough open slots or available materials."],
    ["en", 4, "4 days have fewer activities than your daily minimum (3) — not enough open slots or available materials."],
    ["fr", 1, "1 jour compte moins d'activités que votre minimum quotidien (3) — créneaux ouverts ou matériel disponible insuffisants."],
    ["de", 2, "2 Tage haben weniger Aktivitäten als Ihr tägliches Minimum (3) — zu wenige offene Zeitfenster oder verfügbares Material."],
    ["es", 1, "1 día tiene menos actividades que tu mínimo diario (3) — franjas abiertas o material disponible insuficientes."],
  ])("puts the count and the minimum into the message, one day or several (%s, %i)", (langue, count, texte) => {
    expect(planningAlertMessage({ code: "jours_sous_minimum", params: { count, min: 3 } }, i18n.getFixedT(langue))).toBe(texte);
  });
});
