import { afterEach, describe, expect, it, vi } from "vitest";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";
import { createI18n, LANGUAGE_STORAGE_KEY, startLanguage, toIntlLocale, translateKey } from "./index";
import { chooseLanguage } from "./languages";

// Small tables that show the lookup rules; the real tables only need to agree with each other.
const FIXTURE = {
  fr: {
    translation: {
      "fiches.page.compte_one": "{{count}} fiche d'activité",
      "fiches.page.compte_other": "{{count}} fiches d'activités",
      "materiel.page.count_all_one": "{{count}} objet",
      "materiel.page.count_all_other": "{{count}} objets",
      "materiel.page.count_filtered_one": "{{count}} objet trouvé",
      "materiel.page.count_filtered_other": "{{count}} objets trouvés",
      "reglages.sync.take_other": "prendre la version de l'autre appareil",
      "seulement.fr": "texte français",
      "a:b.c": "deux-points ordinaire",
      "bonjour": "bonjour {{prenom}}",
    },
  },
  en: {
    translation: {
      "fiches.page.compte_one": "{{count}} activity card",
      "fiches.page.compte_other": "{{count}} activity cards",
      "bonjour": "hello {{prenom}}",
    },
  },
};

describe("lookup rules", () => {
  it("takes _one for 0 and 1 in French, _other for 0 in English", () => {
    const fr = createI18n(FIXTURE, "fr");
    expect(fr.t("fiches.page.compte", { count: 0 })).toBe("0 fiche d'activité");
    expect(fr.t("fiches.page.compte", { count: 1 })).toBe("1 fiche d'activité");
    expect(fr.t("fiches.page.compte", { count: 2 })).toBe("2 fiches d'activités");
    const en = createI18n(FIXTURE, "en");
    expect(en.t("fiches.page.compte", { count: 0 })).toBe("0 activity cards");
    expect(en.t("fiches.page.compte", { count: 1 })).toBe("1 activity card");
  });

  it("puts the context before the plural suffix", () => {
    const fr = createI18n(FIXTURE, "fr");
    expect(fr.t("materiel.page.count", { count: 1, context: "filtered" })).toBe("1 objet trouvé");
    expect(fr.t("materiel.page.count", { count: 5, context: "all" })).toBe("5 objets");
  });

  it("looks a key ending in _other up by its full name", () => {
    expect(createI18n(FIXTURE, "fr").t("reglages.sync.take_other")).toBe("prendre la version de l'autre appareil");
  });

  it("falls back to French, then the default text, then the key", () => {
    const en = createI18n(FIXTURE, "en");
    expect(en.t("seulement.fr")).toBe("texte français");
    expect(en.t("materiel.page.count", { count: 1, context: "filtered" })).toBe("1 objet trouvé");
    expect(en.t("themes.Jeu libre", { defaultValue: "jeu libre" })).toBe("jeu libre");
    expect(en.t("nulle.part")).toBe("nulle.part");
  });

  it("keeps dots and colons as ordinary characters of a key", () => {
    expect(createI18n(FIXTURE, "fr").t("a:b.c")).toBe("deux-points ordinaire");
  });

  it("inserts placeholder values unescaped, a missing one as nothing", () => {
    const fr = createI18n(FIXTURE, "fr");
    expect(fr.t("bonjour", { prenom: "<Léa> & {{x}}" })).toBe("bonjour <Léa> & {{x}}");
    expect(fr.t("bonjour")).toBe("bonjour ");
  });

  it("resolves a language with a region through its base language", () => {
    expect(createI18n(FIXTURE, "en-US").t("bonjour", { prenom: "Ann" })).toBe("hello Ann");
  });
});

describe("choosing the language", () => {
  afterEach(() => {
    window.localStorage.clear();
  });

  it.each([
    [[null, "de-AT", "en"], "de-AT"],
    [[null, "it-IT", "it"], "fr"],
    [["es", "en-GB"], "es"],
    [["xx", "en-GB"], "en-GB"],
    [[], "fr"],
  ])("%j gives %s", (candidates, language) => {
    expect(chooseLanguage(candidates)).toBe(language);
  });

  it("stores what it chose under grln-language", () => {
    vi.spyOn(navigator, "languages", "get").mockReturnValue(["de-CH", "fr"]);
    expect(startLanguage()).toBe("de-CH");
    expect(window.localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("de-CH");
    expect(toIntlLocale("de-CH")).toBe("de-DE");
  });

  it("lets a stored choice win over the preferences", () => {
    window.localStorage.setItem(LANGUAGE_STORAGE_KEY, "es");
    vi.spyOn(navigator, "languages", "get").mockReturnValue(["en-US"]);
    expect(startLanguage()).toBe("es");
  });

  it("goes on without local storage", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(navigator, "languages", "get").mockReturnValue(["it"]);
    expect(startLanguage()).toBe("fr");
  });
});

it.each([
  ["fr", "fr-FR"],
  ["en", "en-GB"],
  ["es-MX", "es-ES"],
  ["de", "de-DE"],
  ["it", "fr-FR"],
])("toIntlLocale(%s) is %s", (language, locale) => {
  expect(toIntlLocale(language)).toBe(locale);
});

it("translateKey uses the application's tables", () => {
  expect(translateKey("nav.version", { version: "2.1.10", lng: "fr" })).toBe("version 2.1.10");
  expect(translateKey("nav.menu.today", { lng: "en" })).toBe("today");
});

describe("the four tables", () => {
  const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

  it.each([
    ["en", en],
    ["es", es],
    ["de", de],
  ])("%s holds the French keys, in the same order, with the same placeholders", (_, table) => {
    expect(Object.keys(table)).toEqual(Object.keys(fr));
    for (const [key, text] of Object.entries(fr)) {
      expect(placeholders((table as Record<string, string>)[key]!), key).toEqual(placeholders(text));
    }
  });

  it("pairs every plural key and leaves no text empty", () => {
    for (const table of [fr, en, es, de]) {
      const keys = new Set(Object.keys(table));
      for (const key of keys) {
        if (key.endsWith("_one")) expect(keys.has(key.replace(/_one$/, "_other")), key).toBe(true);
      }
      for (const [key, text] of Object.entries(table)) expect(text.trim(), key).not.toBe("");
    }
  });
});

it("switches the language at once and remembers it", async () => {
  const { changeLanguage, i18n } = await import("./index");
  try {
    await changeLanguage("de");
    expect(translateKey("nav.menu.help")).toBe("Hilfe");
    expect(window.localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("de");
    expect(toIntlLocale()).toBe("de-DE");
  } finally {
    await i18n.changeLanguage("fr");
  }
});
