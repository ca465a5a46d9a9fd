import { describe, expect, it } from "vitest";
import { activiteFixture } from "./testing";
import { choixDepuisFiche, filtrerFiches, libelleAge, type FiltresFiches } from "./fiches";
import type { Activite } from "./types";

const a = (id: string, titre: string, min: number, max: number, extra: Partial<Activite> = {}) =>
  activiteFixture({ id, titre, age_min_mois: min, age_max_mois: max, materiel_texte: "", theme_principal: "langage", themes_secondaires: [], ...extra });

const CATALOGUE = [
  a("A1", "Pâte à sel", 12, 36, { materiel_texte: "farine, sel, eau", theme_principal: "creatif" }),
  a("A2", "Écoute des oiseaux", 18, 48, { theme_principal: "nature", themes_secondaires: ["sensoriel"] }),
  a("A3", "Bain de mains", 6, 18, { theme_principal: "sensoriel" }),
  a("A4", "Grand parcours", 48, 60, { theme_principal: "motricite_globale" }),
  a("A5", "éveil musical", 2, 9, { theme_principal: "musical", materiel_texte: "Maracas" }),
];

const rien: FiltresFiches = { recherche: "", ages: [], mesLoups: true, tranches: [], themes: [], nouvellesSeulement: false, estNouvelle: () => false };
const ids = (f: Partial<FiltresFiches>) => filtrerFiches(CATALOGUE, { ...rien, ...f }).map((x) => x.id);

describe("catalogue filters", () => {
  it.each<[string, Partial<FiltresFiches>, string[]]>([
    ["nothing chosen, French order of titles", {}, ["A3", "A2", "A5", "A4", "A1"]],
    ["children of 14 and 30 months", { ages: [14, 30] }, ["A1"]],
    ["the same children, chip off", { ages: [14, 30], mesLoups: false }, ["A3", "A2", "A5", "A4", "A1"]],
    ["band 36-60 keeps an activity ending at 60", { tranches: ["36-60"] }, ["A2", "A4", "A1"]],
    ["band 0-6 leaves out an activity starting at 6", { tranches: ["0-6"] }, ["A5"]],
    ["band 6-12 leaves out an activity starting at 12", { tranches: ["6-12"] }, ["A3", "A5"]],
    ["two bands add up", { tranches: ["0-6", "36-60"] }, ["A2", "A5", "A4", "A1"]],
    ["a secondary theme counts", { themes: ["sensoriel"] }, ["A3", "A2"]],
    ["search without accents", { recherche: "ecoute" }, ["A2"]],
    ["search with accents finds a title without", { recherche: "ÉVEIL" }, ["A5"]],
    ["every word must be found, material included", { recherche: "  pate   farine " }, ["A1"]],
    ["a word in the material only", { recherche: "maracas" }, ["A5"]],
    ["a word found nowhere", { recherche: "sel chant" }, []],
    ["new ones first", { estNouvelle: (id) => id === "A4" }, ["A4", "A3", "A2", "A5", "A1"]],
    ["new only", { nouvellesSeulement: true, estNouvelle: (id) => id === "A1" }, ["A1"]],
  ])("%s", (_cas, f, attendu) => {
    expect(ids(f)).toEqual(attendu);
  });

  it.each([
    [24, 48, "fiches.age.ans", 2, 4],
    [12, 36, "fiches.age.mois_ans", 12, 3],
    [18, 30, "fiches.age.mois", 18, 30],
    [12, 24, "fiches.age.mois_ans", 12, 2],
    [36, 60, "fiches.age.ans", 3, 5],
    [2, 12, "fiches.age.mois", 2, 12],
  ])("ages %s to %s months read %s", (min, max, cle, a1, a2) => {
    expect(libelleAge(min, max)).toEqual({ cle, min: a1, max: a2 });
  });

  it("opens a card with its material split and its themes main first", () => {
    const choix = choixDepuisFiche(a("A9", "Peinture", 12, 36, { materiel_texte: " pinceaux ,, papier ,", theme_principal: "creatif", themes_secondaires: ["sensoriel"], duree_min_min: 15 }));
    expect(choix).toMatchObject({ materielRequis: ["pinceaux", "papier"], themes: ["creatif", "sensoriel"], duree: 15, enfantsConcernes: [], raisonsDuChoix: [] });
  });
});
