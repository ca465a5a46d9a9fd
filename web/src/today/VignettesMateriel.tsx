import { materielPourActivite, type ActivitePlanifiee } from "../catalogue/materielActivite";
import type { MappingMateriel } from "../catalogue/types";
import { useTranslation } from "../i18n";
import type { Materiel } from "../materials/types";
import { cn } from "../ui/cn";
import { ImageMateriel } from "./ImageMateriel";

export interface VignettesMaterielProps {
  activite: ActivitePlanifiee;
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  size?: number;
  max?: number;
  className?: string;
}

// The materials an activity needs, as small pictures. Opening a material's form from here
// comes with the materials library's own thumbnails, which take this place.
export function VignettesMateriel({
  activite,
  materielDispo,
  mappingMateriel,
  size = 36,
  max = 4,
  className,
}: VignettesMaterielProps) {
  const { t } = useTranslation();
  const materiels = materielPourActivite(activite, materielDispo, mappingMateriel);
  if (materiels.length === 0) return null;
  const montres = materiels.slice(0, max);
  const reste = materiels.slice(max);
  return (
    <div className={cn("flex flex-wrap items-center gap-1.5", className)} data-testid="vignettes-materiel">
      {montres.map((m) => (
        <span
          key={m.id}
          role="img"
          title={t("aujourdhui.materiel.thumb.title", { nom: m.nom })}
          aria-label={t("aujourdhui.materiel.thumb.aria_label", { nom: m.nom })}
          className="inline-flex overflow-hidden rounded-md border border-border"
          style={{ width: size, height: size }}
        >
          <ImageMateriel materiel={m} size={size} />
        </span>
      ))}
      {reste.length > 0 && (
        <span
          title={reste.map((m) => m.nom).join(", ")}
          className="inline-flex items-center justify-center rounded-md bg-secondary px-1.5 text-xs font-semibold"
          style={{ height: size, minWidth: size }}
        >
          +{reste.length}
        </span>
      )}
    </div>
  );
}
