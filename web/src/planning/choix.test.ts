import { describe, expect, it, vi } from "vitest";
import type { Activite } from "../catalogue/types";
import { autreIdeePourPlage, choisirActivitePourPlage } from "./choix";
import type { OptionsChoix, VarieteParJour } from "./modele";
import { activite, enfant, materiel, options, plage, scoring } from "./moteur.fixtures";

const MATIN = plage(1, "09:30", "10:30");

// Scores 7, 6, 5, 4, 3, 2 for a to f (season bonus and richness), listed in reverse.
const SAISON = new Set(["a", "b", "c", "d"]);
const CLASSEES: Activite[] = [
  activite("f", { themes_secondaires: ["langage", "musical"] }),
  activite("e", { themes_secondaires: ["langage", "musical", "logique"] }),
  activite("d"),
  activite("c", { themes_secondaires: ["langage"] }),
  activite("b", { themes_secondaires: ["langage", "musical"] }),
  activite("a", { themes_secondaires: ["langage", "musical", "logique"] }),
];

const avecPrefs = (variete: VarieteParJour, champs: Partial<OptionsChoix> = {}) => {
  const base = options({ scoring: scoring({ activitesDeSaison: SAISON }), ...champs });
  return { ...base, prefs: { ...base.prefs, varieteParJour: variete } };
};

const idChoisi = (catalogue: readonly Activite[], opts: OptionsChoix) =>
  choisirActivitePourPlage(MATIN, catalogue, opts)?.activite.id ?? null;

describe("the pool and the draw", () => {
  it.each<[VarieteParJour, number, string]>([
    ["moyenne", 0, "a"],
    ["moyenne", 0.99, "c"],
    ["haute", 0.99, "e"],
    ["haute", 0.5, "c"],
    ["inconnue" as VarieteParJour, 0.99, "c"],
  ])("%s with a draw of %f takes %s", (variete, tirage, attendu) => {
    expect(idChoisi(CLASSEES, avecPrefs(variete, { rng: () => tirage }))).toBe(attendu);
  });

  it("basse takes the best without drawing", () => {
    const rng = vi.fn(() => 0.99);
    expect(idChoisi(CLASSEES, avecPrefs("basse", { rng }))).toBe("a");
    expect(rng).not.toHaveBeenCalled();
  });

  it("keeps the catalogue's order among equal scores", () => {
    const egales = [activite("x"), activite("y"), activite("z")];
    expect(idChoisi(egales, avecPrefs("moyenne", { rng: () => 0 }))).toBe("x");
    expect(idChoisi([...egales].reverse(), avecPrefs("moyenne", { rng: () => 0 }))).toBe("z");
  });

  it("draws within a pool shorter than the variety asks", () => {
    expect(idChoisi(CLASSEES.slice(0, 2), avecPrefs("haute", { rng: () => 0.99 }))).toBe("f");
  });

  it.each([1, -0.1])("gives nothing for a draw of %f, outside the pool", (tirage) => {
    expect(idChoisi(CLASSEES, avecPrefs("moyenne", { rng: () => tirage }))).toBeNull();
  });

  it("uses the platform's generator when no rng is given", () => {
    vi.spyOn(Math, "random").mockReturnValue(0.5);
    const { rng: _, ...sansRng } = avecPrefs("moyenne");
    expect(idChoisi(CLASSEES, sansRng)).toBe("b");
    expect(Math.random).toHaveBeenCalledTimes(1);
  });

  it("leaves out the activities already placed that day, unless nothing else is left", () => {
    expect(idChoisi(CLASSEES, avecPrefs("basse", { idsExclus: new Set(["a"]) }))).toBe("b");
    const toutes = new Set(CLASSEES.map((a) => a.id));
    expect(idChoisi(CLASSEES, avecPrefs("basse", { idsExclus: toutes }))).toBe("a");
  });
});

describe("the filters", () => {
  const maintenant = new Date(2026, 2, 15, 10);
  const onzeMois = enfant(1, { date_naissance: "2025-04-15" });

  it.each<[string, Partial<Activite>, Partial<OptionsChoix>]>([
    ["a child too young", { age_min_mois: 12, age_max_mois: 36 }, { enfants: [onzeMois], maintenant }],
    ["too few children", { nb_enfants_min: 2 }, {}],
    ["a slot too short", { duree_min_min: 61 }, {}],
    ["outdoors in the rain", { lieu: "exterieur" }, { meteo: "pluie" }],
    ["outdoors when the group stays in", { lieu: "exterieur" }, { contexte: "tout-dedans" }],
    ["a lively one for a tired group", { energie_enfant: "dynamique" }, { contexte: "fatigues" }],
    ["an allergen in the steps", { deroule: "verser le lait" }, { enfants: [enfant(1, { allergies: "Lait" })] }],
    ["a material not at hand", { materiel_texte: "pinceaux" }, { materielDispo: [materiel(1, "ciseaux")] }],
    ["outside its yearly window", { saison_debut: "12-01", saison_fin: "12-25" }, { dateDuJour: "2026-03-10" }],
    [
      "a second festive activity in the week",
      { fete_id: "avent" },
      { saisonDejaPlaceeCetteSemaine: true, jourDeTempsFort: false },
    ],
  ])("refuse %s", (_, champs, opts) => {
    expect(choisirActivitePourPlage(MATIN, [activite("A", champs)], options(opts))).toBeNull();
  });

  it.each<[string, Partial<Activite>, Partial<OptionsChoix>]>([
    ["a child without birth date", { age_min_mois: 12, age_max_mois: 36 }, { enfants: [enfant(1)], maintenant }],
    ["outdoors in the rain when indoors is not preferred", { lieu: "exterieur" }, { meteo: "pluie", prefs: { ...options().prefs, interieurSiPluie: false } }],
    ["a material found by its singular", { materiel_texte: "pinceaux" }, { materielDispo: [materiel(1, "pinceau")] }],
    ["a window when no day is given", { saison_debut: "12-01", saison_fin: "12-25" }, {}],
    ["a festive activity on a highlight day", { fete_id: "avent" }, { saisonDejaPlaceeCetteSemaine: true, jourDeTempsFort: true }],
  ])("accept %s", (_, champs, opts) => {
    expect(choisirActivitePourPlage(MATIN, [activite("A", champs)], options(opts))?.activite.id).toBe("A");
  });

  it("takes the ages at the moment it is given, not today", () => {
    const a = activite("A", { age_min_mois: 12, age_max_mois: 36 });
    const plusTard = new Date(2026, 3, 15, 10);
    expect(choisirActivitePourPlage(MATIN, [a], options({ enfants: [onzeMois], maintenant: plusTard }))).not.toBeNull();
  });
});

describe("the reasons", () => {
  it("always name the main theme, and add the others in their order", () => {
    const a = activite("A", { theme_principal: "nature", lieu: "exterieur", energie_enfant: "calme", fete_id: "avent" });
    const contexte = scoring({ totalActivitesChoisies: 3, comptesThemes: { creatif: 3 }, feteActive: "avent" });
    expect(choisirActivitePourPlage(MATIN, [a], options({ scoring: contexte }))?.raisons).toEqual([
      "thème nature",
      "nouveau thème dans la période",
      "activité extérieure (météo OK)",
      "activité calme",
      "thème de saison avent",
    ]);
  });

  it("say nothing more of a plain activity at the start of a run", () => {
    const a = activite("A", { lieu: "les_deux", fete_id: "avent" });
    expect(choisirActivitePourPlage(MATIN, [a], options({ scoring: scoring({ feteActive: "carnaval" }) }))?.raisons).toEqual([
      "thème creatif",
    ]);
  });
});

describe("autreIdeePourPlage", () => {
  it("never gives back the current activity and draws from three even when the rules say basse", () => {
    expect(autreIdeePourPlage(MATIN, "a", CLASSEES, avecPrefs("basse", { rng: () => 0 }))?.activite.id).toBe("b");
    expect(autreIdeePourPlage(MATIN, "a", CLASSEES, avecPrefs("basse", { rng: () => 0.99 }))?.activite.id).toBe("d");
  });

  it("gives nothing when the current activity was the only one that fits", () => {
    expect(autreIdeePourPlage(MATIN, "A", [activite("A")], options())).toBeNull();
  });
});
