import { useState } from "react";
import { useTranslation } from "../i18n";
import type { HumeurGroupe } from "../planning/types";
import { cn } from "../ui/cn";
import { ConfirmDialog } from "../ui/ConfirmDialog";

interface OptionHumeur {
  humeur: HumeurGroupe;
  emoji: string;
  selectionnee: string;
}

export const HUMEURS: readonly OptionHumeur[] = [
  { humeur: "normal", emoji: "✅", selectionnee: "border-success bg-success text-success-foreground" },
  { humeur: "fatigues", emoji: "😴", selectionnee: "border-primary bg-primary text-primary-foreground" },
  { humeur: "energiques", emoji: "⚡", selectionnee: "border-warning bg-warning text-warning-foreground" },
  { humeur: "patraque", emoji: "🤒", selectionnee: "border-destructive bg-destructive text-destructive-foreground" },
  { humeur: "tout-dedans", emoji: "🌧️", selectionnee: "border-muted-foreground bg-secondary text-foreground" },
];

export const cleHumeur = (humeur: HumeurGroupe) => `aujourdhui.mood.${humeur.replace(/-/g, "_")}`;

export interface MoodSelectorProps {
  current: HumeurGroupe;
  onChange: (humeur: HumeurGroupe) => unknown;
  loading?: boolean;
}

/** The group's mood; a change is confirmed first, and the page decides what `current` becomes. */
export function MoodSelector({ current, onChange, loading = false }: MoodSelectorProps) {
  const { t } = useTranslation();
  const [enAttente, setEnAttente] = useState<HumeurGroupe | null>(null);

  const confirmer = async () => {
    if (!enAttente) return;
    try {
      await onChange(enAttente);
    } finally {
      setEnAttente(null);
    }
  };

  return (
    <div className="no-print flex flex-wrap gap-2" role="group" data-testid="mood-selector">
      {HUMEURS.map(({ humeur, emoji, selectionnee }) => {
        const actif = humeur === current;
        return (
          <button
            key={humeur}
            type="button"
            data-testid={`mood-${humeur}`}
            aria-pressed={actif}
            disabled={loading}
            onClick={() => {
              if (!actif) setEnAttente(humeur);
            }}
            className={cn(
              "inline-flex h-12 items-center gap-2 rounded-full border-2 px-5 font-semibold transition",
              "disabled:pointer-events-none disabled:opacity-60",
              actif ? selectionnee : "border-border bg-card text-foreground hover:bg-muted",
            )}
          >
            <span aria-hidden="true">{emoji}</span>
            {t(cleHumeur(humeur))}
          </button>
        );
      })}
      <ConfirmDialog
        open={enAttente !== null}
        onOpenChange={(ouvert) => {
          if (!ouvert) setEnAttente(null);
        }}
        title={enAttente ? t("aujourdhui.mood.confirm.title", { label: t(cleHumeur(enAttente)) }) : ""}
        description={t("aujourdhui.mood.confirm.description")}
        confirmLabel={t("aujourdhui.mood.confirm.confirm")}
        cancelLabel={t("aujourdhui.mood.confirm.cancel")}
        onConfirm={confirmer}
      />
    </div>
  );
}
