import { create } from "zustand";
import { loadCategoriesTree } from "./categories";
import { listThemesMateriel } from "./themes";
import type { CategorieMateriel, FamilleCategories, ThemeMateriel } from "./types";

// The theme and category vocabularies that screens read. They are not told about writes made
// elsewhere (merge, reset): a screen sees the new content after its next refresh.

interface ThemesMaterielState {
  themes: ThemeMateriel[];
  loaded: boolean;
  /** Rejects with the database error and leaves the previous state. */
  refresh: () => Promise<void>;
  getById: (id: string | null | undefined) => ThemeMateriel | undefined;
}

export const useThemesMaterielStore = create<ThemesMaterielState>((set, get) => ({
  themes: [],
  loaded: false,
  async refresh() {
    const themes = await listThemesMateriel();
    set({ themes, loaded: true });
  },
  getById: (id) => (id ? get().themes.find((theme) => theme.id === id) : undefined),
}));

interface CategoriesMaterielState {
  tree: FamilleCategories[];
  /** Every leaf category, families in order and each family's categories in order. */
  flat: CategorieMateriel[];
  loaded: boolean;
  refresh: () => Promise<void>;
  /** A leaf category, else a family, with that id. */
  getById: (id: string | null | undefined) => CategorieMateriel | undefined;
  /** The family of a leaf category; nothing for a family's own id. */
  getFamilleOf: (id: string | null | undefined) => CategorieMateriel | undefined;
}

export const useCategoriesMaterielStore = create<CategoriesMaterielState>((set, get) => ({
  tree: [],
  flat: [],
  loaded: false,
  async refresh() {
    const tree = await loadCategoriesTree();
    set({ tree, flat: tree.flatMap((groupe) => groupe.categories), loaded: true });
  },
  getById(id) {
    if (!id) return undefined;
    const { flat, tree } = get();
    return flat.find((c) => c.id === id) ?? tree.find((g) => g.famille.id === id)?.famille;
  },
  getFamilleOf(id) {
    if (!id) return undefined;
    return get().tree.find((groupe) => groupe.categories.some((c) => c.id === id))?.famille;
  },
}));
