import { useAppStore } from "../app/appStore";
import { registerBootStep } from "../app/boot";
import { registerWizard, type WizardProps } from "../app/registry";
import { createElement, lazy } from "react";
import { getWizardState } from "./etat";

// The first-run wizard's place in the shell: its state is read at boot (before the default
// day profile's step, which only runs once the wizard is done), and ending it switches the
// application to the main screens.

const chargerWizard = () => import("./OnboardingWizard").then((m) => m.OnboardingWizard);
const OnboardingWizard = lazy(() => chargerWizard().then((component) => ({ default: component })));

registerBootStep(
  "etat-wizard",
  async (context) => {
    context.wizard = await getWizardState();
    // The wizard's screens are fetched while the rest of the boot runs.
    if (!context.wizard.completed) chargerWizard().catch(() => {});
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
