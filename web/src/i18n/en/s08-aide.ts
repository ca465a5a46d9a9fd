// Section 8: aide — the help pages around the articles (the articles are data of their own).
import type { aide as fr } from "../fr/s08-aide";

export const aide: Record<keyof typeof fr, string> = {
  "aide.page.title": "help & user guide",
  "aide.page.subtitle":
    "search for a question or browse the topics — each article links straight to the page it is about.",
  "aide.search.placeholder": "search: ‘add a child’, ‘weather’, ‘backup’…",
  "aide.search.results-count_one": "{{count}} article found",
  "aide.search.results-count_other": "{{count}} articles found",
  "aide.search.empty": "no articles match your search.",
  "aide.search.empty.hint": "try other keywords, or clear the search to browse the topics.",
  "aide.article.read": "read the article",
  "aide.article.not-found": "this article doesn't exist (or no longer exists).",
  "aide.article.back": "← back to help",
  "aide.article.related": "go straight to",
};
