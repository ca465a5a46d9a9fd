// The materials library: its tables, its vocabularies and their small visuals.
export { loadCategoriesTree } from "./categories";
export { hexToRgba } from "./couleurs";
export { createMateriel, deleteMateriel, listMateriel, updateMateriel } from "./materiel";
export { nomAfficheTheme } from "./nomTheme";
export { useCategoriesMaterielStore, useThemesMaterielStore } from "./stores";
export { ThemeAvatar, type ThemeAvatarProps } from "./ThemeAvatar";
export {
  countMaterielForTheme,
  createThemeMateriel,
  deleteThemeMateriel,
  listThemesMateriel,
  slugTheme,
  updateThemeMateriel,
} from "./themes";
export type * from "./types";
