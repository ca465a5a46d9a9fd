import type { TextesActivite } from "./types";

// The translation modules that exist among the nine expected ones ("./traductions/en.ts",
// "./traductions/en-saison.ts"…), each loaded only when asked for.

export type OverlayModule = { default: Record<string, Partial<TextesActivite>> };

export const OVERLAY_MODULES: Record<string, () => Promise<OverlayModule>> = import.meta.glob<OverlayModule>([
  "./traductions/{en,es,de}.ts",
  "./traductions/{en,es,de}-{saison,livret}.ts",
]);

/** Each activity's material text in English, Spanish and German, taken from those modules when the page is built. */
export type TextesMateriel = Record<string, Partial<Record<"en" | "es" | "de", string>>>;

export const TEXTES_MATERIEL = (): Promise<{ default: TextesMateriel }> => import("virtual:textes-materiel-traduits");
