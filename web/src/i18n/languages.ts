// The four interface languages, how the language is chosen at start, and its date locale.

export const SUPPORTED_LANGUAGES = ["fr", "en", "es", "de"] as const;
export type Langue = (typeof SUPPORTED_LANGUAGES)[number];

export const LANGUAGE_STORAGE_KEY = "grln-language";

const INTL_LOCALES: Record<Langue, string> = { fr: "fr-FR", en: "en-GB", es: "es-ES", de: "de-DE" };

/** Each language named in itself, whatever the interface language. */
export const NOMS_LANGUES: Record<Langue, string> = { fr: "Français", en: "English", es: "Español", de: "Deutsch" };

export const baseLanguage = (code: string): string => code.split("-")[0] ?? "";

export function isSupported(code: string): code is Langue {
  return (SUPPORTED_LANGUAGES as readonly string[]).includes(code);
}

/**
 * The first candidate whose language part is supported, region kept ("de-AT" stays "de-AT");
 * French when none is.
 */
export function chooseLanguage(candidates: readonly (string | null | undefined)[]): string {
  for (const candidate of candidates) {
    if (candidate && isSupported(baseLanguage(candidate))) return candidate;
  }
  return "fr";
}

/** "fr-FR", "en-GB", "es-ES" or "de-DE" for a language code; French for anything else. */
export function intlLocaleOf(code: string): string {
  const base = baseLanguage(code);
  return isSupported(base) ? INTL_LOCALES[base] : "fr-FR";
}

export function readStoredLanguage(): string | null {
  try {
    return window.localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    return null;
  }
}

export function storeLanguage(code: string): void {
  try {
    window.localStorage.setItem(LANGUAGE_STORAGE_KEY, code);
  } catch {
    // Without local storage the choice lasts for this page only.
  }
}

export function preferredLanguages(): readonly string[] {
  if (typeof navigator === "undefined") return [];
  return navigator.languages?.length ? navigator.languages : navigator.language ? [navigator.language] : [];
}
