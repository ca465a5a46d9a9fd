// Section 8: aide — the help pages around the articles (the articles are data of their own).
import type { aide as fr } from "../fr/s08-aide";

export const aide: Record<keyof typeof fr, string> = {
  "aide.page.title": "ayuda y guía de uso",
  "aide.page.subtitle":
    "busca una pregunta o recorre los temas — cada artículo te lleva directamente a la página de la que habla.",
  "aide.search.placeholder": "buscar: «añadir un niño», «tiempo», «copia de seguridad»…",
  "aide.search.results-count_one": "{{count}} artículo encontrado",
  "aide.search.results-count_other": "{{count}} artículos encontrados",
  "aide.search.empty": "ningún artículo coincide con tu búsqueda.",
  "aide.search.empty.hint": "prueba con otras palabras o borra la búsqueda para recorrer los temas.",
  "aide.article.read": "leer el artículo",
  "aide.article.not-found": "este artículo no existe o ya no está disponible.",
  "aide.article.back": "← volver a la ayuda",
  "aide.article.related": "ir directamente a",
};
