import { describe, expect, it } from "vitest";
import type { Activite } from "../catalogue/types";
import type { ScoringChoix } from "./modele";
import { activite, scoring } from "./moteur.fixtures";
import { scoreActivite } from "./score";

type Cas = [string, Partial<Activite>, Partial<ScoringChoix>, number];

describe("scoreActivite", () => {
  it.each<Cas>([
    ["a neutral activity scores nothing", {}, {}, 0],
    ["richness counts the secondary themes", { themes_secondaires: ["langage", "musical"] }, {}, 2],
    [
      "richness stops at three",
      { themes_secondaires: ["langage", "musical", "logique", "nature", "sensoriel"] },
      {},
      3,
    ],
  ])("%s", (_, champs, contexte, attendu) => {
    expect(scoreActivite(activite("A", champs), scoring(contexte))).toBe(attendu);
  });

  describe("recent themes", () => {
    const recente = activite("A", { theme_principal: "creatif", themes_secondaires: ["langage"] });
    // Oldest list weight 1, then 2, then 3: main theme −3 × weight once per list, secondary −1 × weight.
    const themesRecents = [["creatif", "creatif"], ["langage"], ["creatif", "langage"]];

    it("weighs the newer days more and counts the main theme once per day", () => {
      expect(scoreActivite(recente, scoring({ exclureCategoriesRecentes: true, themesRecents }))).toBe(-3 - 2 - 12 + 1);
    });

    it("is off with its preference", () => {
      expect(scoreActivite(recente, scoring({ exclureCategoriesRecentes: false, themesRecents }))).toBe(1);
    });
  });

  it.each<[number, Partial<Record<string, number>>, boolean, number]>([
    [7, { creatif: 2 }, true, -3],
    [5, {}, true, 1],
    [15, { creatif: 1 }, true, 1],
    [3, {}, true, 1],
    [8, { creatif: 1 }, true, 0],
    [0, {}, true, 0],
    [7, {}, false, 0],
  ])("balance after %i activities with counts %j (on: %s) gives %i", (total, comptes, on, attendu) => {
    const contexte = scoring({ equilibreSurPeriode: on, totalActivitesChoisies: total, comptesThemes: comptes });
    expect(scoreActivite(activite("A", { theme_principal: "creatif" }), contexte)).toBe(attendu);
  });

  it.each<[Activite["lieu"], boolean, boolean, number]>([
    ["exterieur", true, true, 2],
    ["les_deux", true, true, 1],
    ["interieur", true, true, 0],
    ["exterieur", true, false, 0],
    ["exterieur", false, true, 0],
  ])("outdoors: %s with the bonus %s and fine weather %s gives %i", (lieu, exterieurSiBeau, meteoFavorable, attendu) => {
    expect(scoreActivite(activite("A", { lieu }), scoring({ exterieurSiBeau, meteoFavorable }))).toBe(attendu);
  });

  it.each<[string | null, string | null | undefined, number]>([
    ["avent", "avent", 12],
    ["avent", "carnaval", 0],
    [null, undefined, 0],
    [null, null, 0],
  ])("festive theme: fete_id %s on a day of %s gives %i", (feteId, feteActive, attendu) => {
    expect(scoreActivite(activite("A", { fete_id: feteId }), scoring({ feteActive }))).toBe(attendu);
  });

  it.each<[string, boolean, number]>([
    ["A", false, 4],
    ["A", true, 8],
    ["B", true, 0],
  ])("season: activity %s, first day of the season %s, gives %i", (id, premierJourDeSaison, attendu) => {
    const contexte = scoring({ activitesDeSaison: new Set(["A"]), premierJourDeSaison });
    expect(scoreActivite(activite(id), contexte)).toBe(attendu);
  });

  it("takes 5 off an activity used recently", () => {
    expect(scoreActivite(activite("A"), scoring({ idsRecemmentUsees: new Set(["A"]) }))).toBe(-5);
  });

  it("adds the terms together", () => {
    const a = activite("A", { lieu: "exterieur", fete_id: "avent", themes_secondaires: ["nature"] });
    const contexte = scoring({
      exterieurSiBeau: true,
      meteoFavorable: true,
      feteActive: "avent",
      activitesDeSaison: new Set(["A"]),
      premierJourDeSaison: true,
      idsRecemmentUsees: new Set(["A"]),
    });
    expect(scoreActivite(a, contexte)).toBe(2 + 12 + 8 - 5 + 1);
  });
});
