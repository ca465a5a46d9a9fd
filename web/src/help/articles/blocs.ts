import type { ArticleAide, BlocAide, LienAide } from "../types";

// Short builders that keep the article files readable.

export const p = (text: string): BlocAide => ({ type: "p", text });
export const ul = (...items: string[]): BlocAide => ({ type: "ul", items });
export const ol = (...items: string[]): BlocAide => ({ type: "ol", items });
export const info = (text: string): BlocAide => ({ type: "callout", tone: "info", text });
export const ok = (text: string): BlocAide => ({ type: "callout", tone: "ok", text });
export const warn = (text: string): BlocAide => ({ type: "callout", tone: "warn", text });
export const lien = (label: string, to: string): LienAide => ({ label, to });

export function article(
  id: string,
  categorie: string,
  title: string,
  excerpt: string,
  keywords: string[],
  blocs: BlocAide[],
  related: LienAide[] = [],
): ArticleAide {
  return { id, categorie, title, excerpt, keywords, blocs, related };
}
