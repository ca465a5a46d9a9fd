import { matchRoutes } from "react-router";
import { describe, expect, it } from "vitest";
import { buildRoutes } from "../app/routes";
import { articlesAide, categoriesAide, langueAide } from "./contenu";
import type { ArticleAide, BlocAide } from "./types";

const LANGUES = ["fr", "en", "es", "de"] as const;

// Every article in data order: id, category, French keyword count, blocks, link targets.
const ARTICLES: readonly [string, string, number, string, string][] = [
  ["premiers-pas", "premiers-pas", 5, "p p ol(5) callout:info", "/reglages/profil /enfants /materiel"],
  ["navigation", "premiers-pas", 5, "p ul(6) p", ""],
  ["mon-profil", "premiers-pas", 9, "p ul(5) callout:warn p", "/reglages/profil /reglages/horaires"],
  ["ajouter-enfant", "enfants", 6, "p ol(2) p callout:ok", "/enfants"],
  ["modifier-enfant", "enfants", 5, "p ul(6) p p", "/enfants"],
  ["archiver-enfant", "enfants", 5, "p ol(3) p callout:info", "/enfants"],
  ["avatars", "enfants", 5, "p ul(2) p p", "/enfants /materiel"],
  ["ajouter-materiel", "materiel", 7, "p ul(3) p p", "/materiel"],
  ["completer-fiches-telephone", "materiel", 7, "p p ol(4)", "/materiel /reglages/synchronisation"],
  ["import-photos-lot", "materiel", 5, "p ol(4) p", "/materiel /reglages/pwa-mobile"],
  ["filtrer-photo", "materiel", 5, "p ul(4) p", "/materiel"],
  ["horaires-journee", "horaires", 5, "p p callout:info", "/reglages/horaires"],
  ["profils-journee", "horaires", 5, "p ul(3) p p ul(2) p", "/reglages/horaires"],
  ["rituels", "horaires", 5, "p p callout:info", "/reglages/rituels"],
  ["generer-planning-jour", "planning", 5, "p p ul(5) p", "/"],
  ["barre-humeur", "planning", 6, "p ul(5) p", "/"],
  ["autre-idee", "planning", 5, "p p callout:info", "/"],
  ["evaluer-activite", "planning", 6, "p ul(4) p", "/"],
  ["planning-15-30", "planning", 6, "p p p", "/planning"],
  ["imprimer-planning", "planning", 5, "p ul(2) p p", "/planning /"],
  ["jour-ferie", "planning", 4, "p p", "/planning"],
  ["dupliquer-jour", "planning", 4, "p p callout:warn", "/planning"],
  ["regenerer-aujourdhui", "planning", 6, "p p ul(3) p callout:info", "/"],
  ["modifier-jour-manuel", "planning", 7, "p ul(3) p p callout:info", "/planning"],
  ["themes-materiel", "materiel", 7, "p p ul(3) p callout:warn", "/reglages/themes-materiel /materiel"],
  ["configurer-meteo", "ia-meteo", 5, "p p callout:info", "/reglages/profil"],
  ["configurer-cle-ia", "ia-meteo", 7, "p ul(3) callout:info", "/materiel"],
  ["envoyer-comptes-rendus-email", "ia-meteo", 17, "p p callout:ok callout:warn p ol(5) p ul(4) p callout:info callout:ok", "/reglages/email /enfants"],
  ["regles-planning", "ia-meteo", 5, "p ul(8) p", "/reglages/regles"],
  ["sauvegarder", "donnees", 5, "p p callout:info", "/reglages/sauvegarde"],
  ["restaurer", "donnees", 5, "p callout:warn p", "/reglages/sauvegarde"],
  ["ou-sont-mes-donnees", "donnees", 5, "p ul(3) p p ul(5) callout:ok", ""],
  ["reinitialiser", "donnees", 7, "p ul(4) p p callout:warn", "/reglages/reinitialiser /reglages/sauvegarde"],
  ["rgpd", "confidentialite", 5, "p ul(4) p ul(2) p p", "/reglages/profil /reglages/a-propos"],
  ["sync-presentation", "synchro", 8, "p p ol(2) p ul(3) callout:info", "/reglages/synchronisation /reglages/pwa-mobile"],
  ["sync-connecter-cloud", "synchro", 6, "p ol(3) callout:info p ul(3)", "/reglages/synchronisation"],
  ["sync-telephone", "synchro", 7, "p ol(4) callout:warn callout:info p callout:info", "/reglages/pwa-mobile /reglages/synchronisation"],
  ["sync-conflits", "synchro", 5, "p ul(2) p ol(2) callout:info", "/reglages/synchronisation"],
];

/** What must be identical in every language: ids, categories, block shapes, link targets. */
function forme(article: ArticleAide) {
  const bloc = (b: BlocAide) =>
    b.type === "callout" ? `callout:${b.tone}` : b.type === "p" ? "p" : `${b.type}(${b.items.length})`;
  return { id: article.id, categorie: article.categorie, blocs: article.blocs.map(bloc), liens: article.related.map((l) => l.to) };
}

describe("help content", () => {
  it.each([
    [undefined, "fr"],
    ["fr", "fr"],
    ["de-AT", "de"],
    ["en-GB", "en"],
    ["es", "es"],
    ["it", "fr"],
    ["DE", "fr"],
    ["", "fr"],
  ])("the help language of %s is %s", (code, attendu) => {
    expect(langueAide(code)).toBe(attendu);
  });

  it("has the same categories and article shapes in every language", () => {
    const reference = articlesAide("fr").map(forme);
    const categories = categoriesAide("fr").map((c) => [c.id, c.emoji]);
    for (const langue of LANGUES) {
      expect(articlesAide(langue).map(forme), langue).toEqual(reference);
      expect(categoriesAide(langue).map((c) => [c.id, c.emoji]), langue).toEqual(categories);
    }
    expect(categories.map(([id]) => id)).toEqual([
      "premiers-pas", "enfants", "materiel", "horaires", "planning", "ia-meteo", "synchro", "donnees", "confidentialite",
    ]);
    expect(reference).toHaveLength(38);
    expect(new Set(reference.map((a) => a.id)).size).toBe(38);
  });

  it("keeps the fixed ids, categories, block shapes and links, in order", () => {
    const reel = articlesAide("fr").map((a) => {
      const f = forme(a);
      return [f.id, f.categorie, a.keywords.length, f.blocs.join(" "), f.liens.join(" ")];
    });
    expect(reel).toEqual(ARTICLES);
  });

  it("has the expected totals of blocks and links", () => {
    const blocs = articlesAide("fr").flatMap((a) => a.blocs);
    const compte = (f: (b: BlocAide) => boolean) => blocs.filter(f).length;
    expect({
      blocs: blocs.length,
      p: compte((b) => b.type === "p"),
      ul: compte((b) => b.type === "ul"),
      ol: compte((b) => b.type === "ol"),
      info: compte((b) => b.type === "callout" && b.tone === "info"),
      warn: compte((b) => b.type === "callout" && b.tone === "warn"),
      ok: compte((b) => b.type === "callout" && b.tone === "ok"),
      liens: articlesAide("fr").flatMap((a) => a.related).length,
    }).toEqual({ blocs: 157, p: 94, ul: 26, ol: 10, info: 16, warn: 7, ok: 4, liens: 49 });
  });

  it.each([
    ["fr", 227, 4, 17],
    ["en", 224, 4, 17],
    ["es", 227, 4, 17],
    ["de", 223, 4, 17],
  ] as const)("%s has %i keywords, %i to %i per article, lower case", (langue, total, min, max) => {
    const articles = articlesAide(langue);
    expect(articles.flatMap((a) => a.keywords)).toHaveLength(total);
    for (const a of articles) {
      expect(a.keywords.length, a.id).toBeGreaterThanOrEqual(min);
      expect(a.keywords.length, a.id).toBeLessThanOrEqual(max);
      for (const k of a.keywords) expect(k, a.id).toBe(k.toLocaleLowerCase(langue));
    }
  });

  it("writes French and English keywords without accents", () => {
    for (const langue of ["fr", "en"]) {
      const accentues = articlesAide(langue).flatMap((a) => a.keywords).filter((k) => k.normalize("NFD") !== k);
      expect(accentues, langue).toEqual([]);
    }
  });

  it("has no empty text and links only to real routes", () => {
    const routes = buildRoutes();
    for (const langue of LANGUES) {
      for (const a of articlesAide(langue)) {
        const textes = [a.title, a.excerpt, ...a.related.map((l) => l.label)];
        for (const b of a.blocs) textes.push(...(b.type === "ul" || b.type === "ol" ? b.items : [b.text]));
        for (const texte of textes) expect(texte.trim(), `${langue}/${a.id}`).not.toBe("");
        for (const { to } of a.related) {
          const trouve = matchRoutes(routes, to);
          expect(trouve?.at(-1)?.route.path, `${langue}/${a.id} → ${to}`).not.toBe("*");
        }
      }
    }
  });
});
