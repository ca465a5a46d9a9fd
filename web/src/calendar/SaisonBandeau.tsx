import { useTranslation } from "../i18n";
import { toIntlLocale } from "../i18n";
import { memeJour } from "./dates";

// The banner that crowns the today screen with what is lived today, in the day's colours.

export interface SaisonBandeauProps {
  nom: string;
  finLe?: Date | null;
  mention?: string | null;
}

export function SaisonBandeau({ nom, finLe, mention }: SaisonBandeauProps) {
  const { t, i18n } = useTranslation();
  let fin: string | null = null;
  if (finLe) {
    fin = memeJour(finLe, new Date())
      ? t("calendrier.bandeau.dernier_jour")
      : t("calendrier.bandeau.jusqu_au", {
          date: finLe.toLocaleDateString(toIntlLocale(i18n.language), { day: "numeric", month: "long" }),
        });
  }
  const ligne = [fin, mention].filter((partie): partie is string => !!partie).join(" · ");
  return (
    <div className="flex flex-col gap-1" data-testid="saison-bandeau">
      <div
        className="rounded-block px-6 py-4 shadow-soft"
        style={{
          backgroundImage:
            "linear-gradient(100deg, hsl(var(--saison-bandeau, var(--accent))), hsl(var(--saison-bandeau-fin, var(--accent))))",
          color: "hsl(var(--saison-bandeau-texte, var(--accent-foreground)))",
        }}
      >
        <h2 className="text-2xl font-bold">{nom}</h2>
      </div>
      {ligne && (
        <p className="px-2 text-sm text-muted-foreground" data-testid="saison-bandeau-fin">
          {ligne}
        </p>
      )}
    </div>
  );
}
