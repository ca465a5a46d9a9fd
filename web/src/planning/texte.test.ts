import { describe, expect, it } from "vitest";
import {
  ALLERGENES,
  allergenesDe,
  foldText,
  isAucunMateriel,
  MATERIEL_STOP_WORDS,
  singularize,
  tokenizeMateriel,
} from "./texte";

describe("foldText", () => {
  it.each([
    ["Éveil à la Forêt", "eveil a la foret"],
    ["Œufs de Pâques", "oeufs de paques"],
    ["cœur, nœud", "coeur, noeud"],
    ["Ænéide et ex æquo", "aeneide et ex aequo"],
    ["Niño, Größe, Maïs", "nino, grosse, mais"],
    ["déjà ÇA", "deja ca"],
  ])("%s → %s", (text, folded) => {
    expect(foldText(text)).toBe(folded);
  });
});

describe("word lists", () => {
  it("are written folded, as they are compared", () => {
    for (const word of [...ALLERGENES, ...MATERIEL_STOP_WORDS]) expect(foldText(word)).toBe(word);
  });
});

describe("allergenesDe", () => {
  it.each<[string | null | undefined, string[]]>([
    [undefined, []],
    ["", []],
    ["aucune", []],
    ["Œufs", ["oeuf"]],
    ["fruits à coque", ["fruits a coque"]],
    ["fruit à coque", ["fruit a coque"]],
    // List order, whatever the note's order; blé also hides in other words.
    ["Lait, blé et NOIX de cajou", ["noix", "ble", "lait"]],
    ["sésame ; crustacés ; moutarde", ["sesame", "crustace", "moutarde"]],
    ["intolérance au lactose", ["lactose"]],
  ])("%s → %j", (note, words) => {
    expect(allergenesDe(note)).toEqual(words);
  });
});

describe("singularize", () => {
  it.each([
    ["pinceaux", "pinceau"],
    ["coussins", "coussin"],
    ["bois", "bois"],
    ["verres", "verre"],
    ["noix", "noix"],
    ["gros", "gros"],
    ["balle", "balle"],
    ["jeux", "jeux"],
    ["tapis", "tapi"],
  ])("%s → %s", (token, singular) => {
    expect(singularize(token)).toBe(singular);
  });
});

describe("tokenizeMateriel", () => {
  it.each<[string | null | undefined, string[]]>([
    [undefined, []],
    ["", []],
    ["Peinture, pinceaux, grand papier", ["peinture", "pinceaux", "grand", "papier"]],
    ["5 à 8 coussins de tailles variées, tapis de sol", ["coussins", "tailles", "variees", "tapis"]],
    ["Bouteille en plastique", ["bouteille"]],
    // What a thing is made of is no material to find.
    ["pot en verre, cuillère en bois", ["cuillere"]],
    ["boîte", ["boite"]],
    ["sac", []],
    // Ligatures fold before splitting; the plural duplicates its singular, the first stays.
    ["Œufs en chocolat, œuf", ["oeufs"]],
    ["pinceau; pinceaux; PINCEAUX", ["pinceau"]],
    ["ballons-sauteurs/cerceaux", ["ballons", "sauteurs", "cerceaux"]],
    ["2 bassines (grande taille)", ["bassines", "grande", "taille"]],
  ])("%s → %j", (text, tokens) => {
    expect(tokenizeMateriel(text)).toEqual(tokens);
  });
});

describe("isAucunMateriel", () => {
  it.each<[string | null | undefined, boolean]>([
    ["Aucun", true],
    ["aucune pâte", true],
    ["  Aucun matériel nécessaire", true],
    ["aucunement", false],
    ["None", true],
    ["nothing needed", true],
    ["No equipment", true],
    ["No material required", true],
    ["no toys", false],
    ["nonetheless a ball", false],
    ["Ningún material", true],
    ["Ninguna", true],
    ["ninguno", true],
    ["Nada.", true],
    ["nadador", false],
    ["Keine", true],
    ["kein Material", true],
    ["Keines", true],
    ["keinen Gegenstand", true],
    ["Nichts", true],
    ["Kegel", false],
    ["Peinture, aucun pinceau", false],
    ["", false],
    [undefined, false],
  ])("%s → %s", (text, nothing) => {
    expect(isAucunMateriel(text)).toBe(nothing);
  });
});
