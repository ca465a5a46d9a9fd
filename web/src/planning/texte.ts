import { allergenesTraduits } from "./allergenesTraduits";

// Word tools shared by the planning filters and the catalogue's material check. Every list
// is written folded (no accents, lower case) because it is compared with folded text.

export const ALLERGENES: readonly string[] = [
  "arachide",
  "cacahuete",
  "noisette",
  "noix",
  "amande",
  "fruits a coque",
  "fruit a coque",
  "gluten",
  "ble",
  "farine",
  "oeuf",
  "lait",
  "lactose",
  "soja",
  "sesame",
  "poisson",
  "crustace",
  "moutarde",
];

export const MATERIEL_STOP_WORDS: ReadonlySet<string> = new Set([
  "garni",
  "garnie",
  "garnis",
  "garnies",
  "piece",
  "pieces",
  "tailles",
  "varies",
  "variees",
  "petit",
  "petits",
  "grand",
  "grands",
  "type",
  "types",
  "sorte",
  "sortes",
  "pour",
  "avec",
  "sans",
  "selon",
  "etc",
]);

/** Openings that say, in one of the four languages, that nothing is needed. */
export const AUCUN_MATERIEL_OUVERTURES: readonly string[] = [
  "aucun",
  "aucune",
  "none",
  "nothing",
  "no equipment",
  "no material",
  "ningun",
  "ninguna",
  "ninguno",
  "nada",
  "kein",
  "keine",
  "keines",
  "keinen",
  "nichts",
];

// An opening counts only as a whole word: "aucune pâte" needs nothing, "aucunement" does not say so.
const AUCUN_MATERIEL = new RegExp(`^(?:${AUCUN_MATERIEL_OUVERTURES.join("|")})(?![\\p{L}\\p{N}])`, "u");

const MARQUES_COMBINANTES = /[\u0300-\u036f]/g;
const SEPARATEURS = /[^a-z0-9]+/;

export function foldText(text: string): string {
  return text
    .normalize("NFD")
    .replace(MARQUES_COMBINANTES, "")
    .replace(/[œŒ]/g, "oe")
    .replace(/[æÆ]/g, "ae")
    .toLowerCase()
    // German sharp s has no accent to drop: written out, "Gießkanne" stays one word.
    .replace(/ß/g, "ss");
}

/**
 * The allergen words found in a child's note, in list order: French words as substrings, and
 * the allergens that the note names in English, Spanish or German.
 */
export function allergenesDe(allergies: string | null | undefined): string[] {
  if (!allergies) return [];
  let mots = allergenesParNote.get(allergies);
  if (!mots) {
    const plie = foldText(allergies);
    const traduits = allergenesTraduits(plie);
    mots = ALLERGENES.filter((mot) => plie.includes(mot) || traduits.has(mot));
    // The notes of a few children, read again at every plan; the bound guards against many.
    if (allergenesParNote.size >= 500) allergenesParNote.clear();
    allergenesParNote.set(allergies, mots);
  }
  return [...mots];
}

/** The words found in each note already read. */
const allergenesParNote = new Map<string, readonly string[]>();

export function singularize(token: string): string {
  return token.length > 4 && (token.endsWith("s") || token.endsWith("x")) ? token.slice(0, -1) : token;
}

/**
 * The significant words of a material text: more than three letters, not the word that
 * follows "en" (what a thing is made of is nothing to find), one per singular form.
 */
export function tokenizeMateriel(text: string | null | undefined): string[] {
  if (!text) return [];
  const morceaux = foldText(text).split(SEPARATEURS);
  const tokens: string[] = [];
  const vus = new Set<string>();
  morceaux.forEach((morceau, i) => {
    if (morceau.length <= 3 || morceaux[i - 1] === "en") return;
    const singulier = singularize(morceau);
    if (vus.has(singulier)) return;
    vus.add(singulier);
    tokens.push(morceau);
  });
  return tokens;
}

export function isAucunMateriel(text: string | null | undefined): boolean {
  return AUCUN_MATERIEL.test(foldText(text ?? "").trim());
}

/** An activity's needed words as matched: filler words out, then singular forms. */
export function tokensRequisSinguliers(text: string | null | undefined): string[] {
  return tokenizeMateriel(text)
    .filter((token) => !MATERIEL_STOP_WORDS.has(token))
    .map(singularize);
}

/** The singular forms of a material name's words (filler words are kept on this side). */
export function tokensNomSinguliers(nom: string | null | undefined): string[] {
  return tokenizeMateriel(nom).map(singularize);
}
