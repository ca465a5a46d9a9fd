import { expect, it } from "vitest";
import * as base from "./es";
import * as livret from "./es-livret";
import * as saison from "./es-saison";
import { chaqueTexte, titresTraduits, verifierTraductions } from "./verifications";

// French words that are not Spanish words ("le", "les", "une" are, so they are not listed), and French
// nursery words that have a Spanish name. The French tradition named on purpose is taken out first.
const MOTS_FRANCAIS = [
  "et", "avec", "pour", "dans", "sur", "aux", "au", "des", "du", "sans", "puis", "chaque", "enfant", "enfants",
  "qui", "leur", "très", "il", "elle", "pas", "ou", "doudou", "doudous", "gommettes", "gouache", "goûter", "crêpes",
];
const MOT_FRANCAIS = new RegExp(`(?<![\\p{L}'])(?:${MOTS_FRANCAIS.join("|")})(?![\\p{L}'])`, "iu");
const NOMS_GARDES = /galette des rois/giu;

const compter = (texte: string, signe: string) => texte.split(signe).length - 1;

const LISTES = verifierTraductions("es", { base, saison, livret }, {
  sansFrancais: (texte, message) => {
    expect(texte.replace(NOMS_GARDES, ""), message).not.toMatch(MOT_FRANCAIS);
    // Spanish sets no blank before these signs and no blank inside its quotes.
    expect(texte, message).not.toMatch(/[\s\u00a0\u202f][;:!?»]|«\s/);
  },
  enPlus: ({ paires }) => {
    it("keeps unique titles", () => {
      const titres = paires.map(([, es]) => es.titre);
      expect(new Set(titres).size).toBe(titres.length);
    });

    it("opens every question and exclamation and closes every quote", () => {
      chaqueTexte(paires, (texte, message) => {
        expect(compter(texte, "¿"), message).toBe(compter(texte, "?"));
        expect(compter(texte, "¡"), message).toBe(compter(texte, "!"));
        expect(compter(texte, "«"), message).toBe(compter(texte, "»"));
      });
    });
  },
});

// The three modules make one Spanish catalogue: no two activities may share a title there.
it("keeps titles unique across the whole Spanish catalogue", () => {
  const titres = titresTraduits(LISTES);
  expect(new Set(titres).size).toBe(titres.length);
});
