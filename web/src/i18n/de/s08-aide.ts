// Section 8: aide — the help pages around the articles (the articles are data of their own).
import type { aide as fr } from "../fr/s08-aide";

export const aide: Record<keyof typeof fr, string> = {
  "aide.page.title": "Hilfe & Anleitung",
  "aide.page.subtitle":
    "Suchen Sie nach einer Frage oder stöbern Sie in den Themen — jeder Artikel führt direkt zur passenden Seite.",
  "aide.search.placeholder": "Suchen: „Kind hinzufügen“, „Wetter“, „Sicherung“ …",
  "aide.search.results-count_one": "{{count}} Artikel gefunden",
  "aide.search.results-count_other": "{{count}} Artikel gefunden",
  "aide.search.empty": "Kein Artikel passt zu Ihrer Suche.",
  "aide.search.empty.hint":
    "Versuchen Sie andere Suchbegriffe, oder löschen Sie die Suche und stöbern Sie in den Themen.",
  "aide.article.read": "Artikel lesen",
  "aide.article.not-found": "Diesen Artikel gibt es nicht (mehr).",
  "aide.article.back": "← Zurück zur Hilfe",
  "aide.article.related": "Direkt zu",
};
