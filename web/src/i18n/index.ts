import i18next, { type i18n as I18n, type Resource, type TOptions } from "i18next";
import { initReactI18next } from "react-i18next";
import type { StringTable } from "./fr";
import { appCommon } from "./fr/s01-app-common";
import {
  baseLanguage,
  chooseLanguage,
  intlLocaleOf,
  preferredLanguages,
  readStoredLanguage,
  storeLanguage,
  isSupported,
  SUPPORTED_LANGUAGES,
  type Langue,
} from "./languages";

export { useTranslation } from "react-i18next";
export { LANGUAGE_STORAGE_KEY, SUPPORTED_LANGUAGES, type Langue } from "./languages";
export type { TranslationKey } from "./fr";

// French, the reference and the fallback, is part of the start: the texts of the loading and
// boot-error screens in the main script, those of the screens in a script of their own that is
// fetched at once and joined before the first screen (`loadStartTexts`). Each other table is a
// script of its own, fetched when its language is chosen (at start or in the profile section).
// The phone application's French texts (section 9) join later too: the desktop never shows them.
export const I18N_RESOURCES: Resource = { fr: { translation: { ...appCommon } } };

const TABLE_LOADERS: Record<Exclude<Langue, "fr">, () => Promise<StringTable>> = {
  en: () => import("./en").then((m) => m.en),
  es: () => import("./es").then((m) => m.es),
  de: () => import("./de").then((m) => m.de),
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

const loading = new Map<string, Promise<void>>();

let frenchScreens: Promise<void> | null = null;

/** Joins the French texts of the screens to the start's; a failed load may be tried again. */
export function loadFrenchScreenTexts(): Promise<void> {
  frenchScreens ??= import("./frEcrans").then(
    ({ ecrans }) => {
      i18n.addResources("fr", "translation", ecrans);
    },
    (error: unknown) => {
      frenchScreens = null;
      throw error;
    },
  );
  return frenchScreens;
}

/**
 * Every text the first screen may show in `language`: the French screens' texts (the
 * reference and the fallback) and the chosen language's table.
 */
export function loadStartTexts(language: string): Promise<void> {
  return Promise.all([loadFrenchScreenTexts(), loadLanguageTable(language)]).then(() => undefined);
}

/** Adds the phone application's French texts, kept out of the start. */
export async function loadPhoneTexts(): Promise<void> {
  const { pwa } = await import("./fr/s09-pwa");
  i18n.addResources("fr", "translation", pwa);
}

/**
 * Registers the table of `language` (a code, possibly with a region) when it is not there yet.
 * Until it is, lookups fall back to French; a table that cannot be loaded leaves French.
 */
export function loadLanguageTable(language: string): Promise<void> {
  const base = baseLanguage(language);
  if (!isSupported(base) || base === "fr" || i18n.hasResourceBundle(base, "translation")) return Promise.resolve();
  let pending = loading.get(base);
  if (!pending) {
    pending = TABLE_LOADERS[base]().then(
      (table) => {
        i18n.addResourceBundle(base, "translation", table);
      },
      (error: unknown) => {
        loading.delete(base);
        throw error;
      },
    );
    loading.set(base, pending);
  }
  return pending;
}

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
  await loadLanguageTable(language);
  await i18n.changeLanguage(language);
  storeLanguage(language);
}
