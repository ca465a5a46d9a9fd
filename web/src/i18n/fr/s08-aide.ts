// Section 8: aide — the help pages around the articles (the articles are data of their own).

export const aide = {
  "aide.page.title": "aide & mode d'emploi",
  "aide.page.subtitle":
    "cherchez une question ou parcourez les sujets — chaque article propose un lien direct vers la page concernée.",
  "aide.search.placeholder": "rechercher : « ajouter un enfant », « météo », « sauvegarde »…",
  "aide.search.results-count_one": "{{count}} article trouvé",
  "aide.search.results-count_other": "{{count}} articles trouvés",
  "aide.search.empty": "aucun article ne correspond à votre recherche.",
  "aide.search.empty.hint": "essayez d'autres mots-clés, ou parcourez les sujets en effaçant la recherche.",
  "aide.article.read": "lire l'article",
  "aide.article.not-found": "cet article n'existe pas ou plus.",
  "aide.article.back": "← retour à l'aide",
  "aide.article.related": "aller directement à",
};
