import { aideDe } from "./articles/de";
import { aideEn } from "./articles/en";
import { aideEs } from "./articles/es";
import { aideFr } from "./articles/fr";
import type { ArticleAide, CategorieAide, ContenuAide } from "./types";

// The only access to the help data: the set of the interface language, French otherwise.

export type LangueAide = "fr" | "en" | "es" | "de";

const CONTENUS: Record<LangueAide, ContenuAide> = { fr: aideFr, en: aideEn, es: aideEs, de: aideDe };

/** The language of the help for a language code: its part before "-" when it is one of ours. */
export function langueAide(langue?: string): LangueAide {
  const base = (langue ?? "fr").split("-")[0];
  return base === "fr" || base === "en" || base === "es" || base === "de" ? base : "fr";
}

export const articlesAide = (langue?: string): readonly ArticleAide[] => CONTENUS[langueAide(langue)].articles;

export const categoriesAide = (langue?: string): readonly CategorieAide[] => CONTENUS[langueAide(langue)].categories;
