import i18next, { type i18n as I18n, type Resource, type TOptions } from "i18next";
import { initReactI18next } from "react-i18next";
import { de } from "./de";
import { en } from "./en";
import { fr } from "./fr";
import { es } from "./es";
import {
  chooseLanguage,
  intlLocaleOf,
  preferredLanguages,
  readStoredLanguage,
  storeLanguage,
  SUPPORTED_LANGUAGES,
  type Langue,
} from "./languages";

export { useTranslation } from "react-i18next";
export { LANGUAGE_STORAGE_KEY, SUPPORTED_LANGUAGES, type Langue } from "./languages";
export type { TranslationKey } from "./fr";

export const I18N_RESOURCES: Resource = {
  fr: { translation: fr },
  en: { translation: en },
  es: { translation: es },
  de: { translation: de },
};

/**
 * An i18next instance with the program's lookup rules: flat keys (dots and ":" are ordinary
 * characters), "_one"/"_other" plurals by the language's rules, context before the plural
 * suffix, French then the default text then the key as fallbacks, and placeholders inserted
 * as they are (React escapes what it renders; no text is ever rendered as HTML).
 */
export function createI18n(resources: Resource, language: string, withReact = false): I18n {
  const instance = i18next.createInstance();
  if (withReact) instance.use(initReactI18next);
  void instance.init({
    resources,
    lng: language,
    fallbackLng: "fr",
    supportedLngs: false,
    keySeparator: false,
    nsSeparator: false,
    initAsync: false,
    returnNull: false,
    interpolation: { escapeValue: false },
    // A placeholder without a value reads as nothing rather than as "{{name}}".
    missingInterpolationHandler: () => "",
    react: { useSuspense: false },
  });
  return instance;
}

/** The language at start: the stored choice, then the web view's preferences, then French. */
export function startLanguage(): string {
  const language = chooseLanguage([readStoredLanguage(), ...preferredLanguages()]);
  storeLanguage(language);
  return language;
}

export const i18n = createI18n(I18N_RESOURCES, startLanguage(), true);

// Screen readers and hyphenation follow the document's language.
function markDocumentLanguage(language: string) {
  if (typeof document !== "undefined") document.documentElement.lang = language.split("-")[0] || "fr";
}
markDocumentLanguage(i18n.language);
i18n.on("languageChanged", markDocumentLanguage);

export function translateKey(key: string, options?: TOptions): string {
  return options ? i18n.t(key, options) : i18n.t(key);
}

/** The current language code, possibly with a region ("de-AT"). */
export function currentLanguage(): string {
  return i18n.language || "fr";
}

export function toIntlLocale(language?: string | null): string {
  return intlLocaleOf(language || currentLanguage());
}

/** Switches every mounted component to the language and remembers the choice. */
export async function changeLanguage(language: Langue): Promise<void> {
  if (!SUPPORTED_LANGUAGES.includes(language)) throw new Error(`unsupported language ${language}`);
  await i18n.changeLanguage(language);
  storeLanguage(language);
}
