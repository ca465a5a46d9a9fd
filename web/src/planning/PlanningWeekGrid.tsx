import { HelpCircle, Palmtree, Sun } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { getThemeVisuel } from "../ui/themes";
import { ICONES_METEO } from "../today/iconesMeteo";
import { libelleMeteo } from "../today/meteo";
import { ActionsDuJour, gestesDuJour } from "./ActionsDuJour";
import { equilibreDesThemes, semainesDeLaPeriode, topThemesDuJour } from "./grille";
import type { PlagePlanifiee } from "./modele";
import type { NomJour } from "../data/dates";

// The weeks of the period, one card per displayed day, and the balance of themes.

export interface MeteoDuJour {
  icon: string;
  label: string;
  tempMaxC: number | null;
}

export interface TempsFortAffiche {
  nom: string;
  couleur: string | null;
}

const JOURS_COURTS = ["sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"] as const;

export interface PlanningDayCardProps {
  dateIso: string;
  date: Date;
  plages: readonly PlagePlanifiee[] | undefined;
  isToday: boolean;
  meteo?: MeteoDuJour | null;
  tempsFort?: TempsFortAffiche | null;
  onOpen: () => void;
  onRegenerate: () => void;
  onMarkHoliday: () => void;
  onDuplicate: () => void;
}

export function PlanningDayCard(props: PlanningDayCardProps) {
  const { dateIso, date, plages, isToday, meteo, tempsFort } = props;
  const { t } = useTranslation();
  const [menuOuvert, setMenuOuvert] = useState(false);
  const ferie = plages !== undefined && plages.length === 0;
  const planifie = plages !== undefined && !ferie;
  const Icone = meteo ? (ICONES_METEO[meteo.icon] ?? Sun) : HelpCircle;
  const infoMeteo = meteo
    ? meteo.tempMaxC === null
      ? libelleMeteo(meteo.label, t)
      : `${libelleMeteo(meteo.label, t)} · ${meteo.tempMaxC}°C`
    : t("planning.meteo.unavailable");

  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="planning-jour"
      data-date={dateIso}
      // The narrow card shows the day's themes: its activities are read on hovering it.
      title={planifie ? plages.flatMap((p) => (p.activite ? [p.activite.titre] : [])).join("\n") || undefined : undefined}
      data-etat={ferie ? "ferie" : planifie ? "planifie" : "a-planifier"}
      {...gestesDuJour}
      onClick={props.onOpen}
      onContextMenu={(e) => {
        e.preventDefault();
        setMenuOuvert(true);
      }}
      onKeyDown={(e) => {
        if (e.target !== e.currentTarget || (e.key !== "Enter" && e.key !== " ")) return;
        e.preventDefault();
        props.onOpen();
      }}
      className={cn(
        "relative flex min-h-36 cursor-pointer flex-col gap-2 overflow-hidden rounded-block border-2 p-3 text-left shadow-soft transition hover:shadow-lift",
        "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
        isToday ? "border-primary" : "border-border",
        !planifie && !ferie ? "bg-muted" : "bg-card",
      )}
    >
      {tempsFort?.couleur && <span aria-hidden="true" className="absolute inset-x-0 top-0 h-1.5" style={{ backgroundColor: tempsFort.couleur }} />}
      <div className="flex items-start justify-between gap-1">
        <div className="flex flex-col">
          <span className="font-bold">
            {date.getDate()}/{date.getMonth() + 1}{" "}
            <span className="font-normal text-muted-foreground">{t(`planning.day_short.${JOURS_COURTS[date.getDay()]}`)}</span>
          </span>
          {tempsFort && (
            <span className="flex items-center gap-1 text-xs text-muted-foreground" data-testid="planning-temps-fort">
              {tempsFort.couleur && <span aria-hidden="true" className="size-2 rounded-full" style={{ backgroundColor: tempsFort.couleur }} />}
              {tempsFort.nom}
            </span>
          )}
        </div>
        <ActionsDuJour
          ouvert={menuOuvert}
          onOuvertChange={setMenuOuvert}
          onOpen={props.onOpen}
          onRegenerate={props.onRegenerate}
          onMarkHoliday={props.onMarkHoliday}
          onDuplicate={props.onDuplicate}
        />
      </div>
      <div className="flex flex-1 flex-wrap content-start gap-1">
        {ferie && (
          <span className="flex items-center gap-1 text-sm text-muted-foreground">
            <Palmtree aria-hidden="true" className="size-4" />
            {t("planning.day.holiday")}
          </span>
        )}
        {planifie &&
          topThemesDuJour(plages).map((theme) => {
            const visuel = getThemeVisuel(theme);
            return (
              <span
                key={theme}
                data-testid="planning-jour-theme"
                className="rounded-full px-2 py-0.5 text-xs font-semibold"
                style={{ backgroundColor: visuel.fond, color: visuel.texte }}
              >
                {visuel.key ? t(visuel.key) : visuel.label}
              </span>
            );
          })}
        {!planifie && !ferie && <span className="text-sm text-muted-foreground">{t("planning.day.to_plan")}</span>}
      </div>
      <div className="flex items-center gap-1 text-sm text-muted-foreground" title={infoMeteo}>
        <Icone aria-hidden="true" className="size-4" />
        {meteo?.tempMaxC !== undefined && meteo?.tempMaxC !== null && <span>{meteo.tempMaxC}°</span>}
      </div>
    </div>
  );
}

export interface PlanningWeekGridProps {
  dateDebut: Date;
  nombreJours: number;
  joursAffiches: readonly NomJour[];
  plannings: ReadonlyMap<string, readonly PlagePlanifiee[]>;
  meteoByDate: ReadonlyMap<string, MeteoDuJour>;
  tempsFortDe: (cle: string) => TempsFortAffiche | null;
  aujourdhuiCle: string;
  onOpenDay: (cle: string) => void;
  onRegenerateDay: (cle: string) => void;
  onMarkHoliday: (cle: string) => void;
  onDuplicateDay: (cle: string) => void;
}

export function PlanningWeekGrid(props: PlanningWeekGridProps) {
  const { t } = useTranslation();
  const semaines = semainesDeLaPeriode(props.dateDebut, props.nombreJours, props.joursAffiches);
  const colonnes = semaines[0]?.length ?? 5;
  return (
    <div className="flex flex-col gap-2" data-testid="planning-grille">
      <div className="grid gap-2" style={{ gridTemplateColumns: `repeat(${colonnes}, minmax(0, 1fr))` }}>
        {semaines[0]?.map((cellule) => (
          <span key={cellule.cle} className="px-1 text-sm font-semibold text-muted-foreground">
            {t(`common.day.${["dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"][cellule.date.getDay()]}`)}
          </span>
        ))}
      </div>
      {semaines.map((semaine) => (
        <div
          key={semaine[0]!.cle}
          data-testid="planning-semaine"
          className="grid gap-2"
          style={{ gridTemplateColumns: `repeat(${colonnes}, minmax(0, 1fr))` }}
        >
          {semaine.map((cellule) =>
            cellule.dansPeriode ? (
              <PlanningDayCard
                key={cellule.cle}
                dateIso={cellule.cle}
                date={cellule.date}
                plages={props.plannings.get(cellule.cle)}
                isToday={cellule.cle === props.aujourdhuiCle}
                meteo={props.meteoByDate.get(cellule.cle) ?? null}
                tempsFort={props.tempsFortDe(cellule.cle)}
                onOpen={() => props.onOpenDay(cellule.cle)}
                onRegenerate={() => props.onRegenerateDay(cellule.cle)}
                onMarkHoliday={() => props.onMarkHoliday(cellule.cle)}
                onDuplicate={() => props.onDuplicateDay(cellule.cle)}
              />
            ) : (
              <div key={cellule.cle} data-testid="planning-vide" aria-hidden="true" className="min-h-36 rounded-block border-2 border-dashed border-border" />
            ),
          )}
        </div>
      ))}
    </div>
  );
}

export function ThemeBalance({ plannings }: { plannings: readonly (readonly PlagePlanifiee[])[] }) {
  const { t } = useTranslation();
  const { lignes, total } = equilibreDesThemes(plannings);
  return (
    <section className="flex flex-col gap-3 rounded-block border border-border bg-card p-4 shadow-soft" data-testid="theme-balance">
      <header className="flex items-baseline justify-between gap-2">
        <h2 className="text-lg font-bold">{t("planning.theme_balance.title")}</h2>
        <span className="text-sm text-muted-foreground">{t("planning.theme_balance.activity_count", { count: total })}</span>
      </header>
      <ul className="flex flex-col gap-1.5">
        {lignes.map(({ theme, count, largeur }) => {
          const visuel = getThemeVisuel(theme);
          return (
            <li key={theme} className="flex items-center gap-2 text-sm" data-testid="theme-balance-ligne" data-theme={theme}>
              <span aria-hidden="true" className="size-2.5 shrink-0 rounded-full" style={{ backgroundColor: visuel.point }} />
              <span className="w-40 shrink-0">{visuel.key ? t(visuel.key) : visuel.label}</span>
              <span className="h-2 flex-1 overflow-hidden rounded-full bg-muted">
                <span className="block h-full rounded-full" style={{ width: `${largeur}%`, backgroundColor: visuel.point }} />
              </span>
              {count > 0 ? (
                <span className="w-8 text-right font-semibold">{count}</span>
              ) : (
                <span className="rounded-full bg-secondary px-2 py-0.5 text-xs" title={t("planning.theme_balance.never_tooltip")}>
                  {t("planning.theme_balance.never")}
                </span>
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
