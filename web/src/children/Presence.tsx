import { useTranslation } from "react-i18next";
import type { NomJour } from "../data/dates";
import { JOURS_SEMAINE_LUNDI, type DemiJourneesParJour } from "../profile/semaine";
import { TuilesDemiJournees } from "../profile/TuilesDemiJournees";
import { cn } from "../ui/cn";
import { presenceDuJour } from "./presence";
import { basculerDemiJournee, type Presence } from "./presenceTexte";

export function PresenceDots({ jours, demiJournees }: { jours: readonly NomJour[]; demiJournees: DemiJourneesParJour }) {
  const { t } = useTranslation();
  const enfant = { jours_presence: [...jours], demi_journees: demiJournees };
  return (
    <div className="flex gap-1.5" data-testid="presence-dots">
      {JOURS_SEMAINE_LUNDI.map((jour) => {
        const pair = presenceDuJour(enfant, jour);
        const etat = !pair ? "absent" : pair.matin && pair.aprem ? "journee" : pair.matin ? "matin" : "aprem";
        const nomDuJour = t(`common.day.${jour}`);
        const nom = t(`enfants.presence.dot.${etat}`, { jour: nomDuJour });
        const remplissage =
          etat === "journee"
            ? "hsl(var(--primary))"
            : etat === "matin"
              ? "linear-gradient(to bottom, hsl(var(--primary)) 50%, transparent 50%)"
              : etat === "aprem"
                ? "linear-gradient(to top, hsl(var(--primary)) 50%, transparent 50%)"
                : "transparent";
        return (
          <span
            key={jour}
            role="img"
            title={nom}
            aria-label={nom}
            data-etat={etat}
            style={{ background: remplissage }}
            className={cn(
              "inline-flex size-6 items-center justify-center rounded-full border-2 text-[0.65rem] font-bold",
              etat === "absent" ? "border-muted-foreground/40 text-muted-foreground" : "border-primary",
              etat === "journee" ? "text-primary-foreground" : etat !== "absent" && "text-foreground",
            )}
          >
            <span aria-hidden="true" className={cn(etat !== "absent" && etat !== "journee" && "rounded-full bg-card/80 px-0.5 leading-none")}>
              {/* The day's initial in the interface's language (m t w t f s s in English). */}
              {nomDuJour.charAt(0).toLocaleLowerCase()}
            </span>
          </span>
        );
      })}
    </div>
  );
}

export function DemiJourneesEditor({
  jours,
  demiJournees,
  onChange,
  className,
}: Presence & { onChange: (p: Presence) => void; className?: string }) {
  const { t } = useTranslation();
  const presence = { jours: [...jours], demiJournees };
  return (
    <TuilesDemiJournees
      pairDuJour={(jour) => presenceDuJour({ jours_presence: presence.jours, demi_journees: demiJournees }, jour)}
      onToggle={(jour, moitie) => onChange(basculerDemiJournee(presence, jour, moitie))}
      texteMatin={t("enfants.sections.matin")}
      texteAprem={t("enfants.sections.aprem")}
      ariaMatin={(jour) => t("enfants.sections.matin_aria", { jour })}
      ariaAprem={(jour) => t("enfants.sections.aprem_aria", { jour })}
      testId="presence-jour"
      className={className}
    />
  );
}
