import { useTranslation } from "react-i18next";
import type { NomJour } from "../data/dates";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { cn } from "../ui/cn";
import type { ProfilCardProps } from "./profilForm";
import { JOURS_SEMAINE_LUNDI, type DemiJournees } from "./semaine";

const MOITIES = [
  { cle: "matin", texte: "reglages.profil.jours.matin" },
  { cle: "aprem", texte: "reglages.profil.jours.aprem" },
] as const;

export function ProfilJoursCard({ profil, onChange }: ProfilCardProps) {
  const { t } = useTranslation();

  function basculer(jour: NomJour, moitie: keyof DemiJournees) {
    // A day without entry starts from both halves off.
    const actuel = profil.jours_travail[jour] ?? { matin: false, aprem: false };
    onChange({ jours_travail: { ...profil.jours_travail, [jour]: { ...actuel, [moitie]: !actuel[moitie] } } });
  }

  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.profil.jours.title")}</CardTitle>
        <CardDescription>{t("reglages.profil.jours.hint")}</CardDescription>
      </CardHeader>
      <CardContent className="grid grid-cols-2 gap-3 sm:grid-cols-4 2xl:grid-cols-7">
        {JOURS_SEMAINE_LUNDI.map((jour) => {
          const demi = profil.jours_travail[jour];
          const travaille = Boolean(demi?.matin || demi?.aprem);
          return (
            <div
              key={jour}
              role="group"
              aria-label={t(`common.day.${jour}`)}
              className={cn(
                "flex min-w-0 flex-col gap-2 rounded-block border-2 p-3",
                travaille ? "border-primary bg-primary/10" : "border-border bg-card",
              )}
              data-testid={`profil-jour-${jour}`}
            >
              <span className="text-sm font-semibold">{t(`common.day.${jour}`)}</span>
              {MOITIES.map(({ cle, texte }) => {
                const actif = Boolean(demi?.[cle]);
                return (
                  <button
                    key={cle}
                    type="button"
                    aria-pressed={actif}
                    onClick={() => basculer(jour, cle)}
                    className={cn(
                      "min-h-9 rounded-button border px-1 py-1 text-sm leading-tight transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                      actif ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-muted-foreground hover:bg-muted",
                    )}
                    data-testid={`profil-jour-${jour}-${cle}`}
                  >
                    {t(texte)}
                  </button>
                );
              })}
            </div>
          );
        })}
      </CardContent>
    </Card>
  );
}
