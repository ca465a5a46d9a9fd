import { describe, expect, it } from "vitest";
import { articlesAide } from "./contenu";
import { foldAide, scoreAide, searchAide, tokensAide } from "./recherche";
import type { ArticleAide } from "./types";

const fr = articlesAide("fr");
const ids = (articles: readonly ArticleAide[]) => articles.map((a) => a.id);

describe("help search", () => {
  it.each([
    ["Élève Cœur", "eleve coeur"],
    ["ÆSOPE œuvre", "aesope oeuvre"],
    ["Crème brûlée", "creme brulee"],
    ["Ñandú", "nandu"],
    ["Größe", "große"],
  ])("folds %s to %s", (texte, attendu) => {
    expect(foldAide(texte)).toBe(attendu);
  });

  it.each([
    ["ajouter un enfant", ["ajouter", "un", "enfant"]],
    ["l'heure d'été", ["heure", "ete"]],
    ["a b c", []],
    ["   ", []],
    ["météo météo", ["meteo", "meteo"]],
    ["Größe", ["gro"]],
    ["15-30 jours", ["15", "30", "jours"]],
  ])("cuts %j into %j", (query, attendu) => {
    expect(tokensAide(query)).toEqual(attendu);
  });

  // The first results of a French query, with their scores.
  it.each([
    ["météo", [["configurer-meteo", 17]], 1],
    ["MÉTÉO", [["configurer-meteo", 17]], 1],
    ["meteo", [["configurer-meteo", 17]], 1],
    [
      "ajouter un enfant",
      [
        ["ajouter-enfant", 44],
        ["modifier-enfant", 24],
        ["archiver-enfant", 24],
      ],
      null,
    ],
  ] as const)("%s ranks %j first", (query, premiers, total) => {
    const resultats = searchAide(query, fr);
    const tete = resultats.slice(0, premiers.length).map((a) => [a.id, scoreAide(query, a)]);
    expect(tete).toEqual(premiers);
    if (total !== null) expect(resultats).toHaveLength(total);
    if (resultats.length > premiers.length) {
      expect(scoreAide(query, resultats[premiers.length]!)).toBeLessThan(premiers.at(-1)![1]);
    }
  });

  it.each([
    ["en", "weather", "configurer-meteo", 17],
    ["en", "adding a child", "ajouter-enfant", 27],
  ] as const)("in %s, %s finds %s first with %i", (langue, query, id, score) => {
    const [premier] = searchAide(query, articlesAide(langue));
    expect([premier?.id, premier && scoreAide(query, premier)]).toEqual([id, score]);
  });

  it.each([
    ["", 38],
    ["a", 38],
    ["a b", 38],
  ])("a query without a token (%j) gives every article in data order", (query, n) => {
    expect(ids(searchAide(query, fr))).toEqual(ids(fr).slice(0, n));
  });

  it.each([
    ["MÉTÉO", "meteo"],
    ["Météo", "meteo"],
    ["cœur", "coeur"],
    ["Sieste", "SIESTE"],
  ])("%s and %s give the same results", (a, b) => {
    expect(ids(searchAide(a, fr))).toEqual(ids(searchAide(b, fr)));
  });

  it("finds inside words and keeps ties in data order", () => {
    const config = ids(searchAide("config", fr));
    expect(config).toContain("premiers-pas");
    const jour = searchAide("jour", fr);
    expect(ids(jour)).toEqual(expect.arrayContaining(["horaires-journee", "regenerer-aujourdhui"]));
    const scores = jour.map((a) => scoreAide("jour", a));
    expect(scores).toEqual([...scores].sort((x, y) => y - x));
    for (let i = 1; i < jour.length; i++) {
      if (scores[i] === scores[i - 1]) expect(fr.indexOf(jour[i]!)).toBeGreaterThan(fr.indexOf(jour[i - 1]!));
    }
  });

  it("searches titles, keywords and excerpts, never the blocks", () => {
    const article: ArticleAide = {
      id: "x",
      title: "titre",
      categorie: "premiers-pas",
      keywords: ["clef"],
      excerpt: "extrait",
      blocs: [{ type: "p", text: "paragraphe caché" }],
      related: [],
    };
    expect(searchAide("paragraphe", [article])).toEqual([]);
    expect(scoreAide("titre clef extrait", article)).toBe(17);
    expect(scoreAide("titre titre", article)).toBe(20);
  });
});
