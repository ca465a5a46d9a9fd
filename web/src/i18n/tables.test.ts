import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { FR_SECTIONS, fr } from "./fr";
import { appCommon } from "./fr/s01-app-common";
import { ecrans } from "./frEcrans";
import { createI18n } from "./index";

// The shape of the real tables: sections, unique keys, plural pairs, placeholders, and every
// key that the code looks up by a literal.

const SRC = join(import.meta.dirname, "..");
const TABLES = { fr, en, es, de } as Record<string, Record<string, string>>;
const frKeys = Object.keys(fr);

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

describe("the French table", () => {
  it("is its sections laid end to end, each key in its section's namespaces", () => {
    expect(FR_SECTIONS).toHaveLength(14);
    expect(frKeys).toEqual(FR_SECTIONS.flatMap((section) => Object.keys(section.textes)));
    for (const section of FR_SECTIONS) {
      for (const key of Object.keys(section.textes)) {
        expect(section.espaces.some((espace) => key.startsWith(espace)), key).toBe(true);
      }
    }
  });

  it("writes every key once across its section files", () => {
    const seen = new Map<string, string>();
    const dir = join(SRC, "i18n", "fr");
    for (const file of readdirSync(dir)) {
      for (const [, key] of readFileSync(join(dir, file), "utf8").matchAll(/^\s*"([^"]+)":/gm)) {
        expect(seen.get(key!), `${key} in ${file}`).toBeUndefined();
        seen.set(key!, file);
      }
    }
    expect([...seen.keys()].sort()).toEqual([...frKeys].sort());
  });

  it("pairs every plural form, whatever the language", () => {
    // The one key that ends like a plural form but is looked up by its full name.
    const notPlural = new Set(["reglages.sync.take_other"]);
    for (const key of frKeys) {
      if (key.endsWith("_one")) expect(frKeys, key).toContain(key.replace(/_one$/, "_other"));
      if (key.endsWith("_other") && !notPlural.has(key)) expect(frKeys, key).toContain(key.replace(/_other$/, "_one"));
    }
  });

  it("writes placeholders only as {{name}}", () => {
    for (const [language, table] of Object.entries(TABLES)) {
      for (const [key, text] of Object.entries(table)) {
        const rest = text.replace(/\{\{\w+\}\}/g, "");
        expect(/[{}]/.test(rest), `${language} ${key}: ${text}`).toBe(false);
      }
    }
  });

  it("keeps line breaks for the two e-mail bodies", () => {
    const withBreaks = frKeys.filter((key) => fr[key as keyof typeof fr].includes("\n"));
    expect(withBreaks).toEqual(["aujourdhui.crj.email.body", "pwa.aujourdhui.crj.email.body"]);
  });

  it("keeps a non-breaking space before ? ! : ; and inside « », so no mark starts a line", () => {
    // A clock time ("07:30") is no punctuation.
    const fautes = Object.entries(fr).filter(([, text]) => /[^\u00a0][;:!?»]|«(?!\u00a0)/.test(text.replace(/\d:\d/g, "")));
    expect(fautes).toEqual([]);
  });

  it("is the start's texts and the screens' texts, the phone's apart, each key in one of them", () => {
    // The main script's (I18N_RESOURCES, to which the screens' texts are then added).
    const start = Object.keys(appCommon);
    const screens = Object.keys(ecrans);
    expect(start.filter((key) => screens.includes(key))).toEqual([]);
    expect(start).toContain("common.loading");
    expect(start.some((key) => key.startsWith("common.boot-error."))).toBe(true);
    expect([...start, ...screens].sort()).toEqual(frKeys.filter((key) => !key.startsWith("pwa.")).sort());
  });

  it("prints its count per section", () => {
    const counts = FR_SECTIONS.map((section, i) => `${i + 1}: ${Object.keys(section.textes).length}`);
    console.info(`[i18n] ${frKeys.length} keys — ${counts.join(", ")}`);
    for (const section of FR_SECTIONS) expect(Object.keys(section.textes).length).toBeGreaterThan(0);
  });
});

it("holds every key that the code looks up by a literal", () => {
  const lookup = /\b(?:t|translateKey)\(\s*(["'])([^"'`$]+)\1/g;
  const found: string[] = [];
  const missing: string[] = [];
  for (const file of sourceFiles(SRC)) {
    if (file.startsWith(join(SRC, "i18n"))) continue;
    for (const [, , key] of readFileSync(file, "utf8").matchAll(lookup)) {
      found.push(key!);
      // A plural lookup names the base of its "_one"/"_other" keys (and of their contexts).
      if (!frKeys.some((k) => k === key || k.startsWith(`${key}_`))) missing.push(`${key} (${file.slice(SRC.length)})`);
    }
  }
  expect(found.length).toBeGreaterThan(0);
  expect(missing).toEqual([]);
});

describe("counts read in the singular and the plural", () => {
  // Counts shown on the main screens: one child or several, never "Kind(er)".
  const COUNTS = [
    "aujourdhui.header.enfants_prevus",
    "aujourdhui.demain.enfants",
    "enfants.liste.n_enfants",
    "aujourdhui.crj.inclure_activites.avec_n",
    "reglages.sync.pending_count",
    "reglages.sync.conflicts_title",
    "aide.search.results-count",
    "materiel.form.categories.count",
    "reglages.themes.confirm_delete_with_objects",
    "pwa.aujourdhui.enfants_prevus",
    "pwa.reglages.sync.pending_count",
    "pwa.reglages.sync.conflicts_title",
    "pwa.aujourdhui.crj.inclure_activites.avec_n",
    "calendrier.question.dans_n_jours",
    "wizard.enfants.ageMonths",
  ];
  it.each(Object.keys(TABLES))("in %s", (language) => {
    const i18n = createI18n({ [language]: { translation: TABLES[language]! } }, language);
    for (const key of COUNTS) {
      for (const count of [1, 3]) {
        const text = i18n.t(key, { count, date: "17/12" });
        expect(text, key).toContain(String(count));
        expect(text, key).not.toMatch(/\((s|e|es|en|er|n)\)/);
      }
    }
  });

  it("in no text of any table, on the phone's screens or the desktop's", () => {
    const crochets = Object.entries(TABLES).flatMap(([language, table]) =>
      Object.entries(table)
        .filter(([, text]) => /\p{L}\((s|e|es|en|er|n|ren)\)/u.test(text))
        .map(([key]) => `${language} ${key}`),
    );
    expect(crochets).toEqual([]);
  });
});
