import { lazy, Suspense, useState } from "react";
import { materielPourActivite, type ActivitePlanifiee } from "../catalogue/materielActivite";
import type { MappingMateriel } from "../catalogue/types";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { ImageMateriel } from "./ImageMateriel";
import type { Materiel } from "./types";

// The material form is fetched at its first opening, not with the cards that show thumbnails.
const MaterielFormModal = lazy(() => import("./MaterielFormModal").then((m) => ({ default: m.MaterielFormModal })));

export interface MaterielThumbnailsProps {
  /** The planned activity: its id, its needed materials and what its plan matched. */
  activite: ActivitePlanifiee;
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
  size?: number;
  max?: number;
  className?: string;
  /** Awaited after a save or a deletion made from a thumbnail. */
  onMaterielChanged?: () => void | Promise<void>;
}

// The materials an activity needs, as small pictures; each one opens its material's form.
export function MaterielThumbnails({
  activite,
  materielDispo,
  mappingMateriel,
  size = 36,
  max = 4,
  className,
  onMaterielChanged,
}: MaterielThumbnailsProps) {
  const { t } = useTranslation();
  const [ouvert, setOuvert] = useState<Materiel | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  // Mounted from its first opening on, so that it closes with its own transition.
  const [formVu, setFormVu] = useState(false);
  const materiels = materielPourActivite(activite, materielDispo, mappingMateriel);
  if (materiels.length === 0) return null;
  const montres = materiels.slice(0, max);
  const reste = materiels.slice(max);
  return (
    <div className={cn("flex flex-wrap items-center gap-1.5", className)} data-testid="vignettes-materiel">
      {montres.map((m) => (
        <button
          key={m.id}
          type="button"
          title={t("aujourdhui.materiel.thumb.title", { nom: m.nom })}
          aria-label={t("aujourdhui.materiel.thumb.aria_label", { nom: m.nom })}
          className="inline-flex cursor-pointer overflow-hidden rounded-md border border-border transition hover:ring-2 hover:ring-primary"
          style={{ width: size, height: size }}
          onClick={(e) => {
            e.stopPropagation();
            setOuvert(m);
            setFormOpen(true);
            setFormVu(true);
          }}
          onKeyDown={(e) => e.stopPropagation()}
        >
          <ImageMateriel materiel={m} size={size} />
        </button>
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
      {/* Presses inside the dialog must not reach the card around the thumbnails either. */}
      <div onClick={(e) => e.stopPropagation()} onKeyDown={(e) => e.stopPropagation()} className="contents">
        {(formOpen || formVu) && (
          <Suspense fallback={null}>
        <MaterielFormModal
          open={formOpen}
          onOpenChange={setFormOpen}
          materiel={ouvert}
          onSaved={async () => {
            await onMaterielChanged?.();
          }}
        />
          </Suspense>
        )}
      </div>
    </div>
  );
}
