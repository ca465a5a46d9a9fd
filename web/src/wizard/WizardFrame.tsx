import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { WIZARD_STEPS, type Direction } from "./etat";

// The frame around every step: progress and "later" at the top, the step's column below,
// sliding in from the side it comes from.

export function WizardProgressBar({ current, total = WIZARD_STEPS }: { current: number; total?: number }) {
  const { t } = useTranslation();
  return (
    <div
      role="progressbar"
      aria-valuemin={1}
      aria-valuemax={total}
      aria-valuenow={current}
      aria-label={t("wizard.progressBar.ariaLabel", { current, total })}
      className="flex flex-1 gap-1.5"
      data-testid="wizard-progress"
    >
      {Array.from({ length: total }, (_, i) => (
        <span
          key={i}
          className={cn(
            "h-2 flex-1 rounded-full transition-colors",
            i + 1 < current ? "bg-primary" : i + 1 === current ? "bg-accent" : "bg-muted",
          )}
        />
      ))}
    </div>
  );
}

export interface WizardFrameProps {
  step: number;
  direction: Direction;
  onSkip: () => void;
  skipping: boolean;
  children: ReactNode;
}

export function WizardFrame({ step, direction, onSkip, skipping, children }: WizardFrameProps) {
  const { t } = useTranslation();
  return (
    <div className="flex min-h-screen flex-col bg-background" data-testid="wizard" data-step={step}>
      <header className="mx-auto flex w-full max-w-4xl items-center gap-6 px-6 pt-6">
        <WizardProgressBar current={step} />
        <Button variant="ghost" size="sm" onClick={onSkip} loading={skipping} data-testid="wizard-skip">
          {t("wizard.skip")}
        </Button>
      </header>
      <main
        key={step}
        className={cn(
          "mx-auto flex w-full max-w-2xl flex-1 flex-col px-6 py-10",
          direction === "forward" ? "animate-step-in-right" : "animate-step-in-left",
        )}
      >
        {children}
      </main>
    </div>
  );
}

export function StepTitle({ title, subtitle, note }: { title: ReactNode; subtitle?: ReactNode; note?: ReactNode }) {
  return (
    <div className="mb-8 flex flex-col items-center gap-3 text-center">
      <h1 className="text-3xl font-bold text-primary" data-testid="wizard-title">
        {title}
      </h1>
      {subtitle && <p className="max-w-xl text-lg text-muted-foreground">{subtitle}</p>}
      {note && <p className="max-w-xl rounded-block bg-secondary px-4 py-2 text-sm text-secondary-foreground">{note}</p>}
    </div>
  );
}

export interface StepFooterProps {
  onPrev: () => void;
  onNext: () => void;
  busy: boolean;
  prevLabel?: string;
  nextDisabled?: boolean;
}

export function StepFooter({ onPrev, onNext, busy, prevLabel, nextDisabled }: StepFooterProps) {
  const { t } = useTranslation();
  return (
    <div className="mt-10 flex items-center justify-between gap-3">
      <Button variant="ghost" onClick={onPrev} disabled={busy} data-testid="wizard-prev">
        {prevLabel ?? t("wizard.footer.prev")}
      </Button>
      <Button onClick={onNext} loading={busy} disabled={nextDisabled} data-testid="wizard-next">
        {t("wizard.footer.next")}
      </Button>
    </div>
  );
}

/** What each step receives from the controller. */
export interface StepProps {
  /** Saves (when given), then moves on; a failed save keeps the step. */
  next: (save?: () => Promise<void>) => Promise<void>;
  prev: () => void;
  finish: () => Promise<void>;
  busy: boolean;
}
