import type { ArticleAide } from "./types";

// The help search: a small accent-insensitive keyword scorer. Only titles, keywords and
// excerpts are searched, never the blocks.

const MARQUES = /[\u0300-\u036f]/g;

/** Base letters in lower case: accents removed, œ and æ written out. */
export function foldAide(text: string): string {
  return text.normalize("NFD").replace(MARQUES, "").replace(/œ/gi, "oe").replace(/æ/gi, "ae").toLowerCase();
}

/** The folded query cut at everything but a-z and 0-9; pieces under two characters dropped. */
export function tokensAide(query: string): string[] {
  return foldAide(query)
    .split(/[^a-z0-9]+/)
    .filter((piece) => piece.length >= 2);
}

const POIDS_TITRE = 10;
const POIDS_MOT_CLE = 5;
const POIDS_EXTRAIT = 2;

/** The score of the tokens against one article's title, keywords and excerpt, each folded once. */
function noter(tokens: readonly string[], article: ArticleAide): number {
  const titre = foldAide(article.title);
  const motsCles = article.keywords.map(foldAide);
  const extrait = foldAide(article.excerpt);
  let score = 0;
  // A repeated token counts each time; the three tests are independent.
  for (const token of tokens) {
    if (titre.includes(token)) score += POIDS_TITRE;
    if (motsCles.some((mot) => mot.includes(token))) score += POIDS_MOT_CLE;
    if (extrait.includes(token)) score += POIDS_EXTRAIT;
  }
  return score;
}

/** The score of one article for a query. */
export const scoreAide = (query: string, article: ArticleAide): number => noter(tokensAide(query), article);

/** The articles that match the query, best first; the data's order among equals. */
export function searchAide(query: string, articles: readonly ArticleAide[]): ArticleAide[] {
  const tokens = tokensAide(query);
  if (tokens.length === 0) return [...articles];
  return articles
    .map((article, rang) => ({ article, rang, score: noter(tokens, article) }))
    .filter((n) => n.score > 0)
    .sort((a, b) => b.score - a.score || a.rang - b.rang)
    .map((n) => n.article);
}
