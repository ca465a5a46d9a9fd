import { Lightbulb, RotateCcw } from "lucide-react";
import type { KeyboardEvent, ReactNode, SyntheticEvent } from "react";
import type { MappingMateriel } from "../catalogue/types";
import { useTranslation } from "../i18n";
import type { Materiel } from "../materials/types";
import { TYPES_PLAGE_ACTIVITE, type PlagePlanifiee } from "../planning/modele";
import { nomAffiche } from "../profile/nomsSemes";
import { formatHeure } from "../profile/plages";
import { Button } from "../ui/Button";
import { PLAGE_TYPE_STYLES, type PlageTypeStyle } from "../ui/plageTypes";
import { getThemeVisuel } from "../ui/themes";
import { MaterielThumbnails } from "../materials/MaterielThumbnails";

export interface EnfantNomme {
  prenom: string;
}

export interface PlageCardProps {
  plage: PlagePlanifiee;
  enfantsParId: ReadonlyMap<number, EnfantNomme>;
  canUndo: boolean;
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  onMaterielChanged?: () => void | Promise<void>;
  onOpenDetails: () => void;
  onAutreIdee: () => void;
  onUndo: () => void;
  ratingSlot?: ReactNode;
  feteActive?: string | null;
}

const stylePlage = (type: string): PlageTypeStyle | undefined =>
  (PLAGE_TYPE_STYLES as Record<string, PlageTypeStyle | undefined>)[type];

const arreter = (e: SyntheticEvent) => e.stopPropagation();

function LignePlage({ plage }: { plage: PlagePlanifiee }) {
  const { t, i18n } = useTranslation();
  const heure = (h: string) => formatHeure(h, i18n.language);
  const style = stylePlage(plage.type);
  const Icone = style?.icone ?? Lightbulb;
  const nom = nomAffiche(plage.nom?.trim() ?? "", t) || (style ? t(`reglages.plage_type.${plage.type}`) : plage.type);
  return (
    <div
      data-testid="plage-ligne"
      className="print-card flex items-center gap-3 rounded-block bg-muted px-4 py-3 text-muted-foreground"
    >
      <span className="w-14 font-semibold">{heure(plage.heureDebut)}</span>
      <Icone aria-hidden="true" className="size-4 shrink-0" />
      <span className="flex-1">
        {nom}
        {TYPES_PLAGE_ACTIVITE.has(plage.type) && <em className="ml-1">{t("aujourdhui.plage.aucune_activite")}</em>}
      </span>
      <span className="text-sm">
        {heure(plage.heureDebut)} — {heure(plage.heureFin)}
      </span>
    </div>
  );
}

export function PlageCard(props: PlageCardProps) {
  const { plage, enfantsParId, canUndo, feteActive, ratingSlot } = props;
  const { t, i18n } = useTranslation();
  const heure = (h: string) => formatHeure(h, i18n.language);
  const activite = plage.activite;
  if (!activite || !TYPES_PLAGE_ACTIVITE.has(plage.type)) return <LignePlage plage={plage} />;

  const style = stylePlage(plage.type);
  const Icone = style?.icone ?? Lightbulb;
  const saisonniere = !!feteActive && activite.feteId === feteActive;
  const bord = saisonniere ? "hsl(var(--saison-lisere, var(--accent)))" : (style?.bord ?? "hsl(var(--primary))");
  const avec = activite.enfantsConcernes.flatMap((id) => enfantsParId.get(id)?.prenom ?? []);
  const ouvrirAuClavier = (e: KeyboardEvent) => {
    if (e.target !== e.currentTarget || (e.key !== "Enter" && e.key !== " ")) return;
    e.preventDefault();
    props.onOpenDetails();
  };

  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="plage-card"
      data-plage-id={plage.plageHoraireId}
      aria-label={t("aujourdhui.plage.aria_details", { titre: activite.titre, heure: heure(plage.heureDebut) })}
      onClick={props.onOpenDetails}
      onKeyDown={ouvrirAuClavier}
      className="print-card flex cursor-pointer flex-wrap items-start gap-4 rounded-block border border-border bg-card p-4 shadow-soft transition-shadow hover:shadow-lift focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
      style={{ borderLeftWidth: 4, borderLeftColor: bord }}
    >
      <div className="flex w-16 flex-col">
        <span className="text-2xl font-extrabold">{heure(plage.heureDebut)}</span>
        <span className="text-sm text-muted-foreground">→ {heure(plage.heureFin)}</span>
      </div>
      <Icone aria-hidden="true" className="mt-1.5 size-5 shrink-0" style={{ color: style?.bord }} />
      <div className="flex min-w-0 grow basis-64 flex-col gap-2">
        <div className="flex flex-wrap items-center gap-3">
          <h3 className="text-lg font-bold" data-testid="plage-titre">
            {activite.titre}
          </h3>
          <MaterielThumbnails
            activite={activite}
            materielDispo={props.materielDispo}
            mappingMateriel={props.mappingMateriel}
            onMaterielChanged={props.onMaterielChanged}
          />
        </div>
        <div className="flex flex-wrap items-center gap-1.5 text-sm">
          {activite.themes.slice(0, 3).map((theme) => {
            const visuel = getThemeVisuel(theme);
            return (
              <span
                key={theme}
                data-testid="plage-theme"
                className="rounded-full px-2.5 py-0.5 text-xs font-semibold"
                style={{ backgroundColor: visuel.fond, color: visuel.texte }}
              >
                {visuel.key ? t(visuel.key) : visuel.label}
              </span>
            );
          })}
          <span className="text-muted-foreground">· {activite.duree} min</span>
        </div>
        {avec.length > 0 && (
          <p className="text-sm" data-testid="plage-avec">
            {t("aujourdhui.plage.avec", { prenoms: avec.join(", ") })}
          </p>
        )}
        {ratingSlot && (
          <div onClick={arreter} onKeyDown={arreter}>
            {ratingSlot}
          </div>
        )}
      </div>
      <div className="no-print ml-auto flex flex-wrap items-center gap-2" onClick={arreter} onKeyDown={arreter}>
        <Button size="sm" variant="ghost" onClick={props.onOpenDetails}>
          {t("aujourdhui.plage.details")}
        </Button>
        <Button
          size="sm"
          variant="secondary"
          data-testid="autre-idee"
          icon={<Lightbulb aria-hidden="true" className="size-4" />}
          onClick={props.onAutreIdee}
        >
          {t("aujourdhui.plage.autre_idee")}
        </Button>
        {canUndo && (
          <Button
            size="sm"
            variant="ghost"
            data-testid="annuler-changement"
            className="animate-fade-in bg-warning/20 text-foreground hover:bg-warning/30"
            icon={<RotateCcw aria-hidden="true" className="size-4 text-warning" />}
            onClick={props.onUndo}
          >
            {t("aujourdhui.plage.annuler_changement")}
          </Button>
        )}
      </div>
    </div>
  );
}
