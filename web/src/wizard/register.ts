import { useAppStore } from "../app/appStore";
import { registerBootStep } from "../app/boot";
import { registerWizard, type WizardProps } from "../app/registry";
import { createElement } from "react";
import { getWizardState } from "./etat";
import { OnboardingWizard } from "./OnboardingWizard";

// The first-run wizard's place in the shell: its state is read at boot (before the default
// day profile's step, which only runs once the wizard is done), and ending it switches the
// application to the main screens.

registerBootStep(
  "etat-wizard",
  async (context) => {
    context.wizard = await getWizardState();
  },
  { await: true },
);

function WizardRoot({ startStep }: WizardProps) {
  return createElement(OnboardingWizard, {
    startAt: startStep,
    onComplete: () => useAppStore.getState().setWizardCompleted(true),
  });
}

registerWizard(WizardRoot);
