import { useLayoutEffect } from "react";
import { choisirCouleurTexte, hexToHslTriplet, mixHex, type CleTexte } from "./colors";

// The day's palette overrides the accent pair and sets the seasonal variables on the root
// element's own style; removing them lets the style sheet's values apply again.

/** The colours of a day: the first one is the accent; `texte` the preferred text tone on it. */
export interface Palette {
  couleurs: readonly string[];
  texte?: CleTexte;
}

export const PALETTE_CSS_VARS = [
  "--accent",
  "--accent-foreground",
  "--saison-bandeau",
  "--saison-bandeau-fin",
  "--saison-bandeau-texte",
  "--saison-lisere",
  "--saison-voile",
] as const;

export type PaletteCssVars = Partial<Record<(typeof PALETTE_CSS_VARS)[number], string>>;

/** The variables of a palette, or null when its accent or text colour cannot be computed. */
export function paletteToCssVars(palette: Palette): PaletteCssVars | null {
  const couleur = palette.couleurs[0];
  if (!couleur) return null;
  const accent = hexToHslTriplet(couleur);
  const texte = choisirCouleurTexte(couleur, palette.texte ?? "clair");
  const texteTriplet = texte && hexToHslTriplet(texte.couleur);
  if (!accent || !texte || !texteTriplet) return null;
  const finBandeau = mixHex(couleur, texte.cle === "clair" ? "noir" : "blanc", 0.14);
  const voile = mixHex(couleur, "blanc", 0.92);
  const vars: PaletteCssVars = {
    "--accent": accent,
    "--accent-foreground": texteTriplet,
    "--saison-bandeau": accent,
    "--saison-bandeau-fin": (finBandeau && hexToHslTriplet(finBandeau)) || accent,
    "--saison-bandeau-texte": texteTriplet,
    "--saison-lisere": accent,
  };
  const voileTriplet = voile && hexToHslTriplet(voile);
  if (voileTriplet) vars["--saison-voile"] = voileTriplet;
  return vars;
}

function clearPalette(style: CSSStyleDeclaration): void {
  for (const name of PALETTE_CSS_VARS) style.removeProperty(name);
}

export function useSaisonPalette(palette: Palette | null | undefined): void {
  // Keyed on the content, so a palette rebuilt at each render is applied once; before the
  // frame is painted, so a screen is never drawn in the style sheet's accent and then again.
  const key = palette ? JSON.stringify({ couleurs: palette.couleurs, texte: palette.texte }) : "";
  useLayoutEffect(() => {
    const style = document.documentElement.style;
    clearPalette(style);
    const vars = key ? paletteToCssVars(JSON.parse(key) as Palette) : null;
    if (vars) for (const [name, value] of Object.entries(vars)) style.setProperty(name, value);
    return () => clearPalette(style);
  }, [key]);
}

// Where the layout takes the day's palette from. The seasonal calendar provides its hook once,
// before the first render; until then no palette applies and the style sheet's accent stands.
type DayPaletteHook = () => Palette | null | undefined;
const noPalette: DayPaletteHook = () => null;
let dayPaletteHook: DayPaletteHook = noPalette;

export function provideDayPalette(hook: DayPaletteHook): void {
  dayPaletteHook = hook;
}

export function useDayPalette(): Palette | null | undefined {
  return dayPaletteHook();
}
