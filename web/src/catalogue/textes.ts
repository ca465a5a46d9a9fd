// Cutting the step and variation texts into the items that screens list.

const NUMERO_EN_TETE = /^\d+\.\s*/;
// A step number: digits not glued to an earlier digit, a dot, any blanks.
const NUMERO_DANS_LA_LIGNE = /(?<!\d)\d+\.\s*/;

export function splitDeroule(texte: string | null | undefined): string[] {
  if (!texte) return [];
  const lignes = texte
    .split(/[\r\n]+/)
    .map((ligne) => ligne.trim())
    .filter((ligne) => ligne !== "");
  if (lignes.length > 1) return lignes.map((ligne) => ligne.replace(NUMERO_EN_TETE, ""));
  return texte
    .split(NUMERO_DANS_LA_LIGNE)
    .map((etape) => etape.trim())
    .filter((etape) => etape !== "");
}

export function splitVariations(texte: string | null | undefined): string[] {
  if (!texte) return [];
  return texte
    .split(/[,;\r\n]/)
    .map((variation) => variation.trim())
    .filter((variation) => variation !== "");
}
