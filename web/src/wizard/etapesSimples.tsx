import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { changeLanguage, SUPPORTED_LANGUAGES } from "../i18n";
import { baseLanguage, NOMS_LANGUES } from "../i18n/languages";
import { cn } from "../ui/cn";
import { BigButton } from "../ui/Button";
import { BrandMark } from "../ui/BrandMark";
import { Input } from "../ui/Input";
import { loadWizardPrenom, saveWizardPrenom } from "./donnees";
import { StepFooter, StepTitle, type StepProps } from "./WizardFrame";

// The welcome, first-name and "ready" steps.

/**
 * The interface language, each named in itself: the first start follows the system's language,
 * which may not be hers. The choice applies at once and is the one the profile shows.
 */
function ChoixLangue() {
  const { t, i18n } = useTranslation();
  const actuelle = baseLanguage(i18n.language || "fr");
  return (
    <div role="group" aria-label={t("reglages.language.label")} className="flex flex-wrap justify-center gap-2" data-testid="wizard-langues">
      {SUPPORTED_LANGUAGES.map((code) => (
        <button
          key={code}
          type="button"
          lang={code}
          aria-pressed={code === actuelle}
          onClick={() =>
            void changeLanguage(code).catch((error: unknown) => console.error("[wizard] language:", error))
          }
          className={cn(
            "rounded-full border-2 px-4 py-1.5 text-sm font-semibold transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
            code === actuelle
              ? "border-primary bg-primary text-primary-foreground"
              : "border-border bg-card text-muted-foreground hover:border-primary hover:text-foreground",
          )}
          data-testid={`wizard-langue-${code}`}
        >
          {NOMS_LANGUES[code]}
        </button>
      ))}
    </div>
  );
}

export function EtapeBienvenue({ next, busy }: StepProps) {
  const { t } = useTranslation();
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-8 text-center">
      <BrandMark size={160} />
      <StepTitle title={t("wizard.bienvenue.title")} subtitle={t("wizard.bienvenue.subtitle")} />
      <BigButton onClick={() => void next()} disabled={busy} data-testid="wizard-start">
        {t("wizard.bienvenue.cta")}
      </BigButton>
      <ChoixLangue />
    </div>
  );
}

export function EtapePrenom({ next, prev, busy }: StepProps) {
  const { t } = useTranslation();
  const [prenom, setPrenom] = useState("");
  const touched = useRef(false);

  useEffect(() => {
    let alive = true;
    loadWizardPrenom().then(
      (stored) => {
        // What she has started typing wins over a late answer.
        if (alive && !touched.current) setPrenom(stored);
      },
      (error: unknown) => console.error("[wizard] loading the first name failed:", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const submit = () => void next(() => saveWizardPrenom(prenom));
  return (
    <form
      onSubmit={(e) => {
        e.preventDefault();
        submit();
      }}
    >
      <StepTitle title={t("wizard.prenom.title")} />
      <Input
        label={t("wizard.prenom.inputLabel")}
        placeholder={t("wizard.prenom.placeholder")}
        value={prenom}
        autoFocus
        className="h-14 text-lg"
        onChange={(e) => {
          touched.current = true;
          setPrenom(e.target.value);
        }}
        data-testid="wizard-prenom"
      />
      <StepFooter onPrev={prev} onNext={submit} busy={busy} />
    </form>
  );
}

/** A week of planning, ticked: what the last step promises. */
function SemaineValidee({ label }: { label: string }) {
  const colonnes = [0, 1, 2, 3, 4];
  const couleurs = ["#FCF5DB", "#D9EEDB", "#FCEBE4", "#F3E8FF"];
  return (
    <svg role="img" aria-label={label} viewBox="0 0 240 150" className="h-auto w-64">
      <rect x="4" y="4" width="232" height="142" rx="16" fill="hsl(var(--card))" stroke="hsl(var(--border))" strokeWidth="2" />
      {colonnes.map((c) => (
        <g key={c}>
          <rect x={18 + c * 42} y="18" width="34" height="10" rx="5" fill="hsl(var(--primary) / 0.25)" />
          {couleurs.map((fill, r) => (
            <rect key={r} x={18 + c * 42} y={36 + r * 24} width="34" height="18" rx="6" fill={fill} />
          ))}
        </g>
      ))}
      <circle cx="206" cy="122" r="22" fill="hsl(var(--accent))" />
      <path d="M195 122 l8 8 l15 -16" fill="none" stroke="white" strokeWidth="5" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}

export function EtapePret({ finish, busy }: StepProps) {
  const { t } = useTranslation();
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-8 text-center">
      <SemaineValidee label={t("wizard.pret.illustrationLabel")} />
      <StepTitle title={t("wizard.pret.title")} subtitle={t("wizard.pret.subtitle")} />
      <BigButton onClick={() => void finish()} loading={busy} data-testid="wizard-finish">
        {t("wizard.pret.cta")}
      </BigButton>
    </div>
  );
}
