import { useTranslation } from "react-i18next";
import type { NomJour } from "../data/dates";
import { cn } from "../ui/cn";
import { JOURS_SEMAINE_LUNDI, type DemiJournees } from "./semaine";

// Seven tiles, Monday first, each with a "morning" and an "afternoon" toggle; a tile is
// highlighted when one of its halves is on. The caller decides what a toggle means.

export interface TuilesDemiJourneesProps {
  /** The pair shown for each day (none: both halves off). */
  pairDuJour: (jour: NomJour) => DemiJournees | null;
  onToggle: (jour: NomJour, moitie: keyof DemiJournees) => void;
  texteMatin: string;
  texteAprem: string;
  /** Accessible names of the two toggles, when they should say the day. */
  ariaMatin?: (jourTexte: string) => string;
  ariaAprem?: (jourTexte: string) => string;
  testId: string;
  className?: string;
}

export function TuilesDemiJournees({ pairDuJour, onToggle, texteMatin, texteAprem, ariaMatin, ariaAprem, testId, className }: TuilesDemiJourneesProps) {
  const { t } = useTranslation();
  return (
    <div className={cn("grid grid-cols-2 gap-3 sm:grid-cols-4 2xl:grid-cols-7", className)}>
      {JOURS_SEMAINE_LUNDI.map((jour) => {
        const pair = pairDuJour(jour);
        const jourTexte = t(`common.day.${jour}`);
        const moities = [
          { cle: "matin" as const, texte: texteMatin, aria: ariaMatin?.(jourTexte) },
          { cle: "aprem" as const, texte: texteAprem, aria: ariaAprem?.(jourTexte) },
        ];
        return (
          <div
            key={jour}
            role="group"
            aria-label={jourTexte}
            className={cn(
              "flex min-w-0 flex-col gap-2 rounded-block border-2 p-3 transition-colors",
              pair?.matin || pair?.aprem ? "border-primary bg-primary/10" : "border-border bg-card",
            )}
            data-testid={`${testId}-${jour}`}
          >
            <span className="text-sm font-semibold">{jourTexte}</span>
            {moities.map(({ cle, texte, aria }) => {
              const actif = Boolean(pair?.[cle]);
              return (
                <button
                  key={cle}
                  type="button"
                  aria-pressed={actif}
                  aria-label={aria}
                  onClick={() => onToggle(jour, cle)}
                  className={cn(
                    "min-h-9 cursor-pointer rounded-button border px-1 py-1 text-sm leading-tight transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                    actif ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-muted-foreground hover:bg-muted",
                  )}
                  data-testid={`${testId}-${jour}-${cle}`}
                >
                  {texte}
                </button>
              );
            })}
          </div>
        );
      })}
    </div>
  );
}
