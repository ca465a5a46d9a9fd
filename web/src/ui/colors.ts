// Colour arithmetic for the day's palette and the report tints.

export interface Rgb {
  r: number;
  g: number;
  b: number;
}

export function parseHex(text: string): Rgb | null {
  let hex = text.trim().replace(/^#/, "");
  if (/^[0-9a-f]{3}$/i.test(hex)) hex = [...hex].map((c) => c + c).join("");
  if (!/^[0-9a-f]{6}$/i.test(hex)) return null;
  const value = Number.parseInt(hex, 16);
  return { r: (value >> 16) & 255, g: (value >> 8) & 255, b: value & 255 };
}

const toHex = ({ r, g, b }: Rgb) =>
  "#" + [r, g, b].map((c) => Math.round(c).toString(16).padStart(2, "0")).join("");

/** "H S% L%" as a theme token holds it, each part rounded; null when the colour is unreadable. */
export function hexToHslTriplet(hex: string): string | null {
  const rgb = parseHex(hex);
  if (!rgb) return null;
  const r = rgb.r / 255;
  const g = rgb.g / 255;
  const b = rgb.b / 255;
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2;
  let h = 0;
  let s = 0;
  const d = max - min;
  if (d !== 0) {
    s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (max === g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h *= 60;
  }
  return `${Math.round(h)} ${Math.round(s * 100)}% ${Math.round(l * 100)}%`;
}

const channel = (c: number) => {
  const v = c / 255;
  return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
};

export function relativeLuminance(hex: string): number | null {
  const rgb = parseHex(hex);
  if (!rgb) return null;
  return 0.2126 * channel(rgb.r) + 0.7152 * channel(rgb.g) + 0.0722 * channel(rgb.b);
}

export function contrastRatio(a: string, b: string): number | null {
  const la = relativeLuminance(a);
  const lb = relativeLuminance(b);
  if (la === null || lb === null) return null;
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

/** Moves each channel toward white ("blanc") or black ("noir") by the fraction (0..1). */
export function mixHex(hex: string, toward: "blanc" | "noir", fraction: number): string | null {
  const rgb = parseHex(hex);
  if (!rgb) return null;
  const f = Math.min(1, Math.max(0, Number.isFinite(fraction) ? fraction : 0));
  const target = toward === "blanc" ? 255 : 0;
  const mix = (c: number) => Math.round(c + (target - c) * f);
  return toHex({ r: mix(rgb.r), g: mix(rgb.g), b: mix(rgb.b) });
}

export const COULEURS_TEXTE = { clair: "#FFFFFF", sombre: "#1F2937" } as const;
export type CleTexte = keyof typeof COULEURS_TEXTE;
export const CONTRASTE_MIN = 4.5;

export interface CouleurTexte {
  cle: CleTexte;
  couleur: string;
  contraste: number;
}

/** The text colour for a background: the preferred one when it contrasts enough, else the better. */
export function choisirCouleurTexte(fond: string, prefere: CleTexte = "clair"): CouleurTexte | null {
  const clair = contrastRatio(fond, COULEURS_TEXTE.clair);
  const sombre = contrastRatio(fond, COULEURS_TEXTE.sombre);
  if (clair === null || sombre === null) return null;
  const contrastes = { clair, sombre };
  const cle: CleTexte = contrastes[prefere] >= CONTRASTE_MIN ? prefere : sombre > clair ? "sombre" : "clair";
  return { cle, couleur: COULEURS_TEXTE[cle], contraste: contrastes[cle] };
}
