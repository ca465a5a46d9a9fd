// The records of the help centre: static data delivered with the page, one set per language.

export interface CategorieAide {
  id: string;
  label: string;
  /** The same emoji in every language. */
  emoji: string;
}

export type BlocAide =
  | { type: "p"; text: string }
  | { type: "ul"; items: string[] }
  | { type: "ol"; items: string[] }
  | { type: "callout"; text: string; tone: "info" | "ok" | "warn" };

export interface LienAide {
  label: string;
  /** A route of the application. */
  to: string;
}

export interface ArticleAide {
  /** Unique, and the last segment of the article's route. */
  id: string;
  title: string;
  /** A category id. */
  categorie: string;
  keywords: string[];
  /** One sentence, shown in lists and searched. */
  excerpt: string;
  blocs: BlocAide[];
  related: LienAide[];
}

export interface ContenuAide {
  categories: CategorieAide[];
  articles: ArticleAide[];
}
