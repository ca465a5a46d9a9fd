import { describe, expect, it } from "vitest";
import { activiteFixture } from "../catalogue/testing";
import type { Activite } from "../catalogue/types";
import type { SaisonId } from "../calendar/types";
import { materielFixture } from "../materials/testing";
import {
  activitesDeLaSaison,
  correspondance,
  filtreAge,
  filtreAllergenes,
  filtreDuree,
  filtreEnergie,
  filtreFenetreSaison,
  filtreGroupe,
  filtreLieu,
  filtreMateriel,
  filtreSemaineFestive,
} from "./filtres";
import { indexInventaire } from "./preparation";
import type { HumeurGroupe, MeteoPlanning } from "./types";

const activite = activiteFixture;

const materiel = (id: number, nom: string) => ({ id, nom });

describe("filtreAge", () => {
  const maintenant = new Date(2026, 5, 15);
  it.each<[string, (string | null)[], boolean]>([
    ["no child", [], true],
    ["a child without a birth date", [null], true],
    ["an unreadable birth date", ["2025-13-40"], true],
    ["11 months", ["2025-07-15"], false],
    ["exactly 12 months", ["2025-06-15"], true],
    ["one day short of 12 months", ["2025-06-16"], false],
    ["exactly 36 months", ["2023-06-15"], true],
    ["37 months", ["2023-05-15"], false],
    ["one child out of range among others", ["2024-01-01", "2025-07-15"], false],
  ])("12–36 months with %s → %s", (_, naissances, garde) => {
    const enfants = naissances.map((date_naissance) => ({ date_naissance }));
    expect(filtreAge(activite(), enfants, maintenant)).toBe(garde);
  });
});

describe("filtreGroupe", () => {
  it.each<[number | null, number | null, number, boolean]>([
    [2, 4, 0, true],
    [2, 4, 1, false],
    [2, 4, 2, true],
    [2, 4, 4, true],
    [2, 4, 5, false],
    [null, null, 9, true],
    [null, 1, 2, false],
  ])("min %s max %s with %s children → %s", (nb_enfants_min, nb_enfants_max, n, garde) => {
    expect(filtreGroupe({ nb_enfants_min, nb_enfants_max }, Array.from({ length: n }))).toBe(garde);
  });
});

describe("filtreDuree", () => {
  it.each<[string, string, number, boolean]>([
    ["10:30", "10:30", 0, false],
    ["10:30", "10:00", 0, false],
    ["10:00", "10:45", 30, true],
    ["10:00", "10:45", 45, true],
    ["10:00", "10:45", 46, false],
    ["9", "10", 60, true],
    ["10:00", "", 5, false],
    ["1O:00", "11:00", 5, false],
  ])("%s–%s for a minimum of %s → %s", (heure_debut, heure_fin, duree_min_min, garde) => {
    expect(filtreDuree({ duree_min_min }, { heure_debut, heure_fin })).toBe(garde);
  });
});

describe("filtreLieu", () => {
  it.each<[Activite["lieu"], MeteoPlanning, HumeurGroupe, boolean, boolean]>([
    ["exterieur", "favorable", "normal", true, true],
    ["exterieur", "pluie", "normal", true, false],
    ["exterieur", "froid", "normal", true, false],
    ["exterieur", "froid", "normal", false, true],
    ["exterieur", "pluie", "energiques", false, true],
    ["exterieur", "favorable", "tout-dedans", true, false],
    ["exterieur", "favorable", "tout-dedans", false, false],
    ["les_deux", "pluie", "tout-dedans", true, true],
    ["interieur", "pluie", "tout-dedans", true, true],
  ])("%s, %s, %s, indoor if rain %s → %s", (lieu, meteo, humeur, interieurSiPluie, garde) => {
    expect(filtreLieu({ lieu }, meteo, humeur, interieurSiPluie)).toBe(garde);
  });

  it("keeps outdoor activities indoors on rain unless told otherwise", () => {
    expect(filtreLieu({ lieu: "exterieur" }, "pluie", "normal")).toBe(false);
  });
});

describe("filtreEnergie", () => {
  it.each<[Activite["energie_enfant"], HumeurGroupe, boolean]>([
    ["dynamique", "fatigues", false],
    ["dynamique", "patraque", false],
    ["dynamique", "normal", true],
    ["dynamique", "tout-dedans", true],
    ["moderee", "fatigues", true],
    ["calme", "patraque", true],
  ])("%s with mood %s → %s", (energie_enfant, humeur, garde) => {
    expect(filtreEnergie({ energie_enfant }, humeur)).toBe(garde);
  });
});

describe("filtreAllergenes", () => {
  const gateau = activite({
    titre: "Petits sablés",
    materiel_texte: "Farine, beurre, sucre",
    deroule: "1. Casser les œufs de Pâques.\n2. Mélanger.",
  });
  it.each<[string, (string | null | undefined)[], Partial<Activite>, boolean]>([
    ["no child", [], {}, true],
    ["notes naming no allergen", ["rien à signaler", null, undefined], {}, true],
    ["Œufs against oeufs de pâques in the steps", ["Œufs"], {}, false],
    ["farine against the materials", ["allergie à la farine"], {}, false],
    // "ble" is a substring of "sables": a note of blé refuses sablés.
    ["blé against sablés in the title", ["blé"], {}, false],
    ["blé against a table", ["blé"], { titre: "Table lumineuse", materiel_texte: "", deroule: "" }, false],
    ["noix against nothing in the texts", ["noix"], {}, true],
    ["one child among several", [null, "lait", "arachide"], { materiel_texte: "lait, sucre" }, false],
  ])("%s → %s", (_, notes, champs, garde) => {
    const enfants = notes.map((allergies) => ({ allergies }));
    expect(filtreAllergenes({ ...gateau, ...champs }, enfants)).toBe(garde);
  });

  it("searches the stored French texts, not the displayed ones", () => {
    const traduite = {
      ...gateau,
      titre: "Shortbread",
      materiel_texte: "Flour, butter, sugar",
      deroule: "1. Crack the Easter eggs.",
      textes_fr: { ...gateau },
    };
    expect(filtreAllergenes(traduite, [{ allergies: "œufs" }])).toBe(false);
    expect(filtreAllergenes(traduite, [{ allergies: "farine" }])).toBe(false);
  });
});

describe("filtreMateriel", () => {
  const inventaire = [materiel(1, "Pinceau rond"), materiel(2, "Rouleau de papier kraft"), materiel(3, "Bassine")];
  it.each<[string, string, number[] | undefined, boolean]>([
    ["nothing needed (French)", "Aucun", undefined, true],
    ["nothing needed (English)", "None", undefined, true],
    ["nothing needed (Spanish)", "Nada", undefined, true],
    ["nothing needed (German)", "Keine", undefined, true],
    ["an empty text", "", undefined, true],
    ["a plural found through its singular", "Peinture, pinceaux, grand papier", undefined, true],
    ["nothing of the list at hand", "Gouache, éponges, grand carton", undefined, false],
    ["only filler and short words", "sac, petit, grand", undefined, true],
    ["a word after en", "bouchons en kraft", undefined, false],
    ["the mapping overrides matching words", "pinceaux, bassine", [1, 9], false],
    ["the mapping overrides missing words", "gouache, éponges", [1, 3], true],
    ["an empty mapping entry falls back to words", "bassine", [], true],
  ])("%s → %s", (_, materiel_texte, ids, garde) => {
    const mapping = ids ? new Map([["ACT900", ids]]) : undefined;
    expect(filtreMateriel(activite({ materiel_texte }), inventaire, mapping)).toBe(garde);
  });

  it("never matches a filler word, even when a material carries it", () => {
    expect(filtreMateriel(activite({ materiel_texte: "grand drap" }), [materiel(1, "Grand tapis")])).toBe(false);
  });

  it("matches the stored French words, not the displayed ones", () => {
    const traduite = activite({
      materiel_texte: "Paint, brushes",
      textes_fr: { ...activite({ materiel_texte: "Peinture, pinceaux" }) },
    });
    expect(filtreMateriel(traduite, [materiel(1, "pinceau")])).toBe(true);
    expect(filtreMateriel(traduite, [materiel(1, "brush")])).toBe(false);
  });
});

describe("filtreFenetreSaison", () => {
  it.each<[string | null, string | null, string | Date, boolean]>([
    [null, null, "2026-06-01", true],
    ["03-20", null, "2026-06-01", true],
    ["11-15", "01-10", "2026-12-31", true],
    ["11-15", "01-10", "2027-01-05", true],
    ["11-15", "01-10", "2027-01-10", true],
    ["11-15", "01-10", "2027-01-11", false],
    ["11-15", "01-10", "2026-11-14", false],
    ["03-20", "04-30", "2026-04-30", true],
    ["03-20", "04-30", "2026-03-20", true],
    ["03-20", "04-30", "2026-05-01", false],
    ["03-20", "04-30", new Date(2026, 3, 5), true],
    ["03-20", "04-30", new Date(2026, 2, 19, 23, 59), false],
  ])("%s to %s on %s → %s", (saison_debut, saison_fin, date, garde) => {
    expect(filtreFenetreSaison({ saison_debut, saison_fin }, date)).toBe(garde);
  });
});

describe("filtreSemaineFestive", () => {
  it.each<[string | null, boolean, boolean, boolean]>([
    ["citrouilles", true, false, false],
    ["citrouilles", true, true, true],
    ["citrouilles", false, false, true],
    [null, true, false, true],
  ])("period %s, placed this week %s, highlight %s → %s", (fete_id, placee, tempsFort, garde) => {
    expect(filtreSemaineFestive({ fete_id }, placee, tempsFort)).toBe(garde);
  });
});

describe("activitesDeLaSaison", () => {
  const catalogue = [
    activite({ id: "A", materiel_texte: "Feuilles mortes, panier" }),
    activite({ id: "B", materiel_texte: "Aucun" }),
    activite({ id: "C", materiel_texte: "Pinceaux" }),
    activite({ id: "D", materiel_texte: "Gouache" }),
    activite({ id: "E", materiel_texte: "grand, petits" }),
  ];
  // The brushes are at hand but not tagged with the season.
  const materiels = [
    materielFixture(7, "Panier en osier", { saisons: ["automne"] }),
    materielFixture(6, "Pinceaux", { saisons: ["ete"] }),
    materielFixture(8, "Marrons", { saisons: ["automne", "hiver"] }),
  ];
  const deSaison = (mapping?: Map<string, number[]>, saison: SaisonId = "automne") => {
    const index = indexInventaire(materiels);
    const correspondances = catalogue.map((a) => correspondance(a, index, mapping));
    return activitesDeLaSaison(catalogue, correspondances, materiels, saison);
  };

  it("holds the activities whose words or mapping meet the season's materials", () => {
    const mapping = new Map([
      ["C", [8, 99]],
      ["A", [99, 6]],
    ]);
    expect(deSaison(mapping)).toEqual(new Set(["C"]));
    expect(deSaison()).toEqual(new Set(["A"]));
    expect(deSaison(undefined, "ete")).toEqual(new Set(["C"]));
  });

  it("is empty without materials of the season", () => {
    expect(deSaison(undefined, "printemps")).toEqual(new Set());
  });

  it("is kept with the material answers until an item's season tags, an item or an activity's id change", () => {
    const index = indexInventaire(materiels);
    const correspondances = catalogue.map((a) => correspondance(a, index));
    const items = materiels.map((m) => ({ ...m, saisons: [...m.saisons] }));
    const premiere = activitesDeLaSaison(catalogue, correspondances, items, "ete");
    expect(activitesDeLaSaison(catalogue, correspondances, items, "ete")).toBe(premiere);
    items[0]!.saisons.push("ete");
    expect(activitesDeLaSaison(catalogue, correspondances, items, "ete")).toEqual(new Set(["A", "C"]));
    const renumerotes = items.map((m, i) => ({ ...m, id: i === 0 ? 70 : m.id }));
    expect(activitesDeLaSaison(catalogue, correspondances, renumerotes, "ete")).toEqual(new Set(["A", "C"]));
    const autres = catalogue.map((a) => ({ ...a, id: `${a.id}2` }));
    expect(activitesDeLaSaison(autres, correspondances, renumerotes, "ete")).toEqual(new Set(["A2", "C2"]));
  });
});
