import type { Lieu, Materiel } from "./types";

// The materials page's logic without screens: filtering, the two batch candidate lists, the
// category selection kept in the address and the picture size stored per screen.

export interface FiltresMateriel {
  recherche: string;
  themes: ReadonlySet<string>;
  categories: ReadonlySet<string>;
  lieu: Lieu | null;
}

/** The materials shown, in the list's own order (newest first). */
export function filtrerMateriel(liste: readonly Materiel[], f: FiltresMateriel): Materiel[] {
  const recherche = f.recherche.trim().toLowerCase();
  return liste.filter(
    (m) =>
      (recherche === "" || m.nom.toLowerCase().includes(recherche)) &&
      (f.themes.size === 0 || m.themes.some((id) => f.themes.has(id))) &&
      (f.categories.size === 0 || m.categories.some((id) => f.categories.has(id))) &&
      (f.lieu === null || m.lieu === f.lieu || m.lieu === "les_deux"),
  );
}

/** Bare cards from the phone: no theme, no minimum age and no place. */
export const aCompleter = (m: Materiel) => m.themes.length === 0 && m.age_min_mois === null && m.lieu === null;
export const sansSaison = (m: Materiel) => m.saisons.length === 0;

export const PARAM_CATEGORIES = "cat";

export function lireCategories(param: string | null): string[] {
  return (param ?? "").split(",").filter((id) => id !== "");
}

export const TAILLES_IMAGES = ["petites", "moyennes", "grandes"] as const;
export type TailleImages = (typeof TAILLES_IMAGES)[number];
export const TAILLE_PAR_DEFAUT: TailleImages = "moyennes";

export function lireTailleImages(stored: string | null | undefined): TailleImages {
  return (TAILLES_IMAGES as readonly string[]).includes(stored ?? "") ? (stored as TailleImages) : TAILLE_PAR_DEFAUT;
}

export const cleTailleImages = (ecran: string) => `ui.taille_images.${ecran}`;
