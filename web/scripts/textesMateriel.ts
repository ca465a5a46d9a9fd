import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import ts from "typescript";
import type { Plugin } from "vite";

// The catalogue's material texts in English, Spanish and German, taken from the nine translation
// modules when the page is built. The planner matches materials against them from the first
// screen on; the modules themselves, ten times their size, load only when a screen shows the
// catalogue in one of those languages.

export const TEXTES_MATERIEL_MODULE = "virtual:textes-materiel-traduits";

const LANGUES = ["en", "es", "de"] as const;
const PARTIES = ["", "-saison", "-livret"] as const;
const DOSSIER = fileURLToPath(new URL("../src/catalogue/traductions/", import.meta.url));

type Records = Record<string, { materiel_texte?: unknown }>;

function exporteParDefaut(fichier: string): Records {
  const { outputText } = ts.transpileModule(readFileSync(fichier, "utf8"), {
    compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022 },
  });
  const exports: { default?: Records } = {};
  new Function("exports", outputText)(exports);
  if (!exports.default) throw new Error(`${fichier}: no default export`);
  return exports.default;
}

export function textesMaterielTraduits(): Plugin {
  const resolu = `\0${TEXTES_MATERIEL_MODULE}`;
  return {
    name: "grelune-textes-materiel-traduits",
    resolveId: (id) => (id === TEXTES_MATERIEL_MODULE ? resolu : undefined),
    load(id) {
      if (id !== resolu) return undefined;
      const parId: Record<string, Partial<Record<(typeof LANGUES)[number], string>>> = {};
      for (const langue of LANGUES) {
        // A language's parts lie in their order: a later record of an id replaces an earlier one.
        const records = new Map<string, { materiel_texte?: unknown }>();
        for (const partie of PARTIES) {
          const fichier = `${DOSSIER}${langue}${partie}.ts`;
          this.addWatchFile(fichier);
          for (const [activite, record] of Object.entries(exporteParDefaut(fichier))) records.set(activite, record);
        }
        for (const [activite, { materiel_texte: texte }] of records) {
          if (typeof texte === "string" && texte.trim() !== "") (parId[activite] ??= {})[langue] = texte;
        }
      }
      return `export default ${JSON.stringify(parId)};`;
    },
  };
}
