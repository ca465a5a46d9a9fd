import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { listActivites } from "../catalogue/activites";
import { activiteFixture, insererActivites } from "../catalogue/testing";
import { i18n } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { filtreAllergenes, filtreMateriel } from "./filtres";
import { genererPlanning } from "./generation";
import { enfant, materiel, plage, rngGraine } from "./moteur.fixtures";

// The catalogue is read in the interface language, but the filters and the plans must be the
// same in every language: allergen words are French, and a material's name is matched in the
// language it is written in, whatever the language shown.

const { modules, textesMateriel } = vi.hoisted(() => {
  const textes = {
    en: {
      ACT050: { titre: "Pancake party", materiel_texte: "Frying pan, whisk", deroule: "1. Beat the eggs.\n2. Cook." },
      ACT051: { titre: "Play dough", materiel_texte: "Salt dough, rolling pins", deroule: "1. Knead.\n2. Shape." },
    },
    es: {
      ACT050: { titre: "Fiesta de crepes", materiel_texte: "Sartén, batidor", deroule: "1. Batir los huevos.\n2. Cocinar." },
      ACT051: { titre: "Plastilina", materiel_texte: "Masa de sal, rodillos", deroule: "1. Amasar.\n2. Formar." },
    },
    de: {
      ACT050: { titre: "Pfannkuchenfest", materiel_texte: "Pfanne, Schneebesen", deroule: "1. Die Eier schlagen.\n2. Backen." },
      ACT051: { titre: "Knete", materiel_texte: "Salzteig, Nudelhölzer", deroule: "1. Kneten.\n2. Formen." },
    },
  };
  const modules: Record<string, () => Promise<unknown>> = {};
  // The material texts the build takes from those modules.
  const textesMateriel: Record<string, Record<string, string>> = {};
  for (const [code, records] of Object.entries(textes)) {
    modules[`./traductions/${code}.ts`] = async () => ({ default: records });
    modules[`./traductions/${code}-saison.ts`] = async () => ({ default: {} });
    modules[`./traductions/${code}-livret.ts`] = async () => ({ default: {} });
    for (const [id, record] of Object.entries(records)) (textesMateriel[id] ??= {})[code] = record.materiel_texte;
  }
  return { modules, textesMateriel };
});
vi.mock("../catalogue/overlayModules", () => ({
  OVERLAY_MODULES: modules,
  TEXTES_MATERIEL: async () => ({ default: textesMateriel }),
}));

const crepes = activiteFixture({
  id: "ACT050",
  titre: "Atelier crêpes",
  materiel_texte: "Poêle, fouet",
  deroule: "1. Battre les œufs.\n2. Cuire.",
});
const pate = activiteFixture({
  id: "ACT051",
  titre: "Pâte à modeler",
  materiel_texte: "Pâte à sel, rouleaux",
  deroule: "1. Pétrir.\n2. Façonner.",
});

const host = withTestHost({ openDb: true });

beforeEach(() => {
  insererActivites(host.sqlite(), [crepes, pate]);
});

afterEach(async () => {
  await i18n.changeLanguage("fr");
});

describe.each([["fr"], ["en"], ["es"], ["de"]])("with the interface in %s", (langue) => {
  it("keeps egg activities away from a child whose note names eggs", async () => {
    await i18n.changeLanguage(langue);
    const catalogue = await listActivites();
    const enfants = [{ allergies: null }, { allergies: "Allergie aux Œufs" }];
    const gardees = catalogue.filter((a) => filtreAllergenes(a, enfants)).map((a) => a.id);
    expect(gardees).toEqual(["ACT051"]);
    if (langue !== "fr") expect(catalogue[0]!.titre).not.toBe(crepes.titre);
  });

  it("finds the needed materials among the childminder's French names", async () => {
    await i18n.changeLanguage(langue);
    const catalogue = await listActivites();
    const inventaire = [
      { id: 1, nom: "Rouleau à pâtisserie" },
      { id: 2, nom: "Fouet" },
    ];
    expect(catalogue.map((a) => filtreMateriel(a, inventaire))).toEqual([true, true]);
    expect(catalogue.map((a) => filtreMateriel(a, [{ id: 3, nom: "Pinceau" }]))).toEqual([false, false]);
  });
});

describe("a plan", () => {
  it("is the same in every interface language, materials it matched included", async () => {
    const plans: unknown[] = [];
    for (const langue of ["fr", "en", "es", "de"]) {
      await i18n.changeLanguage(langue);
      const catalogue = await listActivites();
      const { joursPlanifies } = genererPlanning(
        { dateDebut: new Date(2026, 2, 2), nombreJours: 5, enfantsPresents: [enfant(1), enfant(2, { allergies: "lait" })] },
        {
          catalogue,
          profilPlages: [plage(1, "09:30", "10:30"), plage(2, "15:30", "16:30")],
          materielDispo: [materiel(1, "Fouet"), materiel(2, "rolling pin"), materiel(3, "Poêle")],
          mappingMateriel: new Map(),
          rng: rngGraine(4),
          maintenant: new Date(2026, 2, 1),
        },
      );
      plans.push(joursPlanifies.map((j) => j.plages.map((p) => [p.activite?.activiteId, p.activite?.materielIds])));
    }
    expect(plans[0]).toContainEqual([
      ["ACT050", [1, 3]],
      ["ACT051", [2]],
    ]);
    expect(plans.slice(1)).toEqual([plans[0], plans[0], plans[0]]);
  });
});
