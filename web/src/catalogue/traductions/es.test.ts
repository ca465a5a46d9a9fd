import { describe, expect, it } from "vitest";
import CATALOGUE_ACTIVITES from "../data/catalogue-activites.json";
import CATALOGUE_NOUVEAUTES from "../data/catalogue-nouveautes.json";
import CATALOGUE_SAISON from "../data/catalogue-saison.json";
import { OVERLAY_MODULES } from "../overlayModules";
import { splitDeroule, splitVariations } from "../textes";
import * as base from "./es";
import * as livret from "./es-livret";
import * as saison from "./es-saison";
import type { TraductionActivite } from "./types";

type Fiche = TraductionActivite & { id: string };

const CHAMPS = ["titre", "materiel_texte", "deroule", "benefices", "variations", "conseils_securite"] as const;

// Each Spanish module with its French list, the separator of its variations and the one it must not use.
const MODULES = [
  { nom: "es", module: base, francais: CATALOGUE_ACTIVITES as Fiche[], separateur: ",", interdit: ";" },
  { nom: "es-saison", module: saison, francais: CATALOGUE_SAISON as Fiche[], separateur: ";", interdit: "," },
  { nom: "es-livret", module: livret, francais: CATALOGUE_NOUVEAUTES as Fiche[], separateur: ",", interdit: ";" },
];

// French words that are not Spanish words ("le", "les", "une" are, so they are not listed), and French
// nursery words that have a Spanish name. The French tradition named on purpose is taken out first.
const MOTS_FRANCAIS = [
  "et", "avec", "pour", "dans", "sur", "aux", "au", "des", "du", "sans", "puis", "chaque", "enfant", "enfants",
  "qui", "leur", "très", "il", "elle", "pas", "ou", "doudou", "doudous", "gommettes", "gouache", "goûter", "crêpes",
];
const MOT_FRANCAIS = new RegExp(`(?<![\\p{L}'])(?:${MOTS_FRANCAIS.join("|")})(?![\\p{L}'])`, "iu");
const NOMS_GARDES = /galette des rois/giu;

const compter = (texte: string, signe: string) => texte.split(signe).length - 1;

describe.each(MODULES)("$nom", ({ nom, module, francais, separateur, interdit }) => {
  const traductions = module.default;
  const paires = francais.map((fr) => [fr, traductions[fr.id]!] as const);

  it("holds exactly the ids of the French list, each also exported under its id", () => {
    expect(Object.keys(traductions).sort()).toEqual(francais.map((fr) => fr.id).sort());
    const nommes = Object.entries(module).filter(([nomExport]) => nomExport !== "default");
    expect(nommes.map(([id]) => id).sort()).toEqual(Object.keys(traductions).sort());
    for (const [id, record] of nommes) expect(record, id).toBe(traductions[id]);
  });

  it("is found by the overlay loader under its own name", async () => {
    const load = OVERLAY_MODULES[`./traductions/${nom}.ts`];
    expect(load).toBeDefined();
    expect((await load!()).default).toBe(traductions);
  });

  it("gives six texts, empty exactly where the French one is, and never the French text itself", () => {
    for (const [fr, es] of paires) {
      expect(Object.keys(es).sort(), fr.id).toEqual([...CHAMPS].sort());
      for (const champ of CHAMPS) {
        expect(typeof es[champ], `${fr.id} ${champ}`).toBe("string");
        expect(es[champ], `${fr.id} ${champ}`).toBe(es[champ].trim());
        expect(es[champ] === "", `${fr.id} ${champ}`).toBe(fr[champ].trim() === "");
        if (fr[champ] !== "") expect(es[champ], `${fr.id} ${champ}`).not.toBe(fr[champ]);
      }
    }
  });

  it("keeps the French steps: one numbered line per step, as many as in French", () => {
    for (const [fr, es] of paires) {
      const lignes = es.deroule.split("\n");
      expect(lignes.length, fr.id).toBe(fr.deroule.split("\n").length);
      lignes.forEach((ligne, i) => expect(ligne, fr.id).toMatch(new RegExp(`^${i + 1}\\. \\S.*\\S$`)));
      expect(splitDeroule(es.deroule), fr.id).toHaveLength(lignes.length);
    }
  });

  it(`separates the variations with "${separateur}" only, as many as in French`, () => {
    for (const [fr, es] of paires) {
      const variations = es.variations.split(separateur).map((v) => v.trim());
      for (const variation of variations) {
        expect(variation, fr.id).not.toContain(interdit);
        expect(variation, fr.id).toMatch(/^\p{Lu}.*\S$/u);
      }
      // The display splits on both separators: it must find the same items.
      expect(splitVariations(es.variations), fr.id).toEqual(variations);
      expect(variations.length, fr.id).toBe(splitVariations(fr.variations).length);
    }
  });

  it("keeps unique titles", () => {
    const titres = paires.map(([, es]) => es.titre);
    expect(new Set(titres).size).toBe(titres.length);
  });

  it("leaves no French word or French spacing behind", () => {
    for (const [fr, es] of paires) {
      for (const champ of CHAMPS) {
        const texte = es[champ];
        expect(texte.replace(NOMS_GARDES, ""), `${fr.id} ${champ}`).not.toMatch(MOT_FRANCAIS);
        // Spanish sets no blank before these signs and no blank inside its quotes.
        expect(texte, `${fr.id} ${champ}`).not.toMatch(/[\s\u00a0\u202f][;:!?»]|«\s/);
      }
    }
  });

  it("opens every question and exclamation and closes every quote", () => {
    for (const [fr, es] of paires) {
      for (const champ of CHAMPS) {
        const texte = es[champ];
        expect(compter(texte, "¿"), `${fr.id} ${champ}`).toBe(compter(texte, "?"));
        expect(compter(texte, "¡"), `${fr.id} ${champ}`).toBe(compter(texte, "!"));
        expect(compter(texte, "«"), `${fr.id} ${champ}`).toBe(compter(texte, "»"));
      }
    }
  });
});

// The three modules make one Spanish catalogue: no two activities may share a title there.
it("keeps titles unique across the whole Spanish catalogue", () => {
  const titres = MODULES.flatMap(({ module }) => Object.values(module.default).map((es) => es.titre));
  expect(new Set(titres).size).toBe(titres.length);
});
