// Allergy notes written in English, Spanish or German stand for the French allergen words that
// the activities' texts are searched for. Without them an English note saying "eggs" would find
// nothing and offer egg activities. English and Spanish words are found as whole words (with
// their plurals); German joins words, so a German word counts when it splits wholly into known
// parts ("Erdnussallergie" is "erdnuss" + "allergie"), which keeps "kein", "Reis" or "Eimer" out.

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
];

const MOTIFS = SYNONYMES.map(([motif, mots]) => [new RegExp(`(?<![a-z])(?:${motif})(?![a-z])`), mots] as const);

const ARACHIDE = ["arachide", "cacahuete"];
const FRUITS_A_COQUE = ["noix", "fruits a coque", "fruit a coque"];
const OEUF = ["oeuf"];
const LAIT = ["lait"];

// German parts, umlauts folded both ways ("Nüsse" reads "nusse", typed "Nuesse" too), ß as "ss".
const PARTIES_ALLERGENES: readonly (readonly [readonly string[], readonly string[]])[] = [
  [["erdnuss", "erdnusse", "erdnussen", "erdnuesse"], ARACHIDE],
  [["haselnuss", "haselnusse", "haselnuesse"], ["noisette"]],
  [["walnuss", "walnusse", "walnuesse"], ["noix"]],
  [["nuss", "nusse", "nussen", "nuesse", "schalenfrucht", "schalenfruchte", "schalenfruechte"], FRUITS_A_COQUE],
  [["mandel", "mandeln"], ["amande"]],
  [["weizen", "dinkel"], ["ble", "farine"]],
  [["mehl"], ["farine"]],
  [["gluten"], ["gluten"]],
  [["ei", "eier", "eiern", "huhnerei", "huhnereier", "huehnerei", "huehnereier", "eiweiss"], OEUF],
  [["milch", "kuhmilch", "milcheiweiss", "milchprotein"], LAIT],
  [["laktose"], ["lactose"]],
  [["soja"], ["soja"]],
  [["sesam"], ["sesame"]],
  [["fisch", "fische"], ["poisson"]],
  [["krebstier", "krebstiere", "krustentier", "krustentiere", "meeresfrucht", "meeresfruchte", "meeresfruechte"], ["crustace"]],
  [["senf"], ["moutarde"]],
];

// Parts that name no allergen but join one: "…allergie", "…intoleranz", "…produkte".
const PARTIES_NEUTRES = [
  "allergie",
  "allergien",
  "allergisch",
  "allergiker",
  "intoleranz",
  "unvertraglichkeit",
  "unvertraglich",
  "unvertraeglichkeit",
  "produkt",
  "produkte",
  "protein",
  "proteine",
  "kuh",
  "huhner",
  "huehner",
  "frei",
  "haltig",
  "vollkorn",
  "pulver",
  "spuren",
];

const PARTIES = new Map<string, readonly string[]>([
  ...PARTIES_NEUTRES.map((partie) => [partie, []] as const),
  ...PARTIES_ALLERGENES.flatMap(([parties, mots]) => parties.map((partie) => [partie, mots] as const)),
]);
const PARTIE_LA_PLUS_LONGUE = Math.max(...[...PARTIES.keys()].map((partie) => partie.length));

/**
 * The allergen words of a German word that splits wholly into known parts, the fewest parts
 * winning ("milcheiweiss" is milk protein, not milk and egg); null when it does not split.
 */
function partiesAllemandes(mot: string): readonly string[] | null {
  // meilleur[i]: the fewest parts that cover mot[0..i), with the allergen words they name.
  const meilleur: ({ parties: number; mots: readonly string[] } | null)[] = [{ parties: 0, mots: [] }];
  for (let fin = 1; fin <= mot.length; fin += 1) {
    meilleur[fin] = null;
    for (let debut = Math.max(0, fin - PARTIE_LA_PLUS_LONGUE); debut < fin; debut += 1) {
      const avant = meilleur[debut];
      const mots = avant ? PARTIES.get(mot.slice(debut, fin)) : undefined;
      if (!avant || !mots) continue;
      const courant = meilleur[fin];
      if (!courant || avant.parties + 1 < courant.parties) meilleur[fin] = { parties: avant.parties + 1, mots: [...avant.mots, ...mots] };
    }
  }
  return meilleur[mot.length]?.mots ?? null;
}

/** The French allergen words that a folded note names in English, Spanish or German. */
export function allergenesTraduits(notePliee: string): Set<string> {
  const trouves = new Set<string>();
  for (const [motif, mots] of MOTIFS) {
    if (motif.test(notePliee)) mots.forEach((m) => trouves.add(m));
  }
  for (const mot of notePliee.replace(/ß/g, "ss").split(/[^a-z]+/)) {
    if (mot.length >= 2) partiesAllemandes(mot)?.forEach((m) => trouves.add(m));
  }
  return trouves;
}
