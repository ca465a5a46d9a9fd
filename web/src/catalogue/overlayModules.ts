import type { TextesActivite } from "./types";

// The translation modules that exist, each loaded only when asked for ("./traductions/en.ts"…).

export type OverlayModule = { default: Record<string, Partial<TextesActivite>> };

export const OVERLAY_MODULES: Record<string, () => Promise<OverlayModule>> = import.meta.glob<OverlayModule>([
  "./traductions/*.ts",
  "!./traductions/*.test.ts",
]);
