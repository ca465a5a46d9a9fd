import { memo } from "react";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { useNomCategorie } from "./CategoriesPicker";
import { ImageMateriel } from "./ImageMateriel";
import { nomAfficheTheme } from "./nomTheme";
import { useCategoriesMaterielStore, useThemesMaterielStore } from "./stores";
import type { Materiel } from "./types";

interface CarteMaterielProps {
  materiel: Materiel;
  compact: boolean;
  onOpen: (materiel: Materiel) => void;
  /** Filtered out: kept in the page, so the search brings it back without building it again. */
  hidden?: boolean;
}

// One material of the library as a square picture card; pressing it opens its form. A card
// whose material did not change is not drawn again when the library around it is filtered.
export const CarteMateriel = memo(function CarteMateriel({ materiel, compact, onOpen, hidden = false }: CarteMaterielProps) {
  const { t } = useTranslation();
  const nomCategorie = useNomCategorie();
  const theme = useThemesMaterielStore((s) => s.getById(materiel.themes[0]));
  const getCategorie = useCategoriesMaterielStore((s) => s.getById);
  const premiere = getCategorie(materiel.categories[0]);
  const autres = materiel.categories.length - 1;
  const toutes = materiel.categories
    .map((id) => getCategorie(id))
    .filter((c) => c !== undefined)
    .map(nomCategorie)
    .join(", ");
  const nomTheme = theme ? nomAfficheTheme(theme, t) : "";

  return (
    <button
      type="button"
      onClick={() => onOpen(materiel)}
      hidden={hidden}
      data-testid="carte-materiel"
      className="group relative aspect-square w-full cursor-pointer [content-visibility:auto] overflow-hidden rounded-block border-2 border-border bg-card text-left shadow-soft transition hover:border-primary focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
    >
      <ImageMateriel materiel={materiel} className="size-full rounded-none transition-transform duration-300 group-hover:scale-105" />
      {theme && (
        <span
          title={nomTheme}
          role="img"
          aria-label={t("materiel.card.theme.aria", { theme: nomTheme })}
          className={cn("absolute top-2 right-2 rounded-full border-2 border-white shadow", compact ? "size-3" : "size-4")}
          style={{ backgroundColor: theme.color }}
        />
      )}
      <span className="absolute inset-x-0 bottom-0 flex flex-col bg-gradient-to-t from-black/75 via-black/40 to-transparent px-2.5 pt-6 pb-2 text-white">
        <span className={cn("line-clamp-2 font-semibold leading-tight", compact ? "text-xs" : "text-sm")} data-testid="carte-materiel-nom" title={materiel.nom}>
          {materiel.nom}
        </span>
        {!compact && premiere && (
          <span className="truncate text-xs text-white/85" title={toutes}>
            {nomCategorie(premiere)}
            {autres > 0 ? ` (+${autres})` : ""}
          </span>
        )}
      </span>
    </button>
  );
});
