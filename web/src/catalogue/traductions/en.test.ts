import { describe, expect, it } from "vitest";
import CATALOGUE_ACTIVITES from "../data/catalogue-activites.json";
import CATALOGUE_NOUVEAUTES from "../data/catalogue-nouveautes.json";
import CATALOGUE_SAISON from "../data/catalogue-saison.json";
import { OVERLAY_MODULES } from "../overlayModules";
import { splitVariations } from "../textes";
import * as base from "./en";
import * as livret from "./en-livret";
import * as saison from "./en-saison";
import type { TraductionActivite } from "./types";

type Fiche = TraductionActivite & { id: string };

const CHAMPS = ["titre", "materiel_texte", "deroule", "benefices", "variations", "conseils_securite"] as const;

// Each English module with its French list, the separator of its variations and the one it must not use.
const MODULES = [
  { nom: "en", module: base, francais: CATALOGUE_ACTIVITES as Fiche[], separateur: ",", interdit: ";" },
  { nom: "en-saison", module: saison, francais: CATALOGUE_SAISON as Fiche[], separateur: ";", interdit: "," },
  { nom: "en-livret", module: livret, francais: CATALOGUE_NOUVEAUTES as Fiche[], separateur: ",", interdit: ";" },
];

// Common French words that are not English words too ("pour" is) and that no French name kept in
// the English texts holds ("galette des rois" does hold "des").
const MOTS_FRANCAIS = ["et", "avec", "les", "le", "une", "du", "au", "aux", "est", "qui", "dans", "sur", "sans", "puis", "chaque", "enfants?"];
const MOT_FRANCAIS = new RegExp(`(?<![\\p{L}'])(?:${MOTS_FRANCAIS.join("|")})(?![\\p{L}'])`, "iu");

describe.each(MODULES)("$nom", ({ nom, module, francais, separateur, interdit }) => {
  const traductions = module.default;
  const paires = francais.map((fr) => [fr, traductions[fr.id]] as const);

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
    for (const [fr, en] of paires) {
      expect(Object.keys(en!).sort(), fr.id).toEqual([...CHAMPS].sort());
      for (const champ of CHAMPS) {
        expect(typeof en![champ], `${fr.id} ${champ}`).toBe("string");
        expect(en![champ].trim() === "", `${fr.id} ${champ}`).toBe(fr[champ].trim() === "");
        if (fr[champ] !== "") expect(en![champ], `${fr.id} ${champ}`).not.toBe(fr[champ]);
      }
    }
  });

  it("keeps the French steps: one numbered line per step, as many as in French", () => {
    for (const [fr, en] of paires) {
      const lignes = en!.deroule.split("\n");
      expect(lignes.length, fr.id).toBe(fr.deroule.split("\n").length);
      lignes.forEach((ligne, i) => expect(ligne, fr.id).toMatch(new RegExp(`^${i + 1}\\. \\S.*\\S$`)));
    }
  });

  it(`separates the variations with "${separateur}" only, as many as in French`, () => {
    for (const [fr, en] of paires) {
      const variations = en!.variations.split(separateur).map((v) => v.trim());
      for (const variation of variations) {
        expect(variation, fr.id).not.toContain(interdit);
        expect(variation, fr.id).toMatch(/^\p{Lu}.*\S$/u);
      }
      // The display splits on both separators: it must find the same items.
      expect(splitVariations(en!.variations), fr.id).toEqual(variations);
      expect(variations.length, fr.id).toBe(splitVariations(fr.variations).length);
    }
  });

  it("leaves no common French word behind", () => {
    for (const [fr, en] of paires)
      for (const champ of CHAMPS) expect(en![champ], `${fr.id} ${champ}`).not.toMatch(MOT_FRANCAIS);
  });
});

describe("the English overlay as a whole", () => {
  it("names every activity differently, as the French titles do", () => {
    const titres = MODULES.flatMap(({ module }) => Object.values(module.default).map((t) => t.titre.toLowerCase()));
    expect(new Set(titres).size).toBe(titres.length);
  });

  it("gives the cushion course its English title and materials", () => {
    expect(base.ACT001.titre).toBe("Cushion obstacle course");
    expect(base.ACT001.materiel_texte).toBe("5 to 8 cushions of various sizes, floor mat");
  });
});
