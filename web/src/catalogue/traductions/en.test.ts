import { describe, expect, it } from "vitest";
import * as base from "./en";
import * as livret from "./en-livret";
import * as saison from "./en-saison";
import { titresTraduits, verifierTraductions } from "./verifications";

// Common French words that are not English words too ("pour" is) and that no French name kept in
// the English texts holds ("galette des rois" does hold "des").
const MOTS_FRANCAIS = ["et", "avec", "les", "le", "une", "du", "au", "aux", "est", "qui", "dans", "sur", "sans", "puis", "chaque", "enfants?"];
const MOT_FRANCAIS = new RegExp(`(?<![\\p{L}'])(?:${MOTS_FRANCAIS.join("|")})(?![\\p{L}'])`, "iu");

const LISTES = verifierTraductions("en", { base, saison, livret }, {
  sansFrancais: (texte, message) => expect(texte, message).not.toMatch(MOT_FRANCAIS),
});

describe("the English overlay as a whole", () => {
  it("names every activity differently, as the French titles do", () => {
    const titres = titresTraduits(LISTES).map((t) => t.toLowerCase());
    expect(new Set(titres).size).toBe(titres.length);
  });

  it("gives the cushion course its English title and materials", () => {
    expect(base.ACT001.titre).toBe("Cushion obstacle course");
    expect(base.ACT001.materiel_texte).toBe("5 to 8 cushions of various sizes, floor mat");
  });
});
