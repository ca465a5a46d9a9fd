import { useEffect, useState, type ComponentType } from "react";
import { useTranslation } from "react-i18next";
import { seedDefaultProfilJournee } from "../profile/profilsJournee";
import { toast } from "../ui/toast";
import { completeWizard, setWizardStep, useWizardStore, WIZARD_STEPS } from "./etat";
import { EtapeBienvenue, EtapePrenom, EtapePret } from "./etapesSimples";
import { EtapeEnfants } from "./EtapeEnfants";
import { EtapeHoraires } from "./EtapeHoraires";
import { EtapeJours } from "./EtapeJours";
import { EtapeThemes } from "./EtapeThemes";
import { WizardFrame, type StepProps } from "./WizardFrame";

// The first-run wizard's controller: seven steps, the step stored at every move so that a
// restart reopens it, and "later" or the last step ending it the same way.

const ETAPES: Record<number, ComponentType<StepProps>> = {
  1: EtapeBienvenue,
  2: EtapePrenom,
  3: EtapeHoraires,
  4: EtapeJours,
  5: EtapeEnfants,
  6: EtapeThemes,
  7: EtapePret,
};

export interface OnboardingWizardProps {
  startAt?: number;
  onComplete: () => void;
}

export function OnboardingWizard({ startAt = 1, onComplete }: OnboardingWizardProps) {
  const { t } = useTranslation();
  const { currentStep, direction, goTo } = useWizardStore();
  const [started, setStarted] = useState(false);
  const [busy, setBusy] = useState(false);
  const [ending, setEnding] = useState(false);

  useEffect(() => {
    goTo(startAt, "forward");
    setStarted(true);
  }, [startAt, goTo]);

  async function move(step: number, dir: "forward" | "backward") {
    goTo(step, dir);
    try {
      await setWizardStep(step);
    } catch (error) {
      // The screen has moved already; the stored step lags until the next move.
      console.error("[wizard] storing the step failed:", error);
    }
  }

  async function next(save?: () => Promise<void>) {
    if (save) {
      setBusy(true);
      try {
        await save();
      } catch (error) {
        console.error("[wizard] saving the step failed:", error);
        toast.error(t("wizard.erreur.enregistrement"));
        return;
      } finally {
        setBusy(false);
      }
    }
    await move(Math.min(currentStep + 1, WIZARD_STEPS), "forward");
  }

  function prev() {
    void move(Math.max(currentStep - 1, 1), "backward");
  }

  async function finish() {
    setEnding(true);
    try {
      await completeWizard();
      await seedDefaultProfilJournee();
      onComplete();
    } catch (error) {
      console.error("[wizard] finishing failed:", error);
      toast.error(t("wizard.erreur.enregistrement"));
      setEnding(false);
    }
  }

  if (!started) return null;
  const Etape = ETAPES[currentStep] ?? EtapeBienvenue;
  return (
    <WizardFrame step={currentStep} direction={direction} onSkip={() => void finish()} skipping={ending && currentStep !== WIZARD_STEPS}>
      <Etape next={next} prev={prev} finish={finish} busy={busy || ending} />
    </WizardFrame>
  );
}
