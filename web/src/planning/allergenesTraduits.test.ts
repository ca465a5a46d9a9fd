import { expect, it } from "vitest";
import { allergenesDe } from "./texte";

const ARACHIDE = ["arachide", "cacahuete"];
const NOIX = ["noix", "fruits a coque", "fruit a coque"];

// Real notes as parents and childminders write them, with the French allergen words they name
// (in the list's order).
it.each([
  // French: the words of the list, found as they stand
  ["allergique aux œufs et au lait", ["oeuf", "lait"]],
  ["Intolérance au lactose", ["lactose"]],
  ["fruits à coque", ["fruits a coque"]],
  // English
  ["Eggs and peanuts", [...ARACHIDE, "oeuf"]],
  ["egg allergy", ["oeuf"]],
  ["allergic to tree nuts", NOIX],
  ["Allergic to peanuts and sesame", [...ARACHIDE, "sesame"]],
  ["cow's milk protein allergy", ["lait"]],
  ["lactose intolerant", ["lactose"]],
  ["wheat flour, fish", ["ble", "farine", "poisson"]],
  ["shellfish; mustard", ["crustace", "moutarde"]],
  // Spanish
  ["alergia al huevo y a la leche", ["oeuf", "lait"]],
  ["alergia a los frutos secos", NOIX],
  ["Alérgico a los cacahuetes", ARACHIDE],
  ["intolerancia a la lactosa; frutos secos", [...NOIX, "lactose"]],
  ["harina de trigo, pescado, marisco", ["ble", "farine", "poisson", "crustace"]],
  ["huevos", ["oeuf"]],
  // German, single words, plurals and compounds, hyphenated or not
  ["Ei", ["oeuf"]],
  ["Eier", ["oeuf"]],
  ["Eiallergie", ["oeuf"]],
  ["Ei-Allergie", ["oeuf"]],
  ["Hühnereiweiß", ["oeuf"]],
  ["Nussallergie", NOIX],
  ["Nüsse, Haselnüsse", ["noisette", ...NOIX]],
  ["Erdnussallergie", ARACHIDE],
  ["Erdnüsse", ARACHIDE],
  ["Laktoseintoleranz", ["lactose"]],
  ["Weizenmehl", ["ble", "farine"]],
  ["Fischallergie", ["poisson"]],
  ["Milcheiweißallergie", ["lait"]],
  ["Kuhmilchallergie", ["lait"]],
  ["Allergie gegen Hühnereier und Erdnüsse", [...ARACHIDE, "oeuf"]],
  ["Kuhmilch, Weizen", ["ble", "farine", "lait"]],
  ["allergisch auf Senf und Sesam", ["sesame", "moutarde"]],
  // Words that merely contain an allergen's letters name nothing
  ["keine bekannt, Beine ok", []],
  ["ein Kind, kein Befund, keine Allergie", []],
  ["isst gern Reis und Brei, spielt mit dem Eimer", []],
  ["Eis im Sommer", []],
  ["nutmeg is fine", []],
  ["aucune", []],
  ["none known", []],
])("%s", (note, expected) => {
  expect(allergenesDe(note)).toEqual(expected);
});
