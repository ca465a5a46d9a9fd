import { Lock, Plus, TriangleAlert } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { FAMILLES_PLAGES, PLAGE_TYPE_COULEURS, PLAGE_TYPE_STYLES } from "../ui/plageTypes";
import { nomAffiche } from "./nomsSemes";
import { findOverlappingPlages, formatHeure, timeToMinutes, type PlageHoraire } from "./plages";

// The day drawn from 6 h to 22 h, one pixel a minute: each slot at its start, as tall as it
// lasts but never under 24 pixels; under 44 pixels a slot takes one line.

export const TIMELINE_HEURE_DEBUT = 6;
export const TIMELINE_HEURE_FIN = 22;
export const TIMELINE_PX_PAR_HEURE = 60;
export const HAUTEUR_MIN = 24;
export const HAUTEUR_COMPACTE = 44;

const PX_PAR_MINUTE = TIMELINE_PX_PAR_HEURE / 60;
const HAUTEUR_PISTE = (TIMELINE_HEURE_FIN - TIMELINE_HEURE_DEBUT) * TIMELINE_PX_PAR_HEURE;

export function positionPlage(plage: Pick<PlageHoraire, "heure_debut" | "heure_fin">): { top: number; height: number; compact: boolean } {
  const debut = timeToMinutes(plage.heure_debut);
  const duree = timeToMinutes(plage.heure_fin) - debut;
  const top = (Number.isFinite(debut) ? debut - TIMELINE_HEURE_DEBUT * 60 : 0) * PX_PAR_MINUTE;
  // A length that cannot be read (NaN) still gets the smallest card.
  const height = Math.max(Number.isFinite(duree) ? duree * PX_PAR_MINUTE : 0, HAUTEUR_MIN);
  return { top, height, compact: height < HAUTEUR_COMPACTE };
}

/**
 * Slots whose cards would meet on the track stand side by side, each in its column of its
 * group, so that none hides another's name and times. Cards are compared as drawn, so a short
 * slot stretched to the smallest card counts as long as it is drawn.
 */
export function colonnesDeLaPiste(plages: readonly Pick<PlageHoraire, "id" | "heure_debut" | "heure_fin">[]): Map<number, { colonne: number; sur: number }> {
  const cartes = plages
    .map((p) => {
      const { top, height } = positionPlage(p);
      return { id: p.id, haut: top, bas: top + height };
    })
    .sort((a, b) => a.haut - b.haut || a.bas - b.bas);
  const resultat = new Map<number, { colonne: number; sur: number }>();
  let groupe: { id: number; colonne: number }[] = [];
  let finsDesColonnes: number[] = [];
  let finDuGroupe = -Infinity;
  const fermer = () => {
    for (const { id, colonne } of groupe) resultat.set(id, { colonne, sur: finsDesColonnes.length });
    groupe = [];
    finsDesColonnes = [];
  };
  for (const carte of cartes) {
    if (carte.haut >= finDuGroupe) fermer();
    let colonne = finsDesColonnes.findIndex((fin) => fin <= carte.haut);
    if (colonne < 0) colonne = finsDesColonnes.push(carte.bas) - 1;
    else finsDesColonnes[colonne] = carte.bas;
    groupe.push({ id: carte.id, colonne });
    finDuGroupe = Math.max(finDuGroupe, carte.bas);
  }
  fermer();
  return resultat;
}

interface CardProps {
  plage: PlageHoraire;
  heightPx: number;
  overlapping: boolean;
  onClick: () => void;
}

export function PlageTimelineCard({ plage, heightPx, overlapping, onClick }: CardProps) {
  const { t, i18n } = useTranslation();
  const heure = (h: string) => formatHeure(h, i18n.language);
  const nom = nomAffiche(plage.nom, t);
  const Icone = PLAGE_TYPE_STYLES[plage.type]?.icone;
  const couleurs = PLAGE_TYPE_COULEURS[plage.type] ?? PLAGE_TYPE_COULEURS.jeu_libre;
  const compact = heightPx < HAUTEUR_COMPACTE;
  const marques = (
    <span className="flex shrink-0 items-center gap-1">
      {plage.est_protegee && <Lock role="img" aria-label={t("reglages.horaires.card.protegee.aria")} className="size-3.5 text-muted-foreground" />}
      {overlapping && (
        <TriangleAlert role="img" aria-label={t("reglages.horaires.card.overlap.aria")} className="size-4 text-warning" data-testid="plage-overlap" />
      )}
    </span>
  );
  return (
    <button
      type="button"
      onClick={onClick}
      style={{ height: heightPx, backgroundColor: couleurs.fond, borderLeftColor: couleurs.lisere }}
      className={cn(
        "flex h-full w-full cursor-pointer overflow-hidden rounded-[0.75rem] border border-l-4 border-transparent text-left text-foreground",
        "shadow-soft transition hover:shadow-lift focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
        compact ? "items-center gap-2 px-2" : "items-start gap-2 px-3 py-2",
        overlapping && "ring-2 ring-warning",
      )}
      data-testid="plage-card"
      data-overlap={overlapping || undefined}
    >
      {Icone && <Icone aria-hidden="true" className={cn("shrink-0 text-foreground/70", compact ? "size-3.5" : "mt-0.5 size-4")} />}
      {compact ? (
        <>
          <span className="min-w-0 flex-1 truncate text-sm font-semibold" title={nom}>{nom}</span>
          <span className="hidden shrink-0 text-xs text-muted-foreground sm:inline">
            {heure(plage.heure_debut)}–{heure(plage.heure_fin)}
          </span>
        </>
      ) : (
        <span className="flex min-w-0 flex-1 flex-col">
          <span className="truncate text-sm font-semibold" title={nom}>{nom}</span>
          <span className="text-xs text-muted-foreground">
            {heure(plage.heure_debut)} — {heure(plage.heure_fin)}
          </span>
        </span>
      )}
      {marques}
    </button>
  );
}

export interface PlageTimelineProps {
  plages: readonly PlageHoraire[];
  onPlageClick: (plage: PlageHoraire) => void;
  onAddPlage: () => void;
}

export function PlageTimeline({ plages, onPlageClick, onAddPlage }: PlageTimelineProps) {
  const { t, i18n } = useTranslation();
  const chevauchements = useMemo(() => findOverlappingPlages(plages), [plages]);
  const colonnes = useMemo(() => colonnesDeLaPiste(plages), [plages]);
  const heures = Array.from({ length: TIMELINE_HEURE_FIN - TIMELINE_HEURE_DEBUT + 1 }, (_, i) => TIMELINE_HEURE_DEBUT + i);
  return (
    <div className="flex flex-col gap-4 rounded-block border border-border bg-card p-6 shadow-soft">
      <div className="flex gap-3 py-3">
        <div className="relative w-10 shrink-0" style={{ height: HAUTEUR_PISTE }} aria-hidden="true">
          {heures.map((h) => (
            <span
              key={h}
              className="absolute right-0 -translate-y-1/2 text-xs text-muted-foreground"
              style={{ top: (h - TIMELINE_HEURE_DEBUT) * TIMELINE_PX_PAR_HEURE }}
            >
              {i18n.language.startsWith("fr") ? `${h}h` : formatHeure(`${h}:00`, i18n.language)}
            </span>
          ))}
        </div>
        <div className="relative flex-1" style={{ height: HAUTEUR_PISTE }} data-testid="plage-piste">
          {heures.map((h) => (
            <div
              key={h}
              aria-hidden="true"
              className={cn(
                "absolute inset-x-0 border-t",
                h === TIMELINE_HEURE_DEBUT || h === TIMELINE_HEURE_FIN ? "border-foreground/30" : "border-border/70",
              )}
              style={{ top: (h - TIMELINE_HEURE_DEBUT) * TIMELINE_PX_PAR_HEURE }}
            />
          ))}
          {plages.map((plage) => {
            const { top, height } = positionPlage(plage);
            const { colonne, sur } = colonnes.get(plage.id) ?? { colonne: 0, sur: 1 };
            const largeur = 100 / sur;
            return (
              <div
                key={plage.id}
                className="absolute px-1"
                style={{ top, height, left: `${colonne * largeur}%`, width: `${largeur}%` }}
                data-testid="plage-emplacement"
              >
                <PlageTimelineCard
                  plage={plage}
                  heightPx={height}
                  overlapping={chevauchements.has(plage.id)}
                  onClick={() => onPlageClick(plage)}
                />
              </div>
            );
          })}
        </div>
      </div>
      <Button variant="secondary" icon={<Plus aria-hidden="true" className="size-5" />} onClick={onAddPlage} data-testid="plage-add">
        {t("reglages.horaires.timeline.btn.add")}
      </Button>
    </div>
  );
}

export function PlagesLegende() {
  const { t } = useTranslation();
  return (
    <details className="rounded-block border border-border bg-card px-6 py-4 shadow-soft">
      <summary className="cursor-pointer text-sm font-semibold text-primary">{t("reglages.horaires.legende.summary")}</summary>
      <ul className="mt-3 grid gap-2 sm:grid-cols-2">
        {FAMILLES_PLAGES.map((famille) => {
          const couleurs = PLAGE_TYPE_COULEURS[famille.representant];
          return (
            <li key={famille.cle} className="flex items-center gap-3 text-sm">
              <span
                aria-hidden="true"
                className="h-6 w-10 shrink-0 rounded-md border-l-4"
                style={{ backgroundColor: couleurs.fond, borderLeftColor: couleurs.lisere }}
              />
              {t(`reglages.horaires.legende.famille.${famille.cle}`)}
            </li>
          );
        })}
      </ul>
    </details>
  );
}
