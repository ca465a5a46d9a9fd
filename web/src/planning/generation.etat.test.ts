import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Activite } from "../catalogue/types";
import { genererPlanning } from "./generation";
import type { ContextePlanning, DemandePlanning, OptionsChoix } from "./modele";
import { activite, enfant, materiel, plage } from "./moteur.fixtures";

// What the run hands to each slot choice: the recent days, the counts, the recent ids and
// the calendar flags, recorded as they were at the moment of the call.

interface Appel {
  plage: number;
  themesRecents: string[][];
  comptesThemes: Partial<Record<string, number>>;
  total: number;
  recents: string[];
  exclus: string[];
  meteo: string;
  meteoFavorable: boolean;
  feteActive: string | null | undefined;
  deSaison: string[];
  premierJourDeSaison: boolean | undefined;
  semaineFestive: boolean | undefined;
  tempsFort: boolean | undefined;
  dateDuJour: unknown;
}

const suivi = vi.hoisted(() => ({ appels: [] as unknown[], saisons: [] as unknown[] }));

vi.mock("./choix", async (importOriginal) => {
  const vrai = await importOriginal<typeof import("./choix")>();
  return {
    ...vrai,
    choisirActivitePourPlage: (plage: { id: number }, catalogue: readonly Activite[], options: OptionsChoix, memo?: never) => {
      const s = options.scoring;
      suivi.appels.push({
        plage: plage.id,
        themesRecents: s.themesRecents.map((l) => [...l]),
        comptesThemes: { ...s.comptesThemes },
        total: s.totalActivitesChoisies,
        recents: [...s.idsRecemmentUsees].sort(),
        exclus: [...(options.idsExclus ?? [])].sort(),
        meteo: options.meteo,
        meteoFavorable: s.meteoFavorable,
        feteActive: s.feteActive,
        deSaison: [...(s.activitesDeSaison ?? [])].sort(),
        premierJourDeSaison: s.premierJourDeSaison,
        semaineFestive: options.saisonDejaPlaceeCetteSemaine,
        tempsFort: options.jourDeTempsFort,
        dateDuJour: options.dateDuJour,
      } satisfies Appel);
      return vrai.choisirActivitePourPlage(plage as never, catalogue, options, memo);
    },
  };
});

vi.mock("./filtres", async (importOriginal) => {
  const vrai = await importOriginal<typeof import("./filtres")>();
  return {
    ...vrai,
    activitesDeLaSaison: (...args: Parameters<typeof vrai.activitesDeLaSaison>) => {
      const [, , materiels, saison] = args;
      suivi.saisons.push(materiels.filter((m) => m.saisons.includes(saison)).map((m) => m.nom));
      return vrai.activitesDeLaSaison(...args);
    },
  };
});

const appels = () => suivi.appels as Appel[];
const LUNDI = new Date(2026, 2, 2);
const UNE_PLAGE = [plage(1, "09:30", "10:30")];
// One theme per activity, so that each day's list shows which one was placed.
const CATALOGUE = [
  activite("A", { theme_principal: "langage" }),
  activite("B", { theme_principal: "musical" }),
  activite("C", { theme_principal: "logique" }),
  activite("D", { theme_principal: "nature" }),
];

function lancer(demande: Partial<DemandePlanning>, contexte: Partial<ContextePlanning> = {}) {
  return genererPlanning(
    { dateDebut: LUNDI, nombreJours: 1, enfantsPresents: [enfant(1)], ...demande },
    { catalogue: CATALOGUE, profilPlages: UNE_PLAGE, materielDispo: [], mappingMateriel: new Map(), rng: () => 0, ...contexte },
  );
}

beforeEach(() => {
  suivi.appels.length = 0;
  suivi.saisons.length = 0;
});

describe("the run's memory", () => {
  it("shows the last days' main themes, oldest first, and an empty list for a day not planned", () => {
    lancer({ dateDebut: new Date(2026, 2, 5), nombreJours: 5, preferences: { delaiThemeJours: 2, varieteParJour: "basse" } });
    // Thursday A, Friday B, the weekend unplanned, Monday C.
    expect(appels().map((a) => a.themesRecents)).toEqual([[], [["langage"]], [[], []]]);
  });

  it("looks back as many days as the rules say, and not at all at zero", () => {
    lancer({ nombreJours: 4, preferences: { delaiThemeJours: 2, varieteParJour: "basse" } });
    expect(appels().map((a) => a.themesRecents)).toEqual([[], [["langage"]], [["langage"], ["musical"]], [["musical"], ["logique"]]]);
    suivi.appels.length = 0;
    lancer({ nombreJours: 3, preferences: { delaiThemeJours: 0 } });
    expect(appels().map((a) => a.themesRecents)).toEqual([[], [], []]);
  });

  it("counts the ids of the context and of the last days of the run as recent", () => {
    lancer(
      { nombreJours: 3, preferences: { delaiMaterielJours: 1, varieteParJour: "basse" } },
      { idsRecemmentUsees: new Set(["X"]) },
    );
    expect(appels().map((a) => a.recents)).toEqual([["X"], ["A", "X"], ["B", "X"]]);
  });

  it("counts the earlier slots of the same day in the totals, the recent ids and the exclusions", () => {
    lancer({ preferences: { varieteParJour: "basse" } }, { profilPlages: [plage(1, "09:00", "09:45"), plage(2, "10:00", "10:45")] });
    expect(appels().map(({ total, comptesThemes, recents, exclus }) => ({ total, comptesThemes, recents, exclus }))).toEqual([
      { total: 0, comptesThemes: {}, recents: [], exclus: [] },
      { total: 1, comptesThemes: { langage: 1 }, recents: ["A"], exclus: ["A"] },
    ]);
  });
});

describe("the day's weather and calendar", () => {
  it.each<[boolean, "favorable" | "pluie" | undefined, string, boolean]>([
    [true, undefined, "favorable", true],
    [true, "pluie", "pluie", false],
    [false, "pluie", "favorable", false],
    [false, undefined, "favorable", false],
  ])("weather taken into account %s, forecast %s: %s, fine %s", (adaptationMeteo, prevue, meteo, meteoFavorable) => {
    const meteoPrevue = prevue ? [{ date: LUNDI, condition: prevue }] : [];
    lancer({ meteoPrevue, preferences: { adaptationMeteo } });
    expect(appels()[0]).toMatchObject({ meteo, meteoFavorable });
  });

  it("resolves the festive theme and the highlight of each day by its key", () => {
    lancer(
      { nombreJours: 3 },
      {
        feteActive: (cle) => (cle === "2026-03-03" ? "carnaval" : null),
        tempsFort: (cle) => (cle === "2026-03-04" ? { nature: "saison", id: "printemps" } : null),
      },
    );
    expect(appels().map(({ feteActive, tempsFort, premierJourDeSaison, dateDuJour }) => [feteActive, tempsFort, premierJourDeSaison, dateDuJour])).toEqual([
      [null, false, false, "2026-03-02"],
      ["carnaval", false, false, "2026-03-03"],
      [null, true, true, "2026-03-04"],
    ]);
  });

  it("takes a fixed festive theme as the value of every day", () => {
    lancer({ nombreJours: 2 }, { feteActive: "avent" });
    expect(appels().map((a) => a.feteActive)).toEqual(["avent", "avent"]);
  });

  it("marks the week once a festive activity is placed in it", () => {
    const catalogue = [activite("F", { fete_id: "avent" }), activite("N")];
    lancer({ dateDebut: new Date(2026, 2, 6), nombreJours: 4, enfantsPresents: [enfant(1)] }, { catalogue });
    // Friday F, the weekend unplanned, Monday a new week.
    expect(appels().map((a) => a.semaineFestive)).toEqual([false, false]);
    suivi.appels.length = 0;
    lancer({ nombreJours: 2 }, { catalogue });
    expect(appels().map((a) => a.semaineFestive)).toEqual([false, true]);
  });

  it("builds each season's set once, from the materials of that season at hand", () => {
    const materielDispo = [
      materiel(1, "pinceau", { saisons: ["hiver"] }),
      materiel(2, "seau", { saisons: ["ete"] }),
      materiel(3, "pelle", { saisons: ["printemps"] }),
    ];
    const catalogue = [...CATALOGUE, activite("P", { materiel_texte: "pinceaux" }), activite("S", { materiel_texte: "pelles" })];
    lancer(
      { nombreJours: 4 },
      { catalogue, materielDispo, saisonActive: (cle) => (cle < "2026-03-04" ? "hiver" : "printemps") },
    );
    expect(appels().map((a) => a.deSaison)).toEqual([["P"], ["P"], ["S"], ["S"]]);
    expect(suivi.saisons).toEqual([["pinceau"], ["pelle"]]);
  });

  it("has no season set without a season", () => {
    lancer({ nombreJours: 2 }, { materielDispo: [materiel(1, "pinceau", { saisons: ["hiver"] })] });
    expect(appels().map((a) => a.deSaison)).toEqual([[], []]);
    expect(suivi.saisons).toEqual([]);
  });
});
