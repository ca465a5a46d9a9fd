import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { de } from "./de";
import { fr } from "./fr";
import { createI18n } from "./index";

// The German table against the French reference: the same keys in the same order, the same
// placeholders, plural forms as German's rules pick them, and no French left behind.

const FR = fr as Record<string, string>;
const DE = de as Record<string, string>;
const frKeys = Object.keys(FR);

// Texts that are rightly the same in both languages.
const SAME_AS_FRENCH = new Set([
  "app.name", // the product's name, "Grelune", in every language
  "aujourdhui.crj.temperature_placeholder", // "37,2 °C": German also writes a decimal comma
  "pwa.aujourdhui.crj.temperature_placeholder", // the phone's copy of the same field
]);

// Texts that start in lower case because they continue a sentence begun by another text.
const CONTINUES_A_SENTENCE = new Set([
  "reglages.profil.horaires.soir_until", // "Morgens ab 7:30 und abends bis 18:30"
  "reglages.email.description_strong", // the bold words in the middle of the description
  "reglages.email.guide_simple_strong",
  "reglages.reinit.description_strong",
  "reglages.reinit.confirm_irreversible_strong",
  "fiches.page.dont_nouvelles_one", // after the card count and ", "
  "fiches.page.dont_nouvelles_other",
  "enfants.sections.email_placeholder", // an e-mail address, written in lower case
  "reglages.email.from_email_placeholder", // an e-mail address and a server name, in lower case
  "reglages.email.smtp_host_placeholder",
  "pdf.daily.chez_am", // after the child's first name, on one line: "Zoé bei Käthe"
]);

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

function keysWritten(file: string): string[] {
  return [...readFileSync(file, "utf8").matchAll(/^\s*"([^"]+)":/gm)].map((m) => m[1]!);
}

describe("the German table", () => {
  it("holds the French keys in the French order", () => {
    expect(Object.keys(DE)).toEqual(frKeys);
  });

  it("writes each section module with its French counterpart's keys, in order", () => {
    const frDir = join(import.meta.dirname, "fr");
    const deDir = join(import.meta.dirname, "de");
    const files = readdirSync(frDir).sort();
    expect(readdirSync(deDir).sort()).toEqual(files);
    for (const file of files) {
      expect(keysWritten(join(deDir, file)), file).toEqual(keysWritten(join(frDir, file)));
    }
  });

  it("gives every key the placeholders of its French text", () => {
    for (const key of frKeys) expect(placeholders(DE[key]!), key).toEqual(placeholders(FR[key]!));
  });

  it("leaves no text empty and none in French", () => {
    for (const key of frKeys) {
      expect(DE[key]!.trim(), key).not.toBe("");
      if (!SAME_AS_FRENCH.has(key)) expect(DE[key], key).not.toBe(FR[key]);
    }
  });

  it("breaks lines only in the two e-mail bodies", () => {
    const withBreaks = frKeys.filter((key) => DE[key]!.includes("\n"));
    expect(withBreaks).toEqual(["aujourdhui.crj.email.body", "pwa.aujourdhui.crj.email.body"]);
  });

  it("starts a label or a sentence with a capital letter", () => {
    const lower = frKeys.filter((key) => /^\p{Ll}/u.test(DE[key]!) && !CONTINUES_A_SENTENCE.has(key));
    expect(lower).toEqual([]);
  });
});

describe("German plural forms", () => {
  const i18n = createI18n({ fr: { translation: FR }, de: { translation: DE } }, "de");
  const withCount = (text: string, count: number) =>
    text.replace(/\{\{count\}\}/g, String(count)).replace(/\{\{\w+\}\}/g, "");
  const bases = frKeys.filter((key) => key.endsWith("_one")).map((key) => key.slice(0, -"_one".length));

  it("has both forms of every French pair", () => {
    expect(bases.length).toBeGreaterThan(0);
    for (const base of bases) {
      expect(DE[`${base}_one`], base).toBeDefined();
      expect(DE[`${base}_other`], base).toBeDefined();
    }
  });

  it.each([
    [1, "one"],
    [0, "other"],
    [2, "other"],
    [21, "other"],
  ])("reads %i with the _%s form", (count, form) => {
    for (const base of bases) {
      expect(i18n.t(base, { count }), base).toBe(withCount(DE[`${base}_${form}`]!, count));
    }
  });

  it("puts the context of the material count before the plural suffix", () => {
    expect(i18n.t("materiel.page.count", { count: 1, context: "filtered" })).toBe("1 Gegenstand gefunden");
    expect(i18n.t("materiel.page.count", { count: 0, context: "all" })).toBe("0 Gegenstände vorhanden");
  });
});
