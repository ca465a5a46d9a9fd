import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { es } from "./es";
import { fr } from "./fr";
import { createI18n } from "./index";

// The Spanish table against the French reference: same keys and order, same placeholders, both
// plural forms chosen by Spanish rules, and no French left behind.

const FR = fr as Record<string, string>;
const ES = es as Record<string, string>;
const keys = Object.keys(FR);

// Texts that read the same in both languages, each for a reason of its own.
const SAME_AS_FRENCH: Record<string, string> = {
  "app.name": "the product name",
  "reglages.rituels.min_abbr": "the abbreviation of minutes",
  "reglages.sync.pwa_expires_suffix": "the abbreviation of minutes",
  "reglages.themes.form.emoji_label": "the same word in Spanish",
  "reglages.themes.form.emoji_aria": "the same word in Spanish",
  "enfants.avatar.avatar_label": "the same words in Spanish",
  "enfants.sections.email": "the usual Spanish form label",
  "aujourdhui.crj.temperature_placeholder": "a number and its unit, written alike",
  "pwa.aujourdhui.crj.temperature_placeholder": "a number and its unit, written alike",
  "materiel.taille_images.grandes": "the same adjective in Spanish",
  "themes.musical": "the same adjective in Spanish",
  "themes.short.musical": "the same adjective in Spanish",
  "calendrier.theme.carnaval": "the same word in Spanish",
  "calendrier.clin_oeil.la_castanyada": "the Spanish name, which the French table uses too",
  "planning.day_short.monday": "the Spanish abbreviation of lunes",
  "planning.day_short.tuesday": "the Spanish abbreviation of martes",
};

// Words and letters that Spanish does not have: a text holding one was left in French.
const FRENCH_WORD = /(?<![\p{L}'])(?:et|avec|pour|dans|vous|votre|vos|aucun|aucune|enfants?|des|du|aux?|sur|sans|puis|très|fiches?|réglages|planning)(?![\p{L}'])/iu;
const FRENCH_LETTER = /[àâçèêëîïôûùœ]/iu;

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();
const count = (text: string, sign: string) => text.split(sign).length - 1;

function sectionKeys(folder: string): Map<string, string[]> {
  const dir = join(import.meta.dirname, folder);
  return new Map(
    readdirSync(dir).map((file) => {
      const source = readFileSync(join(dir, file), "utf8");
      return [file, [...source.matchAll(/^\s*"([^"]+)":/gm)].map((m) => m[1]!)];
    }),
  );
}

describe("the Spanish table", () => {
  it("holds the French keys in the French order", () => {
    expect(Object.keys(ES)).toEqual(keys);
  });

  it("mirrors the French section files, key for key", () => {
    const french = sectionKeys("fr");
    const spanish = sectionKeys("es");
    expect([...spanish.keys()].sort()).toEqual([...french.keys()].sort());
    for (const [file, frenchKeys] of french) expect(spanish.get(file), file).toEqual(frenchKeys);
  });

  it("carries each key's placeholders, and no text is empty", () => {
    for (const key of keys) {
      expect(placeholders(ES[key]!), key).toEqual(placeholders(FR[key]!));
      expect(ES[key]!.trim(), key).not.toBe("");
    }
  });

  it("breaks lines only in the two e-mail bodies, as the French does", () => {
    for (const key of keys) expect(count(ES[key]!, "\n"), key).toBe(count(FR[key]!, "\n"));
  });

  it("takes the singular form for 1 only, contexts included", () => {
    const i18n = createI18n({ fr: { translation: FR }, es: { translation: ES } }, "es");
    const bases = keys.filter((key) => key.endsWith("_one")).map((key) => key.slice(0, -"_one".length));
    expect(bases.length).toBeGreaterThan(0);
    for (const base of bases) {
      expect(keys, base).toContain(`${base}_other`);
      const [, lookup, context] = /^(.*?)(?:_(all|filtered))?$/.exec(base)!;
      for (const [n, form] of [[0, "other"], [1, "one"], [2, "other"]] as const) {
        const expected = ES[`${base}_${form}`]!.replace(/\{\{(\w+)\}\}/g, (_, name) => (name === "count" ? String(n) : ""));
        const options = context ? { count: n, context } : { count: n };
        expect(i18n.t(lookup!, options), `${base} with ${n}`).toBe(expected);
      }
    }
  });

  it("differs from the French but for the listed texts", () => {
    const same = keys.filter((key) => ES[key] === FR[key]);
    expect(same.sort()).toEqual(Object.keys(SAME_AS_FRENCH).sort());
  });

  it("leaves no French word or letter behind", () => {
    for (const key of keys) {
      expect(ES[key], key).not.toMatch(FRENCH_WORD);
      expect(ES[key], key).not.toMatch(FRENCH_LETTER);
    }
  });

  it("keeps the product name as the French writes it", () => {
    for (const key of keys) {
      for (const name of FR[key]!.match(/grelune/gi) ?? []) expect(ES[key], key).toContain(name);
    }
  });

  it("follows Spanish punctuation: opening signs, closed quotes, no blank before a sign", () => {
    for (const key of keys) {
      const text = ES[key]!;
      expect(count(text, "¿"), key).toBe(count(text, "?"));
      expect(count(text, "¡"), key).toBe(count(text, "!"));
      expect(count(text, "«"), key).toBe(count(text, "»"));
      expect(text, key).not.toMatch(/[\s\u00a0\u202f][;:!?»]|«\s|"/);
    }
  });

  it("starts in lower case where the French does, but for an abbreviation", () => {
    const firstWord = (text: string) => /\p{L}+/u.exec(text.replace(/\{\{\w+\}\}/g, ""))?.[0] ?? "";
    const isLower = (word: string) => word.charAt(0) === word.charAt(0).toLowerCase();
    for (const key of keys) {
      const word = firstWord(ES[key]!);
      if (!isLower(firstWord(FR[key]!)) || isLower(word)) continue;
      expect(word.length > 1 && word === word.toUpperCase(), `${key}: ${ES[key]}`).toBe(true);
    }
  });
});
