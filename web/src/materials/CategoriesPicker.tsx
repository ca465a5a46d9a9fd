import { Check, ChevronDown, ChevronRight, Search } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { Input } from "../ui/Input";
import { useCategoriesMaterielStore } from "./stores";
import type { CategorieMateriel } from "./types";

export interface CategoriesPickerProps {
  selected: ReadonlySet<string>;
  onToggle: (id: string) => void;
  maxHeight?: string;
}

/** The shown name of a family or category: its interface text, else its stored label. */
export function useNomCategorie() {
  const { t } = useTranslation();
  return (c: CategorieMateriel) => t(`materiel.categories.${c.id}`, { defaultValue: c.label });
}

// The two-level category list with a search: a query opens every family that has a match.
export function CategoriesPicker({ selected, onToggle, maxHeight = "18rem" }: CategoriesPickerProps) {
  const { t } = useTranslation();
  const nom = useNomCategorie();
  const tree = useCategoriesMaterielStore((s) => s.tree);
  const [texte, setTexte] = useState("");
  const [ouvertes, setOuvertes] = useState<ReadonlySet<string>>(new Set());
  const requete = texte.trim().toLowerCase();

  const familles = requete
    ? tree
        .map((g) => ({ ...g, categories: g.categories.filter((c) => nom(c).toLowerCase().includes(requete)) }))
        .filter((g) => g.categories.length > 0)
    : tree;

  const basculer = (id: string) =>
    setOuvertes((avant) => {
      const apres = new Set(avant);
      if (apres.has(id)) apres.delete(id);
      else apres.add(id);
      return apres;
    });

  return (
    <div className="flex flex-col gap-2" data-testid="categories-picker">
      <Input
        icon={<Search aria-hidden="true" className="size-4" />}
        className="h-10 pl-10"
        placeholder={t("materiel.categories.search.placeholder")}
        value={texte}
        onChange={(e) => setTexte(e.target.value)}
      />
      <div className="overflow-y-auto rounded-block border-2 border-border" style={{ maxHeight }}>
        {familles.length === 0 && (
          <p className="p-3 text-sm text-muted-foreground">{t("materiel.categories.empty")}</p>
        )}
        {familles.map(({ famille, categories }) => {
          const ouverte = requete !== "" || ouvertes.has(famille.id);
          const nombre = categories.filter((c) => selected.has(c.id)).length;
          return (
            <div key={famille.id} className="border-b border-border last:border-b-0">
              <button
                type="button"
                aria-expanded={ouverte}
                onClick={() => basculer(famille.id)}
                className="flex w-full cursor-pointer items-center gap-2 px-3 py-2 text-left text-sm font-semibold hover:bg-muted"
              >
                {ouverte ? <ChevronDown aria-hidden="true" className="size-4" /> : <ChevronRight aria-hidden="true" className="size-4" />}
                <span aria-hidden="true">{famille.emoji}</span>
                <span className="flex-1">{nom(famille)}</span>
                {nombre > 0 && (
                  <span className="rounded-full bg-primary px-2 text-xs text-primary-foreground">{nombre}</span>
                )}
              </button>
              {ouverte && (
                <div className="flex flex-col pb-1 pl-8">
                  {categories.map((c) => {
                    const choisie = selected.has(c.id);
                    return (
                      <button
                        key={c.id}
                        type="button"
                        aria-pressed={choisie}
                        onClick={() => onToggle(c.id)}
                        className="flex cursor-pointer items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm hover:bg-muted"
                      >
                        <span
                          aria-hidden="true"
                          className={cn(
                            "inline-flex size-4 shrink-0 items-center justify-center rounded border-2",
                            choisie ? "border-primary bg-primary text-primary-foreground" : "border-input",
                          )}
                        >
                          {choisie && <Check className="size-3" />}
                        </span>
                        {nom(c)}
                      </button>
                    );
                  })}
                </div>
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
