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
        "3 jour(s) avec moins de 2 activité(s) — créneaux ouverts ou matériel disponible insuffisants.",
      duration: DUREE_ALERTES_MS,
    });
    expect(DUREE_ALERTES_MS).toBe(8000);
  });

  it.each([
    ["fr", "aucun enfant n'est présent sur ces jours. indiquez leurs jours de présence dans « mes p'tits loups »."],
    ["de", "An diesen Tagen ist kein Kind anwesend. Tragen Sie ihre Anwesenheitstage unter „Meine Kleinen“ ein."],
  ])("words the alerts in the interface language (%s)", (langue, texte) => {
    expect(planningAlertMessage({ code: "aucun_enfant_present" }, i18n.getFixedT(langue))).toBe(texte);
  });

  it("puts the count and the minimum into the message, with one day as well", () => {
    expect(planningAlertMessage({ code: "jours_sous_minimum", params: { count: 1, min: 3 } }, i18n.getFixedT("en"))).toBe(
      "1 day(s) with fewer than 3 activity(ies) — not enough open slots or available materials.",
    );
  });
});
