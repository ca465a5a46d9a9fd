import { describe, expect, it } from "vitest";
import { activiteFixture } from "../catalogue/testing";
import type { ThemePedagogique } from "../catalogue/types";
import { choixManuel, equilibreDesThemes, filtrerPourChoix, semainesDeLaPeriode, topThemesDuJour } from "./grille";
import type { ActiviteChoisie, PlagePlanifiee } from "./modele";

const avec = (...themes: ThemePedagogique[]): PlagePlanifiee => ({
  plageHoraireId: 1,
  heureDebut: "09:00",
  heureFin: "10:00",
  type: "activite_dirigee",
  nom: "",
  activite: { activiteId: "A", titre: "A", themes, enfantsConcernes: [], duree: 30, materielRequis: [], raisonsDuChoix: [] },
});
const vide: PlagePlanifiee = { plageHoraireId: 2, heureDebut: "12:00", heureFin: "13:00", type: "repas", nom: "" };

describe("the weeks of a period", () => {
  const vue = (debut: Date, n: number) =>
    semainesDeLaPeriode(debut, n, []).map((semaine) => semaine.map((c) => (c.dansPeriode ? c.cle.slice(5) : "·")).join(" "));

  it("from Thursday 5 March over 15 days: three rows, placeholders before the start and after the end", () => {
    expect(vue(new Date(2026, 2, 5), 15)).toEqual([
      "· · · 03-05 03-06",
      "03-09 03-10 03-11 03-12 03-13",
      "03-16 03-17 03-18 03-19 ·",
    ]);
  });

  it("from Monday 23 March over 15 days, across the clock change, ends with the Monday of 6 April", () => {
    const semaines = vue(new Date(2026, 2, 23), 15);
    expect(semaines).toHaveLength(3);
    expect(semaines[2]).toBe("04-06 · · · ·");
  });

  it("shows the weekend columns when they are displayed, Monday first", () => {
    const [premiere] = semainesDeLaPeriode(new Date(2026, 2, 2), 7, ["dimanche", "samedi", "lundi"]);
    expect(premiere!.map((c) => c.cle)).toEqual(["2026-03-02", "2026-03-07", "2026-03-08"]);
  });
});

describe("themes of a day and of a period", () => {
  it("a day's three most frequent main themes, ties in order of appearance", () => {
    expect(topThemesDuJour([avec("nature"), avec("langage", "nature"), vide, avec("langage"), avec("musical"), avec("creatif")])).toEqual([
      "langage",
      "nature",
      "musical",
    ]);
  });

  it("the balance: never for an absent theme, at least 6 % for a present one, others after the nine", () => {
    const jours = [[...Array.from({ length: 20 }, () => avec("nature")), avec("langage")], [], [avec("inconnu" as ThemePedagogique), vide]];
    const { lignes, total } = equilibreDesThemes(jours);
    expect(total).toBe(22);
    expect(lignes).toHaveLength(10);
    const ligne = (theme: string) => lignes.find((l) => l.theme === theme)!;
    expect(ligne("nature")).toEqual({ theme: "nature", count: 20, largeur: 100 });
    expect(ligne("langage")).toEqual({ theme: "langage", count: 1, largeur: 6 });
    expect(ligne("musical")).toEqual({ theme: "musical", count: 0, largeur: 0 });
    expect(lignes.at(-1)!.theme).toBe("inconnu");
  });
});

describe("an activity picked by hand", () => {
  const fiche = activiteFixture({ id: "B", titre: "Bulles", theme_principal: "sensoriel", themes_secondaires: ["langage"], duree_min_min: 10, materiel_texte: "savon ; eau, paille" });

  it.each<[string, ActiviteChoisie | undefined, object]>([
    ["in an empty slot", undefined, { enfantsConcernes: [], duree: 10 }],
    ["in place of another", avec("nature").activite, { enfantsConcernes: [], duree: 30 }],
  ])("%s", (_nom, remplacee, attendu) => {
    expect(choixManuel(fiche, remplacee)).toEqual({
      activiteId: "B",
      titre: "Bulles",
      themes: ["sensoriel", "langage"],
      materielRequis: ["savon", "eau", "paille"],
      raisonsDuChoix: ["choix manuel"],
      ...attendu,
    });
  });

  it.each([
    ["bulle", ["B"]],
    ["LANGAGE", ["B"]],
    ["sensoriel", ["B"]],
    ["  ", ["A", "B"]],
    ["peinture", []],
  ])("the picker's search %j", (recherche, ids) => {
    const catalogue = [activiteFixture({ id: "A", titre: "Éveil", theme_principal: "musical" }), fiche];
    expect(filtrerPourChoix(catalogue, recherche).map((a) => a.id)).toEqual(ids);
  });
});
