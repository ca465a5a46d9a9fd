// Allergy notes written in English, Spanish or German: each word, found as a whole word (with
// its plural), stands for the French allergen words that the activities' texts are searched for.
// Without it an English note saying "eggs" would find nothing and offer egg activities.

const SYNONYMES: readonly (readonly [string, readonly string[]])[] = [
  // English
  ["peanuts?", ["arachide", "cacahuete"]],
  ["hazelnuts?", ["noisette"]],
  ["walnuts?", ["noix"]],
  ["(?:tree )?nuts?", ["noix", "fruits a coque", "fruit a coque"]],
  ["almonds?", ["amande"]],
  ["wheat", ["ble", "farine"]],
  ["flour", ["farine"]],
  ["eggs?", ["oeuf"]],
  ["milk", ["lait"]],
  ["dairy", ["lait", "lactose"]],
  ["soya?", ["soja"]],
  ["sesame", ["sesame"]],
  ["fish", ["poisson"]],
  ["shellfish|crustaceans?|shrimps?|prawns?", ["crustace"]],
  ["mustard", ["moutarde"]],
  // Spanish
  ["cacahuetes?|mani(?:es)?", ["arachide", "cacahuete"]],
  ["avellanas?", ["noisette"]],
  ["nuez|nueces|frutos secos|frutos de cascara", ["noix", "fruits a coque", "fruit a coque"]],
  ["almendras?", ["amande"]],
  ["trigo", ["ble", "farine"]],
  ["harinas?", ["farine"]],
  ["huevos?", ["oeuf"]],
  ["leche|lacteos?", ["lait"]],
  ["lactosa", ["lactose"]],
  ["sesamo", ["sesame"]],
  ["pescados?", ["poisson"]],
  ["mariscos?|crustaceos?", ["crustace"]],
  ["mostaza", ["moutarde"]],
  // German (ß and umlauts are folded: "Nüsse" reads "nusse")
  ["erdnuss(?:e|en)?", ["arachide", "cacahuete"]],
  ["haselnuss(?:e|en)?", ["noisette"]],
  ["walnuss(?:e|en)?", ["noix"]],
  ["nuss(?:e|en)?|schalenfruchte?n?", ["noix", "fruits a coque", "fruit a coque"]],
  ["mandeln?", ["amande"]],
  ["weizen", ["ble", "farine"]],
  ["mehl", ["farine"]],
  ["eier?n?|huhnerei(?:er)?", ["oeuf"]],
  ["milch(?:produkte)?|kuhmilch", ["lait"]],
  ["laktose", ["lactose"]],
  ["sesam", ["sesame"]],
  ["fisch(?:e)?", ["poisson"]],
  ["krebstiere?n?|krustentiere?n?|meeresfruchte?n?", ["crustace"]],
  ["senf", ["moutarde"]],
];

const MOTIFS = SYNONYMES.map(([motif, mots]) => [new RegExp(`(?<![a-z])(?:${motif})(?![a-z])`), mots] as const);

/** The French allergen words that a folded note names in English, Spanish or German. */
export function allergenesTraduits(notePliee: string): Set<string> {
  const trouves = new Set<string>();
  for (const [motif, mots] of MOTIFS) {
    if (motif.test(notePliee)) mots.forEach((m) => trouves.add(m));
  }
  return trouves;
}
