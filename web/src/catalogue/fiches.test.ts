import { describe, expect, it } from "vitest";
import { cartesPremierEcran, filtrerFiches, libelleAge, type FiltresFiches } from "./fiches";
import { activiteFixture } from "./testing";
import type { Activite } from "./types";

const a = (id: string, titre: string, champs: Partial<Activite> = {}) => activiteFixture({ id, titre, ...champs });

const CATALOGUE = [
  a("A1", "Pâte à sel", { age_min_mois: 12, age_max_mois: 36, materiel_texte: "farine, sel", theme_principal: "creatif" }),
  a("A2", "Parcours coussins", { age_min_mois: 18, age_max_mois: 48, materiel_texte: "coussins", theme_principal: "motricite_globale" }),
  a("A3", "Eveil musical", { age_min_mois: 6, age_max_mois: 18, theme_principal: "musical", themes_secondaires: ["langage"] }),
  a("A4", "Contes du soir", { age_min_mois: 48, age_max_mois: 60, deroule: "lire un livre", theme_principal: "langage" }),
  a("ACT101", "Zèbres en papier", { age_min_mois: 24, age_max_mois: 48, theme_principal: "creatif" }),
];

const TOUT: FiltresFiches = { recherche: "", ages: [], mesLoups: true, tranches: [], themes: [], nouvellesSeulement: false, estNouvelle: () => false };
const ids = (f: Partial<FiltresFiches>) => filtrerFiches(CATALOGUE, { ...TOUT, ...f }).map((x) => x.id);

describe("catalogue filters", () => {
  it.each<[string, Partial<FiltresFiches>, string[]]>([
    ["nothing chosen: all, by title in French order", {}, ["A4", "A3", "A2", "A1", "ACT101"]],
    ["children of 14 and 30 months", { ages: [14, 30] }, ["A1"]],
    ["the same with the ages chip off", { ages: [14, 30], mesLoups: false }, ["A4", "A3", "A2", "A1", "ACT101"]],
    ["the 36-60 band keeps an activity ending at 60, and one ending at 36", { tranches: ["36-60"] }, ["A4", "A2", "A1", "ACT101"]],
    ["6 to 18 months is under 6-12", { tranches: ["6-12"] }, ["A3"]],
    ["and not under 0-6", { tranches: ["0-6"] }, []],
    ["a secondary theme counts", { themes: ["langage"] }, ["A4", "A3"]],
    ["search without accents finds accents", { recherche: "pate" }, ["A1"]],
    ["search with accents finds none written", { recherche: "éveil" }, ["A3"]],
    ["every word must be found, in title or material", { recherche: "sel FARINE" }, ["A1"]],
    ["a word only in the steps finds nothing", { recherche: "livre" }, []],
    ["no result", { recherche: "trampoline" }, []],
    ["new ones first, then by title", { estNouvelle: (id) => id === "ACT101" }, ["ACT101", "A4", "A3", "A2", "A1"]],
    ["new only", { nouvellesSeulement: true, estNouvelle: (id) => id === "ACT101" }, ["ACT101"]],
  ])("%s", (_nom, f, attendu) => {
    expect(ids(f)).toEqual(attendu);
  });

  it.each([
    [24, 48, { cle: "fiches.age.ans", min: 2, max: 4 }],
    [12, 36, { cle: "fiches.age.mois_ans", min: 12, max: 3 }],
    [18, 30, { cle: "fiches.age.mois", min: 18, max: 30 }],
    [12, 12, { cle: "fiches.age.mois", min: 12, max: 12 }],
  ])("the age label of %i to %i months", (min, max, attendu) => {
    expect(libelleAge(min, max)).toEqual(attendu);
  });
});

describe("the cards drawn with the page", () => {
  // Counted on the real window: at 1600 × 1000 it shows 3 rows of 5 medium cards, 4 of 6 small
  // ones, 2 of 3 large ones (with the header above the grid).
  it.each([
    ["moyennes", 1600, 1000, 20],
    ["petites", 1600, 1000, 36],
    ["grandes", 1600, 1000, 9],
    ["moyennes", 2560, 1440, 20],
    ["moyennes", 1024, 700, 20],
    ["petites", 700, 500, 30],
  ] as const)("%s pictures in %i × %i: %i cards", (taille, largeur, hauteur, attendu) => {
    expect(cartesPremierEcran(taille, largeur, hauteur)).toBe(attendu);
  });
});
