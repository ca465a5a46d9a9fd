import { describe, expect, it } from "vitest";
import { en } from "./en";
import { fr } from "./fr";
import { createI18n } from "./index";

// The English table against the French reference: same keys in the same order, same
// placeholders, plural pairs that English's rules pick correctly, and nothing left in French.

const FR = fr as Record<string, string>;
const EN = en as Record<string, string>;
const keys = Object.keys(FR);

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

// Texts that may read the same as the French, compared without regard to case.
const SAME_AS_FRENCH: Record<string, string> = {
  // The product's name.
  "app.name": "Grelune",
  // Words spelt the same in both languages.
  "reglages.apropos.version": "version {{version}}",
  "nav.version": "version {{version}}",
  "reglages.plage_type.transition": "transition",
  "reglages.themes.form.emoji_label": "emoji",
  "reglages.themes.form.emoji_aria": "emoji {{emoji}}",
  "reglages.email.smtp_port_label": "port",
  "materiel.avatar.aria.theme": "avatar — {{theme}}",
  "materiel.form.notes.label": "notes",
  "enfants.form.photo": "photo",
  "pwa.nav.photos": "photos",
  "enfants.sections.allergies": "allergies",
  "enfants.sections.parent1": "parent 1",
  "enfants.sections.parent2": "parent 2",
  "enfants.sections.email": "email",
  "themes.short.nature": "nature",
  // Abbreviations shared by both languages.
  "reglages.rituels.min_abbr": "min",
  "reglages.sync.pwa_expires_suffix": "min",
  "enfants.preferences.legende_ok": "OK",
  // Days the French table already calls by their English names.
  "calendrier.clin_oeil.bonfire_night": "Bonfire Night",
  "calendrier.clin_oeil.world_book_day": "World Book Day",
  "calendrier.clin_oeil.independence_day": "Independence Day",
  // A French tradition with no English name of its own.
  "calendrier.clin_oeil.fete_de_la_musique": "Fête de la Musique",
};

// Texts written as a letter or a printed page, which start with a capital letter.
const CAPITALISED = new Set([
  "aujourdhui.crj.email.subject",
  "aujourdhui.crj.email.body",
  "pwa.aujourdhui.crj.email.subject",
  "pwa.aujourdhui.crj.email.body",
  "pdf.daily.doc_title",
  "pdf.daily.header_title",
  "pdf.daily.footer",
  "reglages.email.from_name_placeholder", // a person's name
]);
// Names of days and calendar entries are proper names in English.
const PROPER_NAME_KEYS = /^(common\.day\.|planning\.day_short\.|calendrier\.(theme|clin_oeil)\.)/;
// Names that keep their capital at the start of a sentence; abbreviations (all capitals) do too.
const PROPER_WORDS = new Set(["Grelune", "Google", "Pikler", "Montessori", "English", "I", "I'm", "I'll"]);
const ABBREVIATION = /^\p{Lu}{2,}$/u;

describe("the English table", () => {
  it("holds the French keys in the French order", () => {
    expect(Object.keys(EN)).toEqual(keys);
  });

  it("carries each key's placeholders, no more and no fewer", () => {
    for (const key of keys) expect(placeholders(EN[key]!), key).toEqual(placeholders(FR[key]!));
  });

  it("has no empty text and breaks lines only in the two e-mail bodies", () => {
    for (const key of keys) expect(EN[key]!.trim(), key).not.toBe("");
    const withBreaks = keys.filter((key) => EN[key]!.includes("\n"));
    expect(withBreaks).toEqual(["aujourdhui.crj.email.body", "pwa.aujourdhui.crj.email.body"]);
    for (const key of withBreaks) expect(EN[key]!.split("\n").length, key).toBe(FR[key]!.split("\n").length);
  });

  it("leaves no French behind but for the listed texts", () => {
    const same = keys.filter((key) => EN[key]!.toLowerCase() === FR[key]!.toLowerCase());
    expect(same.sort()).toEqual(Object.keys(SAME_AS_FRENCH).sort());
    for (const [key, text] of Object.entries(SAME_AS_FRENCH)) expect(EN[key], key).toBe(text);
  });

  it("writes sentences in lower case but for proper names and abbreviations", () => {
    const wrong: string[] = [];
    for (const key of keys) {
      if (CAPITALISED.has(key) || PROPER_NAME_KEYS.test(key)) continue;
      // The first word of the text and of every sentence after ". ", "! " or "? ".
      for (const [, word] of EN[key]!.matchAll(/(?:^|[.!?] )([^\s,.:;!?]+)/g)) {
        if (/^\p{Lu}/u.test(word!) && !PROPER_WORDS.has(word!) && !ABBREVIATION.test(word!)) wrong.push(`${key}: ${word}`);
      }
    }
    expect(wrong).toEqual([]);
  });

  it("pairs every plural form with a singular that names one and a plural that names more", () => {
    const pairs = keys.filter((key) => key.endsWith("_one")).map((key) => key.slice(0, -"_one".length));
    expect(pairs).toHaveLength(33);
    for (const base of pairs) {
      const one = EN[`${base}_one`]!;
      const other = EN[`${base}_other`]!;
      expect(one, base).toContain("{{count}}");
      expect(other, base).toContain("{{count}}");
      expect(one, base).not.toBe(other);
    }
  });

  it.each([
    [0, undefined, "fiches.page.compte", "0 activity cards"],
    [1, undefined, "fiches.page.compte", "1 activity card"],
    [2, undefined, "fiches.page.dont_nouvelles", "including 2 new ones"],
    [1, "filtered", "materiel.page.count", "1 item found"],
    [0, "all", "materiel.page.count", "0 items available"],
    [1, undefined, "materiel.completion.bilan_echecs", "1 card couldn't be completed. try again later."],
  ])("reads count %s (context %s) of %s as English counts it", (count, context, key, text) => {
    const i18n = createI18n({ fr: { translation: fr }, en: { translation: en } }, "en");
    expect(i18n.t(key, context ? { count, context } : { count })).toBe(text);
  });

  it("looks the one key that merely ends like a plural up by its own name", () => {
    const i18n = createI18n({ fr: { translation: fr }, en: { translation: en } }, "en");
    expect(i18n.t("reglages.sync.take_other")).toBe("use the other version");
  });
});
