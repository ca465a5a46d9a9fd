import { FeteQuestionCard } from "../calendar/FeteQuestionCard";
import { SaisonBandeau, type SaisonBandeauProps } from "../calendar/SaisonBandeau";
import { Sun, Users } from "lucide-react";
import { useTranslation } from "../i18n";
import { dateJourMoisLongue } from "../i18n/dates";
import { ICONES_METEO } from "./iconesMeteo";
import { libelleMeteo, METEO_INDISPONIBLE, type MeteoActuelle, type RaisonSansMeteo } from "./meteo";

/** "nuageux, 12°C", "cloudy, 12°C": the label in the interface's language. */
export function texteMeteo(meteo: MeteoActuelle, t: (cle: string) => string): string {
  const label = libelleMeteo(meteo.label, t);
  return meteo.temperatureC === null ? label : `${label}, ${meteo.temperatureC}°C`;
}

// Without weather, the tooltip says what stands in the way: only a missing address is hers to mend.
const CONSEILS_SANS_METEO: Record<RaisonSansMeteo, string> = {
  "no-address": "aujourdhui.header.meteo.tip_unavailable",
  geocode: "aujourdhui.header.meteo.tip_adresse_inconnue",
  network: "aujourdhui.header.meteo.tip_injoignable",
};

export function MeteoChip({
  meteo,
  tooltip,
  raison,
}: {
  meteo?: MeteoActuelle | null;
  tooltip?: string | null;
  /** Why there is no weather, once a lookup has failed. */
  raison?: RaisonSansMeteo | null;
}) {
  const { t } = useTranslation();
  const affichee = meteo ?? METEO_INDISPONIBLE;
  const Icone = ICONES_METEO[affichee.icon] ?? Sun;
  const indisponible = affichee.condition === "indisponible";
  return (
    <span
      data-testid="meteo-chip"
      title={indisponible ? t(CONSEILS_SANS_METEO[raison ?? "no-address"]) : tooltip || libelleMeteo(affichee.label, t)}
      className="inline-flex items-center gap-2 rounded-full border border-warning bg-warning/20 px-4 py-1.5 text-sm font-semibold text-foreground"
    >
      <Icone aria-hidden="true" className="size-4" />
      {indisponible ? t("aujourdhui.header.meteo.indisponible") : texteMeteo(affichee, t)}
    </span>
  );
}

export interface AujourdhuiHeaderProps {
  prenom: string;
  date: Date;
  nbEnfants: number;
  meteo?: MeteoActuelle | null;
  meteoTooltip?: string | null;
  meteoRaison?: RaisonSansMeteo | null;
  /** The day's banner, above the greeting. */
  bandeau?: SaisonBandeauProps | null;
}

export function AujourdhuiHeader({ prenom, date, nbEnfants, meteo, meteoTooltip, meteoRaison, bandeau }: AujourdhuiHeaderProps) {
  const { t, i18n } = useTranslation();
  const dateTexte = dateJourMoisLongue(date, i18n.language);
  return (
    <div className="flex flex-col gap-4">
      {bandeau && <SaisonBandeau {...bandeau} />}
      <header className="flex flex-wrap items-end justify-between gap-4">
        <div className="flex flex-col gap-1">
          <h1 className="text-3xl text-primary">
            {prenom ? t("aujourdhui.header.bonjour_prenom", { prenom }) : t("aujourdhui.header.bonjour")}
          </h1>
          <p className="text-muted-foreground" data-testid="aujourdhui-date">
            {dateTexte}
          </p>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <MeteoChip meteo={meteo} tooltip={meteoTooltip} raison={meteoRaison} />
          <span
            data-testid="enfants-prevus"
            className="inline-flex items-center gap-2 rounded-full bg-secondary px-4 py-1.5 text-sm font-semibold"
          >
            <Users aria-hidden="true" className="size-4" />
            {t("aujourdhui.header.enfants_prevus", { count: nbEnfants })}
          </span>
        </div>
      </header>
      <FeteQuestionCard />
    </div>
  );
}
