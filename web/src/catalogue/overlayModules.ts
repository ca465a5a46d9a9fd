import type { TextesActivite } from "./types";

// The translation modules that exist among the nine expected ones ("./traductions/en.ts",
// "./traductions/en-saison.ts"…), each loaded only when asked for.

export type OverlayModule = { default: Record<string, Partial<TextesActivite>> };

export const OVERLAY_MODULES: Record<string, () => Promise<OverlayModule>> = import.meta.glob<OverlayModule>([
  "./traductions/{en,es,de}.ts",
  "./traductions/{en,es,de}-{saison,livret}.ts",
]);
