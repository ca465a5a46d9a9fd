import { expect, it } from "vitest";
import { allergenesDe } from "./texte";

it.each([
  ["allergique aux œufs et au lait", ["oeuf", "lait"]],
  ["Eggs and peanuts", ["arachide", "cacahuete", "oeuf"]],
  ["cow's milk protein allergy", ["lait"]],
  ["tree nuts", ["noix", "fruits a coque", "fruit a coque"]],
  ["alergia al huevo y a la leche", ["oeuf", "lait"]],
  ["intolerancia a la lactosa; frutos secos", ["noix", "fruits a coque", "fruit a coque", "lactose"]],
  ["Allergie gegen Hühnereier und Erdnüsse", ["arachide", "cacahuete", "oeuf"]],
  ["Kuhmilch, Weizen", ["ble", "farine", "lait"]],
  // Whole words only for these languages: "kein" or "Beine" are no egg, "nutmeg" no nut.
  ["keine bekannt, Beine ok", []],
  ["nutmeg is fine", []],
  ["aucune", []],
])("%s", (note, expected) => {
  expect(allergenesDe(note)).toEqual(expected);
});
