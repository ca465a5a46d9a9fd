import { describe, expect, it, vi } from "vitest";
import type { Activite } from "../catalogue/types";
import type { NomJour } from "../data/dates";
import { genererPlanning } from "./generation";
import type { ContextePlanning, DemandePlanning, JourPlanifie, PlageProfil } from "./modele";
import { activite, enfant, materiel, plage, rngGraine, SEMAINE } from "./moteur.fixtures";

// 2026-03-02 is a Monday.
const LUNDI = new Date(2026, 2, 2);
const MERCREDI = new Date(2026, 2, 4);
const VENDREDI = new Date(2026, 2, 6);
const TOUS_LES_JOURS: NomJour[] = [...SEMAINE, "samedi", "dimanche"];

function contexte(catalogue: readonly Activite[], profilPlages: readonly PlageProfil[], champs: Partial<ContextePlanning> = {}) {
  return { catalogue, profilPlages, materielDispo: [], mappingMateriel: new Map(), rng: () => 0, ...champs };
}

function demande(dateDebut: Date, nombreJours: number, champs: Partial<DemandePlanning> = {}): DemandePlanning {
  return { dateDebut, nombreJours, enfantsPresents: [enfant(1)], ...champs };
}

const ids = (jour: JourPlanifie) => jour.plages.map((p) => p.activite?.activiteId ?? null);

const UNE_PLAGE = [plage(1, "09:30", "10:30")];
const TROIS = [activite("A"), activite("B"), activite("C")];

describe("the number of days", () => {
  it.each([0, 31, -1, Number.NaN, 2.5, 1e-9, Number.POSITIVE_INFINITY, "7" as unknown as number])("refuses %s days", (n) => {
    expect(() => genererPlanning(demande(LUNDI, n), contexte(TROIS, UNE_PLAGE))).toThrow(
      `nombreJours doit être un nombre entier entre 1 et 30 (reçu : ${String(n)})`,
    );
  });

  it.each([new Date(Number.NaN), "2026-03-02" as unknown as Date, null as unknown as Date])(
    "refuses the unreadable start date %s",
    (dateDebut) => {
      expect(() => genererPlanning(demande(dateDebut, 3), contexte(TROIS, UNE_PLAGE))).toThrow(
        "dateDebut n'est pas une date lisible",
      );
    },
  );

  it.each([
    ["no presence days nor half days", {}, [[null], [null]]],
    ["presence days without half days", { jours_presence: SEMAINE }, [["A"], ["B"]]],
    ["half days that are not a map", { jours_presence: SEMAINE, demi_journees: "x" }, [["A"], ["B"]]],
  ])("plans around a child with %s", (_nom, champs, attendu) => {
    const partiel = { ...enfant(1), jours_presence: undefined, demi_journees: undefined, ...champs } as never;
    const jours = genererPlanning(demande(LUNDI, 2, { enfantsPresents: [partiel] }), contexte(TROIS, UNE_PLAGE));
    expect(jours.joursPlanifies.map(ids)).toEqual(attendu);
  });

  it.each([1, 30])("plans %i days, one per date in order", (n) => {
    const jours = genererPlanning(demande(LUNDI, n), contexte(TROIS, UNE_PLAGE)).joursPlanifies;
    expect(jours).toHaveLength(n);
    expect(jours[0]?.date).toBe("2026-03-02");
    expect(jours.at(-1)?.date).toBe(n === 1 ? "2026-03-02" : "2026-03-31");
  });
});

describe("which days are planned", () => {
  it("keeps the weekend's slots empty and does not count it under the minimum", () => {
    const enfants = [enfant(1, { jours_presence: TOUS_LES_JOURS })];
    const resultat = genererPlanning(demande(VENDREDI, 3, { enfantsPresents: enfants }), contexte(TROIS, UNE_PLAGE));
    expect(resultat.joursPlanifies.map(ids)).toEqual([["A"], [null], [null]]);
    expect(resultat.joursPlanifies[1]?.plages[0]).toEqual({
      plageHoraireId: 1,
      heureDebut: "09:30",
      heureFin: "10:30",
      type: "activite_dirigee",
      nom: "plage 1",
    });
    expect(resultat.alertes).toEqual([{ code: "jours_sous_minimum", params: { count: 1, min: 2 } }]);
  });

  it("plans Saturday or Sunday when the preferences include them", () => {
    const enfants = [enfant(1, { jours_presence: TOUS_LES_JOURS })];
    const samedi = genererPlanning(
      demande(VENDREDI, 3, { enfantsPresents: enfants, preferences: { inclureSamedi: true } }),
      contexte(TROIS, UNE_PLAGE),
    );
    expect(samedi.joursPlanifies.map(ids)).toEqual([["A"], ["B"], [null]]);
  });

  it("leaves a day without children unplanned", () => {
    const enfants = [enfant(1, { jours_presence: ["lundi"] })];
    const resultat = genererPlanning(demande(LUNDI, 2, { enfantsPresents: enfants }), contexte(TROIS, UNE_PLAGE));
    expect(resultat.joursPlanifies.map(ids)).toEqual([["A"], [null]]);
  });
});

describe("the slots of a day", () => {
  it("gives each slot the children of its half-day, the afternoon starting at 12:00", () => {
    const enfants = [
      enfant(1, { demi_journees: { mercredi: { matin: true, aprem: false } } }),
      enfant(2, { demi_journees: { mercredi: { matin: false, aprem: false } } }),
      enfant(3),
      enfant(4, { demi_journees: { mercredi: { matin: false, aprem: true }, lundi: { matin: true, aprem: false } } }),
    ];
    const plages = [plage(1, "09:30", "10:30"), plage(2, "12:00", "12:45"), plage(3, "14:00", "15:00")];
    const jour = genererPlanning(demande(MERCREDI, 1, { enfantsPresents: enfants }), contexte(TROIS, plages)).joursPlanifies[0]!;
    expect(jour.plages.map((p) => p.activite?.enfantsConcernes)).toEqual([
      [1, 2, 3],
      [2, 3, 4],
      [2, 3, 4],
    ]);
  });

  it("leaves a slot without a child of its half-day empty", () => {
    const enfants = [enfant(1, { demi_journees: { lundi: { matin: true, aprem: false } } })];
    const plages = [plage(1, "09:30", "10:30"), plage(2, "14:00", "15:00")];
    const jour = genererPlanning(demande(LUNDI, 1, { enfantsPresents: enfants }), contexte(TROIS, plages)).joursPlanifies[0]!;
    expect(ids(jour)).toEqual(["A", null]);
  });

  it("fills only activity slots, and no more than the maximum", () => {
    const plages = [
      plage(1, "08:00", "08:30", "accueil"),
      plage(2, "09:00", "09:45"),
      plage(3, "10:00", "10:45", "activite_exterieure"),
      plage(4, "11:30", "12:30", "repas"),
      plage(5, "15:00", "15:45"),
      plage(6, "16:00", "16:45"),
    ];
    const jour = genererPlanning(demande(LUNDI, 1), contexte(TROIS, plages)).joursPlanifies[0]!;
    expect(ids(jour)).toEqual([null, "A", "B", null, "C", null]);
  });

  it("places an activity again when nothing else fits that day", () => {
    const plages = [plage(1, "09:30", "10:30"), plage(2, "15:00", "16:00")];
    const jour = genererPlanning(demande(LUNDI, 1), contexte([activite("A")], plages)).joursPlanifies[0]!;
    expect(ids(jour)).toEqual(["A", "A"]);
  });

  it("measures each slot of the day against the activity's shortest run", () => {
    const a = activite("A", { duree_min_min: 45, duree_max_min: 60 });
    const plages = [plage(1, "09:00", "10:00"), plage(2, "15:00", "15:30"), plage(3, "16:00", "16:50")];
    const jours = genererPlanning(demande(LUNDI, 2), contexte([a], plages)).joursPlanifies;
    expect(jours.map(ids)).toEqual([
      ["A", null, "A"],
      ["A", null, "A"],
    ]);
  });

  it.each<[string, string, number, number, number | null]>([
    ["09:30", "10:30", 20, 45, 45],
    ["09:30", "10:00", 20, 45, 30],
    ["09:30", "10:00", 40, 50, null],
    ["10:30", "10:30", 0, 45, null],
  ])("a slot from %s to %s with an activity of %i to %i minutes lasts %s", (debut, fin, min, max, duree) => {
    const a = activite("A", { duree_min_min: min, duree_max_min: max });
    const jour = genererPlanning(demande(LUNDI, 1), contexte([a], [plage(1, debut, fin)])).joursPlanifies[0]!;
    expect(jour.plages[0]?.activite?.duree ?? null).toBe(duree);
  });
});

describe("the chosen activity", () => {
  it("copies what the day needs of the activity and leaves out empty texts", () => {
    const a = activite("A", {
      titre: "Peinture aux doigts",
      theme_principal: "creatif",
      themes_secondaires: ["sensoriel", "motricite_fine"],
      materiel_texte: " Peinture ; grandes feuilles,, tabliers ",
      deroule: "1. Installer.",
      conseils_securite: "Surveiller.",
      energie_enfant: "calme",
      fete_id: "carnaval",
    });
    const jour = genererPlanning(
      demande(LUNDI, 1, { enfantsPresents: [enfant(7), enfant(9)] }),
      contexte([a], UNE_PLAGE, { materielDispo: [materiel(1, "peinture"), materiel(2, "ballon"), materiel(3, "Tablier")] }),
    ).joursPlanifies[0]!;
    expect(jour.plages[0]?.activite).toEqual({
      activiteId: "A",
      titre: "Peinture aux doigts",
      themes: ["creatif", "sensoriel", "motricite_fine"],
      enfantsConcernes: [7, 9],
      duree: 30,
      materielRequis: ["Peinture", "grandes feuilles", "tabliers"],
      materielIds: [1, 3],
      raisonsDuChoix: ["thème creatif", "activité calme"],
      deroule: "1. Installer.",
      conseilsSecurite: "Surveiller.",
      lieu: "interieur",
      energieEnfant: "calme",
      feteId: "carnaval",
    });
  });
});

describe("weather, mood and preferences", () => {
  const dehors = [activite("D", { lieu: "exterieur", energie_enfant: "dynamique" })];
  const pluieLeMardi = [{ date: new Date(2026, 2, 3, 15, 0), condition: "pluie" as const }];

  it("reads the weather and the mood of each day by its date", () => {
    const resultat = genererPlanning(
      demande(LUNDI, 3, { meteoPrevue: pluieLeMardi, contextes: [{ date: new Date(2026, 2, 4, 8), type: "fatigues" }] }),
      contexte(dehors, UNE_PLAGE),
    );
    expect(resultat.joursPlanifies.map(ids)).toEqual([["D"], [null], [null]]);
  });

  it("ignores the forecast when the weather is not taken into account", () => {
    const resultat = genererPlanning(
      demande(LUNDI, 3, { meteoPrevue: pluieLeMardi, preferences: { adaptationMeteo: false } }),
      contexte(dehors, UNE_PLAGE),
    );
    expect(resultat.joursPlanifies.map(ids)).toEqual([["D"], ["D"], ["D"]]);
  });

  it("lays the request's preferences over the context's, field by field", () => {
    const plages = [plage(1, "09:00", "09:45"), plage(2, "10:00", "10:45"), plage(3, "15:00", "15:45")];
    const resultat = genererPlanning(
      demande(LUNDI, 1, { preferences: { activitesMax: 2, activitesMin: undefined } }),
      contexte(TROIS, plages, { preferences: { activitesMax: 1, activitesMin: 3 } }),
    );
    expect(resultat.joursPlanifies.map(ids)).toEqual([["A", "B", null]]);
    expect(resultat.alertes).toEqual([{ code: "jours_sous_minimum", params: { count: 1, min: 3 } }]);
  });
});

describe("the festive week", () => {
  it("allows one festive activity a week, more on highlight days, and starts afresh on Monday", () => {
    const catalogue = [activite("F1", { fete_id: "avent" }), activite("F2", { fete_id: "avent" }), activite("N")];
    const resultat = genererPlanning(
      demande(LUNDI, 8, { preferences: { varieteParJour: "basse" } }),
      contexte(catalogue, UNE_PLAGE, {
        feteActive: "avent",
        tempsFort: (cle) => (cle === "2026-03-04" ? { nature: "fete", id: "mardi_gras" } : null),
      }),
    );
    expect(resultat.joursPlanifies.map(ids)).toEqual([["F1"], ["N"], ["F2"], ["N"], ["N"], [null], [null], ["F1"]]);
    expect(resultat.joursPlanifies.map((j) => j.tempsFort ?? null)).toEqual([
      null,
      null,
      { nature: "fete", id: "mardi_gras" },
      null,
      null,
      null,
      null,
      null,
    ]);
  });
});

describe("the random generator", () => {
  const catalogue = Array.from({ length: 8 }, (_, i) => activite(`A${i}`));

  it("gives the same plan for the same inputs", () => {
    const une = () => genererPlanning(demande(LUNDI, 10), contexte(catalogue, UNE_PLAGE, { rng: () => 0.7 }));
    expect(une()).toEqual(une());
  });

  it("falls back on the platform's generator", () => {
    vi.spyOn(Math, "random").mockReturnValue(0.99);
    const { rng: _, ...sansRng } = contexte(catalogue, UNE_PLAGE);
    expect(genererPlanning(demande(LUNDI, 1), sansRng).joursPlanifies.map(ids)).toEqual([["A2"]]);
    expect(Math.random).toHaveBeenCalledTimes(1);
  });
});

describe("one day's activities", () => {
  const JOURNEE = [plage(1, "09:30", "10:00"), plage(2, "10:30", "11:00"), plage(3, "16:00", "16:30")];

  it.each([
    ["four fit every slot", [activite("A"), activite("B"), activite("C"), activite("D")], 3],
    ["the last slot is short but two others fit it", [activite("A"), activite("B"), activite("C", { duree_min_min: 10, duree_max_min: 15 }), activite("D", { duree_min_min: 10, duree_max_min: 15 })], 3],
    ["only one fits at all", [activite("A")], 1],
  ])("never repeats an activity while another fits its slot: %s", (_cas, catalogue, differentes) => {
    for (let graine = 0; graine < 40; graine += 1) {
      const rng = rngGraine(graine);
      const resultat = genererPlanning(
        demande(LUNDI, 5, { preferences: { varieteParJour: "haute" } }),
        contexte(catalogue, JOURNEE, { rng }),
      );
      for (const jour of resultat.joursPlanifies) {
        const places = ids(jour).filter((id) => id !== null);
        expect(new Set(places).size, `${jour.date}: ${places.join(", ")}`).toBe(Math.min(differentes, places.length));
      }
    }
  });
});
