import { describe, expect, it } from "vitest";
import { buildAlertes } from "./alertes";
import { genererPlanning } from "./generation";
import type { JourPlanifie, PlagePlanifiee, StatistiquesPlanning } from "./modele";
import { activite, enfant, plage } from "./moteur.fixtures";
import { computeStatistiques } from "./statistiques";

function placee(id: number, activiteId: string | null, duree = 30, type: PlagePlanifiee["type"] = "activite_dirigee"): PlagePlanifiee {
  const base = { plageHoraireId: id, heureDebut: "09:00", heureFin: "10:00", type, nom: "x" };
  if (!activiteId) return base;
  return {
    ...base,
    activite: { activiteId, titre: activiteId, themes: [], enfantsConcernes: [], duree, materielRequis: [], raisonsDuChoix: [] },
  };
}

const CATALOGUE = [
  activite("IN", { theme_principal: "langage", lieu: "interieur" }),
  activite("EX", { theme_principal: "motricite_globale", lieu: "exterieur" }),
  activite("LD", { theme_principal: "langage", lieu: "les_deux" }),
];

describe("computeStatistiques", () => {
  it("counts open slots, activities, themes, minutes and outdoor days", () => {
    const jours: JourPlanifie[] = [
      { date: "2026-03-02", plages: [placee(1, null, 0, "accueil"), placee(2, "IN", 20), placee(3, "EX", 45, "activite_exterieure")] },
      { date: "2026-03-03", plages: [placee(2, "LD", 30), placee(4, "IN", 25), placee(5, null)] },
      { date: "2026-03-04", plages: [placee(2, "IN", 10), placee(6, "RETIREE", 15)] },
      { date: "2026-03-05", plages: [] },
    ];
    expect(computeStatistiques(jours, CATALOGUE)).toEqual({
      totalActivitesPlanifiees: 6,
      totalPlagesOuvertes: 7,
      repartitionThemes: { langage: 4, motricite_globale: 1 },
      dureeMinutesActivites: 145,
      joursAvecExterieur: 2,
    });
  });

  it("reads the catalogue as it is at each call, even changed in place", () => {
    const catalogue = CATALOGUE.map((a) => ({ ...a }));
    const jours: JourPlanifie[] = [{ date: "2026-03-02", plages: [placee(2, "IN", 20), placee(3, "NEUF", 20)] }];
    expect(computeStatistiques(jours, catalogue).repartitionThemes).toEqual({ langage: 1 });
    catalogue[1]!.id = "NEUF";
    catalogue[0] = { ...catalogue[0]!, theme_principal: "musical" };
    expect(computeStatistiques(jours, catalogue).repartitionThemes).toEqual({ musical: 1, motricite_globale: 1 });
  });
});

describe("buildAlertes", () => {
  const stats = (champs: Partial<StatistiquesPlanning>): StatistiquesPlanning => ({
    totalActivitesPlanifiees: 4,
    totalPlagesOuvertes: 10,
    repartitionThemes: { motricite_globale: 1 },
    dureeMinutesActivites: 120,
    joursAvecExterieur: 1,
    ...champs,
  });
  const vide = stats({ totalActivitesPlanifiees: 0, repartitionThemes: {}, joursAvecExterieur: 0 });

  it.each<[string, StatistiquesPlanning, number, ReturnType<typeof enfant>[], string[]]>([
    ["nothing placed, some child comes on other days", vide, 5, [enfant(1, { jours_presence: ["samedi"] })], ["aucune_activite_placee"]],
    ["nothing placed, no child comes on any day", vide, 5, [enfant(1, { jours_presence: [] })], ["aucun_enfant_present"]],
    ["nothing placed, no child at all", vide, 1, [], ["aucun_enfant_present"]],
    ["nothing placed and no activity slot", stats({ totalActivitesPlanifiees: 0, totalPlagesOuvertes: 0 }), 5, [], []],
    ["a balanced period", stats({}), 5, [enfant(1)], []],
    [
      "five days without outdoor nor gross motor activity",
      stats({ joursAvecExterieur: 0, repartitionThemes: { langage: 4 } }),
      5,
      [enfant(1)],
      ["aucune_activite_exterieure", "aucune_motricite_globale"],
    ],
    ["four days say too little", stats({ joursAvecExterieur: 0, repartitionThemes: {} }), 4, [enfant(1)], []],
  ])("%s", (_, statistiques, jours, enfants, codes) => {
    expect(buildAlertes(statistiques, jours, enfants).map((a) => a.code)).toEqual(codes);
  });
});

describe("the alerts of a run", () => {
  const LUNDI = new Date(2026, 2, 2);
  const contexte = { catalogue: CATALOGUE.slice(0, 1), profilPlages: [plage(1, "09:30", "10:30")], materielDispo: [], mappingMateriel: new Map(), rng: () => 0 };

  const run = (n: number, champs = {}) =>
    genererPlanning({ dateDebut: LUNDI, nombreJours: n, enfantsPresents: [enfant(1)], ...champs }, contexte);

  it.each<[number, string[]]>([
    [4, []],
    [5, ["aucune_activite_exterieure", "aucune_motricite_globale"]],
  ])("a run of %i indoor days raises %j", (n, codes) => {
    expect(run(n, { preferences: { activitesMin: 1 } }).alertes.map((a) => a.code)).toEqual(codes);
  });

  it("puts the days under the minimum last", () => {
    expect(run(5).alertes).toEqual([
      { code: "aucune_activite_exterieure" },
      { code: "aucune_motricite_globale" },
      { code: "jours_sous_minimum", params: { count: 5, min: 2 } },
    ]);
  });

  it.each<[string, ReturnType<typeof enfant>[], string]>([
    ["some child with presence days", [enfant(1, { jours_presence: ["samedi"] })], "aucune_activite_placee"],
    ["no child with any", [enfant(1, { jours_presence: [] })], "aucun_enfant_present"],
  ])("with nobody present on any day and %s", (_, enfants, code) => {
    const resultat = genererPlanning({ dateDebut: LUNDI, nombreJours: 5, enfantsPresents: enfants }, contexte);
    expect(resultat.alertes).toEqual([{ code }]);
    expect(resultat.statistiques).toMatchObject({ totalActivitesPlanifiees: 0, totalPlagesOuvertes: 5 });
  });
});
