import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import type { JoursTravail } from "../profile/joursTravail";
import { loadJoursTravail, saveJoursTravail } from "../profile/profilAm";
import { TuilesDemiJournees } from "../profile/TuilesDemiJournees";
import { StepFooter, StepTitle, type StepProps } from "./WizardFrame";

export function EtapeJours({ next, prev, busy }: StepProps) {
  const { t } = useTranslation();
  const [jours, setJours] = useState<JoursTravail>({});
  const touched = useRef(false);

  useEffect(() => {
    let alive = true;
    loadJoursTravail().then(
      (stored) => {
        if (alive && !touched.current) setJours(stored);
      },
      (error: unknown) => console.error("[wizard] loading the working days failed:", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  return (
    <div>
      <StepTitle title={t("wizard.jours.title")} subtitle={t("wizard.jours.hint")} />
      <TuilesDemiJournees
        pairDuJour={(jour) => jours[jour] ?? null}
        onToggle={(jour, moitie) => {
          touched.current = true;
          setJours((current) => {
            const pair = current[jour] ?? { matin: false, aprem: false };
            return { ...current, [jour]: { ...pair, [moitie]: !pair[moitie] } };
          });
        }}
        texteMatin={t("wizard.jours.morning")}
        texteAprem={t("wizard.jours.afternoon")}
        testId="wizard-jour"
        className="sm:grid-cols-4 lg:grid-cols-4"
      />
      <StepFooter onPrev={prev} onNext={() => void next(() => saveJoursTravail(jours))} busy={busy} />
    </div>
  );
}
