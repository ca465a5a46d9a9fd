import { COUVERTURE_MANUSCRITE, COUVERTURE_RAPPORT } from "./couverturePolices.donnees";

// Which characters the report's typefaces can draw, read from the face files themselves
// (couverturePolices.test.ts writes the tables and checks them against the files). Kept apart
// from the layout engine so the report dialog can say, before generating, what will not print.

export { COUVERTURE_MANUSCRITE, COUVERTURE_RAPPORT };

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

// Line breaks and tabs are layout, not letters.
const MISE_EN_FORME = /[\t\n\r]/;

/** The characters of the texts that no typeface of the table draws, each once, in order. */
export function caracteresNonImprimables(textes: readonly (string | null | undefined)[], couverture: Couverture = COUVERTURE_RAPPORT): string[] {
  const vus = new Set<string>();
  for (const texte of textes) {
    for (const caractere of texte ?? "") {
      if (MISE_EN_FORME.test(caractere) || vus.has(caractere)) continue;
      if (!couvre(couverture, caractere.codePointAt(0)!)) vus.add(caractere);
    }
  }
  return [...vus];
}

export const dessinable = (texte: string, couverture: Couverture): boolean =>
  caracteresNonImprimables([texte], couverture).length === 0;
