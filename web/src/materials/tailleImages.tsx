import { Grid2x2, Grid3x3, Square } from "lucide-react";
import { useEffect, useState } from "react";
import { getSettings, setSettings } from "../data/settings";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { cleTailleImages, lireTailleImages, TAILLE_PAR_DEFAUT, TAILLES_IMAGES, type TailleImages } from "./bibliotheque";

/** The picture size of a screen's grid, remembered per screen; read and write failures are ignored. */
export function useTailleImages(ecran: string): [TailleImages, (t: TailleImages) => void] {
  const [taille, setTaille] = useState<TailleImages>(TAILLE_PAR_DEFAUT);
  useEffect(() => {
    let actif = true;
    getSettings(cleTailleImages(ecran)).then(
      (v) => actif && setTaille(lireTailleImages(v)),
      () => {},
    );
    return () => {
      actif = false;
    };
  }, [ecran]);
  const changer = (t: TailleImages) => {
    setTaille(t);
    setSettings(cleTailleImages(ecran), t).catch(() => {});
  };
  return [taille, changer];
}

const ICONES = { petites: Grid3x3, moyennes: Grid2x2, grandes: Square } as const;

export const COLONNES: Record<TailleImages, string> = {
  petites: "grid-cols-4 sm:grid-cols-6 lg:grid-cols-8",
  moyennes: "grid-cols-3 sm:grid-cols-4 lg:grid-cols-6",
  grandes: "grid-cols-1 sm:grid-cols-3 lg:grid-cols-4",
};

export function TailleImagesSelector({ valeur, onChange }: { valeur: TailleImages; onChange: (t: TailleImages) => void }) {
  const { t } = useTranslation();
  return (
    <div className="flex items-center gap-2 text-sm">
      <span className="text-muted-foreground">{t("materiel.taille_images.label")}</span>
      <div role="radiogroup" aria-label={t("materiel.taille_images.label")} className="inline-flex rounded-full border-2 border-border p-0.5">
        {TAILLES_IMAGES.map((taille) => {
          const Icone = ICONES[taille];
          return (
            <button
              key={taille}
              type="button"
              role="radio"
              aria-checked={valeur === taille}
              data-testid={`taille-${taille}`}
              onClick={() => onChange(taille)}
              className={cn(
                "inline-flex cursor-pointer items-center gap-1.5 rounded-full px-3 py-1 font-semibold transition",
                valeur === taille ? "bg-primary text-primary-foreground" : "text-muted-foreground hover:bg-muted",
              )}
            >
              <Icone aria-hidden="true" className="size-4" />
              {t(`materiel.taille_images.${taille}`)}
            </button>
          );
        })}
      </div>
    </div>
  );
}
