import { COUVERTURE_MANUSCRITE, COUVERTURE_PLANNING, COUVERTURE_RAPPORT } from "./couverturePolices.donnees";
import { EMOJI, imageEmoji } from "./emoji";

// Which characters the report's typefaces can draw, read from the face files themselves
// (couverturePolices.test.ts writes the tables and checks them against the files). Kept apart
// from the layout engine so the report dialog can say, before generating, what will not print.

export { COUVERTURE_MANUSCRITE, COUVERTURE_PLANNING, COUVERTURE_RAPPORT };

/** A table is a sorted list of code point ranges, flattened: first, last, first, last… */
export type Couverture = readonly number[];

export function couvre(couverture: Couverture, code: number): boolean {
  let bas = 0;
  let haut = couverture.length / 2 - 1;
  while (bas <= haut) {
    const milieu = (bas + haut) >> 1;
    if (code < couverture[2 * milieu]!) haut = milieu - 1;
    else if (code > couverture[2 * milieu + 1]!) bas = milieu + 1;
    else return true;
  }
  return false;
}

// Line breaks and tabs are layout; variation selectors and joiners only shape an emoji.
const SANS_DESSIN = { test: (c: string) => /[\t\n\r]/.test(c) || c === "\u200D" || c === "\u20E3" || (c >= "\uFE00" && c <= "\uFE0F") };

const graphemes = (texte: string): string[] =>
  typeof Intl.Segmenter === "function"
    ? [...new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(texte)].map((s) => s.segment)
    : [...texte];

/**
 * The characters of the texts that will not print, each once, in order: those no typeface of
 * the table draws, but for the emoji that the page can draw as pictures (the report does; the
 * planning print, `emojiEnImages` false, does not).
 */
export function caracteresNonImprimables(
  textes: readonly (string | null | undefined)[],
  couverture: Couverture = COUVERTURE_RAPPORT,
  emojiEnImages = true,
): string[] {
  const manquants = new Set<string>();
  for (const texte of textes) {
    for (const grapheme of graphemes(texte ?? "")) {
      const absents = [...grapheme].filter((c) => !SANS_DESSIN.test(c) && !couvre(couverture, c.codePointAt(0)!));
      if (absents.length === 0) continue;
      if (emojiEnImages && EMOJI.test(grapheme) && imageEmoji(grapheme) !== null) continue;
      manquants.add(EMOJI.test(grapheme) ? grapheme : absents.join(""));
    }
  }
  return [...manquants];
}

/** Whether the typefaces of the table draw every letter of the text (emoji aside). */
export const dessinable = (texte: string, couverture: Couverture): boolean =>
  [...texte].every((c) => SANS_DESSIN.test(c) || EMOJI.test(c) || couvre(couverture, c.codePointAt(0)!));
