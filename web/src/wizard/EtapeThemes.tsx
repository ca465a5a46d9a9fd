import { Check } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../ui/cn";
import { loadThemesPreferes, saveThemesPreferes, THEMES_WIZARD } from "./donnees";
import { StepFooter, StepTitle, type StepProps } from "./WizardFrame";

export function EtapeThemes({ next, prev, busy }: StepProps) {
  const { t } = useTranslation();
  const [choisis, setChoisis] = useState<Set<string>>(() => new Set(THEMES_WIZARD.map((th) => th.id)));
  const touched = useRef(false);

  useEffect(() => {
    let alive = true;
    loadThemesPreferes().then(
      (ids) => {
        if (alive && !touched.current) setChoisis(new Set(ids));
      },
      (error: unknown) => console.error("[wizard] loading the themes failed:", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  function basculer(id: string) {
    touched.current = true;
    setChoisis((current) => {
      const copie = new Set(current);
      if (!copie.delete(id)) copie.add(id);
      return copie;
    });
  }

  return (
    <div>
      <StepTitle title={t("wizard.themes.title")} subtitle={t("wizard.themes.subtitle")} />
      <div className="grid grid-cols-2 gap-3">
        {THEMES_WIZARD.map(({ id, emoji }) => {
          const actif = choisis.has(id);
          return (
            <button
              key={id}
              type="button"
              aria-pressed={actif}
              onClick={() => basculer(id)}
              className={cn(
                "flex h-14 cursor-pointer items-center gap-3 rounded-block border-2 px-4 text-left text-base transition-colors",
                "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                actif ? "border-primary bg-primary/10 font-semibold text-primary" : "border-border bg-card text-muted-foreground hover:bg-muted",
              )}
              data-testid={`wizard-theme-${id}`}
            >
              <span aria-hidden="true" className="text-xl">
                {emoji}
              </span>
              <span className="flex-1">{t(`themes.${id}`)}</span>
              {actif && <Check aria-hidden="true" className="size-5" />}
            </button>
          );
        })}
      </div>
      <StepFooter onPrev={prev} onNext={() => void next(() => saveThemesPreferes([...choisis]))} busy={busy} />
    </div>
  );
}
