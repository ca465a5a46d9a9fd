import { describe, expect, it } from "vitest";
import { activiteFixture } from "../catalogue/testing";
import { toDateKey, type NomJour } from "../data/dates";
import type { Materiel } from "../materials/types";
import { PREFERENCES_PAR_DEFAUT, type ContextePlanning, type PlagePlanifiee } from "../planning/modele";
import { autreIdeePourPlage } from "../planning/choix";
import { optionsAutreIdee, plageAvecAutreActivite, prochainJourPresent } from "./journee";
import type { EnfantDuJour } from "./types";

const enfant = (id: number, jours: NomJour[]): EnfantDuJour => ({
  id,
  prenom: `E${id}`,
  date_naissance: "2023-01-01",
  photo_path: null,
  jours_presence: jours,
  demi_journees: {},
  allergies: null,
});

// Monday 10 March 2025.
const LUNDI = new Date(2025, 2, 10, 9, 0);

describe("the next day with children", () => {
  it.each<[string, EnfantDuJour[], { date: string; jourFr: string; enfantIds: number[]; offset: number } | null]>([
    ["tomorrow", [enfant(1, ["mardi"]), enfant(2, ["mardi", "jeudi"]), enfant(3, ["jeudi"])], { date: "2025-03-11", jourFr: "mardi", enfantIds: [1, 2], offset: 1 }],
    ["three days ahead", [enfant(3, ["jeudi"])], { date: "2025-03-13", jourFr: "jeudi", enfantIds: [3], offset: 3 }],
    ["today's weekday comes back after a week", [enfant(4, ["lundi"])], { date: "2025-03-17", jourFr: "lundi", enfantIds: [4], offset: 7 }],
    ["nobody ever", [enfant(5, [])], null],
  ])("%s", (_cas, enfants, attendu) => {
    const prochain = prochainJourPresent(LUNDI, enfants);
    expect(prochain && { ...prochain, date: toDateKey(prochain.date) }).toEqual(attendu);
  });

  it("looks no further than the horizon", () => {
    expect(prochainJourPresent(LUNDI, [enfant(1, ["lundi"])], 6)).toBeNull();
    expect(prochainJourPresent(LUNDI, [enfant(1, ["lundi"])], 7)?.offset).toBe(7);
  });
});

const plage = (duree: number): PlagePlanifiee => ({
  plageHoraireId: 7,
  heureDebut: "09:30",
  heureFin: "10:30",
  type: "activite_dirigee",
  nom: "atelier",
  activite: {
    activiteId: "ACT001",
    titre: "Parcours coussins",
    themes: ["motricite_globale"],
    enfantsConcernes: [1, 2],
    duree,
    materielRequis: ["coussins"],
    raisonsDuChoix: ["thème motricite_globale"],
    deroule: "d'abord…",
    lieu: "interieur",
    feteId: "avent",
  },
});

describe("another activity in a slot", () => {
  const nouvelle = activiteFixture({
    id: "ACT002",
    titre: "Peinture",
    theme_principal: "creatif",
    themes_secondaires: ["sensoriel", "motricite_fine"],
    duree_min_min: 15,
    duree_max_min: 25,
    materiel_texte: "pinceaux, gouache ; ; tablier ",
    deroule: "peindre",
    lieu: "exterieur",
  });

  it.each([
    ["longer than the new range", 45, 25],
    ["shorter than the new range", 10, 15],
    ["within the new range", 20, 20],
  ])("keeps a duration %s inside it", (_cas, avant, apres) => {
    expect(plageAvecAutreActivite(plage(avant), nouvelle, []).activite?.duree).toBe(apres);
  });

  it("takes the new activity's identity, themes and materials, and keeps the children", () => {
    const avant = plage(20);
    const apres = plageAvecAutreActivite(avant, nouvelle, ["activité calme"]);
    expect(apres).toEqual({
      plageHoraireId: 7,
      heureDebut: "09:30",
      heureFin: "10:30",
      type: "activite_dirigee",
      nom: "atelier",
      activite: {
        activiteId: "ACT002",
        titre: "Peinture",
        themes: ["creatif", "sensoriel", "motricite_fine"],
        enfantsConcernes: [1, 2],
        duree: 20,
        materielRequis: ["pinceaux", "gouache", "tablier"],
        raisonsDuChoix: ["activité calme"],
      },
    });
    expect(apres.activite!.enfantsConcernes).not.toBe(avant.activite!.enfantsConcernes);
    expect(plageAvecAutreActivite(avant, activiteFixture({ materiel_texte: "" }), []).activite?.materielRequis).toEqual([]);
  });
});

describe("the options of another idea", () => {
  const materiel = [{ id: 1, est_disponible: false }, { id: 2, est_disponible: true }] as Materiel[];
  const plages: PlagePlanifiee[] = [
    plage(20),
    { ...plage(20), plageHoraireId: 8, activite: { ...plage(20).activite!, activiteId: "ACT010", themes: ["langage", "musical"] } },
    { ...plage(20), plageHoraireId: 9, activite: { ...plage(20).activite!, activiteId: "ACT011", themes: ["langage"] } },
    { ...plage(20), plageHoraireId: 10, type: "repas", activite: undefined },
  ];
  const contexte = (adaptationMeteo: boolean): ContextePlanning => ({
    catalogue: [],
    profilPlages: [],
    materielDispo: [],
    mappingMateriel: new Map(),
    idsRecemmentUsees: new Set(["ACT050"]),
    preferences: { adaptationMeteo, exterieurSiBeau: false },
  });
  const options = (adaptationMeteo: boolean, condition: "pluie" | "neige" | "favorable" | "indisponible") =>
    optionsAutreIdee({
      plages,
      plage: plages[0]!,
      enfants: [],
      contexte: contexte(adaptationMeteo),
      humeur: "fatigues",
      condition,
      materiel,
      dateDuJour: "2025-03-10",
    });

  it.each([
    [true, "pluie", "pluie", false],
    [true, "neige", "froid", false],
    [true, "favorable", "favorable", true],
    [true, "indisponible", "favorable", true],
    [false, "pluie", "favorable", false],
  ] as const)("with weather adaptation %s and %s: %s, fair %s", (adaptation, condition, meteo, favorable) => {
    const o = options(adaptation, condition);
    expect(o.meteo).toBe(meteo);
    expect(o.scoring.meteoFavorable).toBe(favorable);
  });

  // The slot holds ACT001; the day's other slots hold ACT010 and ACT011.
  it.each([
    [["ACT001", "ACT010", "ACT011", "ACT030", "ACT031"], ["ACT030", "ACT031"]],
    [["ACT010", "ACT001", "ACT030"], ["ACT030"]],
    [["ACT001", "ACT010", "ACT011"], ["ACT010", "ACT011"]],
    [["ACT001"], [null]],
  ])("from the catalogue %j proposes only %j, whatever the draw", (ids, attendues) => {
    const catalogue = ids.map((id) => activiteFixture({ id, materiel_texte: "aucun", lieu: "interieur", energie_enfant: "calme" }));
    const plageProfil = { id: 7, nom: "atelier", type: "activite_dirigee" as const, heure_debut: "09:30", heure_fin: "10:30" };
    const proposees = new Set<string | null>();
    for (const tirage of [0, 0.2, 0.4, 0.6, 0.8, 0.99]) {
      const choix = autreIdeePourPlage(plageProfil, "ACT001", catalogue, { ...options(false, "favorable"), rng: () => tirage });
      proposees.add(choix?.activite.id ?? null);
    }
    expect([...proposees].sort()).toEqual(attendues);
  });

  it("weighs the other slots of the day and offers every material", () => {
    const o = options(true, "favorable");
    expect(o.scoring.comptesThemes).toEqual({ langage: 2 });
    expect(o.scoring.totalActivitesChoisies).toBe(2);
    expect([...o.scoring.idsRecemmentUsees].sort()).toEqual(["ACT010", "ACT011", "ACT050"]);
    expect(o.scoring.themesRecents).toEqual([]);
    expect(o.scoring.feteActive).toBeUndefined();
    expect(o.materielDispo).toBe(materiel);
    expect(o.contexte).toBe("fatigues");
    expect(o.prefs).toEqual({ ...PREFERENCES_PAR_DEFAUT, adaptationMeteo: true, exterieurSiBeau: false });
    expect(o.scoring.exterieurSiBeau).toBe(false);
  });
});
