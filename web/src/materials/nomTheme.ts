import { translateKey } from "../i18n";
import type { ThemeMateriel } from "./types";

type Lookup = (key: string, options: { defaultValue: string }) => string;

/**
 * The name every screen shows for a theme: a seeded theme by its interface text, a theme of
 * the user's by its stored label. Pass a component's lookup so that it follows the language.
 */
export function nomAfficheTheme(theme: Pick<ThemeMateriel, "id" | "label" | "estPersonnel">, t: Lookup = translateKey): string {
  if (theme.estPersonnel) return theme.label;
  return t(`themes.${theme.id}`, { defaultValue: theme.label });
}
