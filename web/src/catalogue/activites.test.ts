import { afterEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { i18n } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { listActivites, loadActiviteMaterielMapping } from "./activites";
import { activiteFixture, insererActivites } from "./testing";

const { modules } = vi.hoisted(() => {
  const module = (records: Record<string, Record<string, string>>) => async () => ({ default: records });
  return {
    modules: {
      "./traductions/en.ts": module({
        ACT001: {
          titre: "Cushion obstacle course",
          materiel_texte: "5 to 8 cushions of various sizes, floor mat",
          deroule: "1. Lay out the cushions.\n2. Go.",
          benefices: "Balance.",
          variations: "Blindfolded",
          conseils_securite: "",
        },
      }),
      "./traductions/en-saison.ts": module({}),
      "./traductions/en-livret.ts": module({ ACT101: { titre: "Soap bubbles", materiel_texte: "   " } }),
      "./traductions/es.ts": module({}),
      "./traductions/es-saison.ts": module({}),
      "./traductions/es-livret.ts": module({}),
      "./traductions/de.ts": module({ ACT001: { titre: "Kissen-Parcours" } }),
      "./traductions/de-saison.ts": module({}),
      "./traductions/de-livret.ts": module({}),
    },
  };
});
// The material texts the build takes from those modules.
vi.mock("./overlayModules", () => ({
  OVERLAY_MODULES: modules,
  TEXTES_MATERIEL: async () => ({ default: { ACT001: { en: "5 to 8 cushions of various sizes, floor mat" } } }),
}));

const host = withTestHost();

afterEach(async () => {
  await i18n.changeLanguage("fr");
});

async function sqlite() {
  await getDb();
  return host.sqlite();
}

const coussins = activiteFixture({
  id: "ACT001",
  titre: "Parcours coussins",
  theme_principal: "motricite_globale",
  materiel_texte: "5 à 8 coussins de tailles variées, tapis de sol",
  deroule: "1. Disposer les coussins.\n2. Partir.",
  conseils_securite: "Surveiller les chutes.",
});
const bulles = activiteFixture({ id: "ACT101", titre: "Bulles de savon", materiel_texte: "Flacon de bulles et sa tige" });
const citrouille = activiteFixture({
  id: "ACTS12",
  titre: "Peindre une vraie citrouille",
  themes_secondaires: ["sensoriel", "motricite_fine"],
  saisonnalite: "Automne",
  saison_debut: "10-25",
  saison_fin: "10-31",
  fete_id: "citrouilles",
});

describe("listActivites", () => {
  it("returns the records as stored, in storage order, in French", async () => {
    insererActivites(await sqlite(), [citrouille, coussins, bulles]);
    // Every record carries its material text in the other languages, whatever the one shown.
    const enAnglais = { en: "5 to 8 cushions of various sizes, floor mat" };
    expect(await listActivites()).toEqual([citrouille, { ...coussins, materiel_traduit: enAnglais }, bulles]);
  });

  it("reads empty columns with their defaults", async () => {
    (await sqlite())
      .prepare(
        `INSERT INTO activites (id, titre, theme_principal, themes_secondaires_json, age_min_mois, age_max_mois,
           duree_min_min, duree_max_min, lieu, est_personnel, date_creation)
         VALUES ('P1', 'Perso', 'nature', 'pas du json', 6, 12, 5, 10, 'interieur', 1, 'now'),
                ('P2', 'Perso 2', 'nature', '{"a":1}', 6, 12, 5, 10, 'interieur', 2, 'now')`,
      )
      .run();
    const [p1, p2] = await listActivites();
    expect(p1).toEqual({
      id: "P1",
      titre: "Perso",
      theme_principal: "nature",
      themes_secondaires: [],
      age_min_mois: 6,
      age_max_mois: 12,
      duree_min_min: 5,
      duree_max_min: 10,
      nb_enfants_min: null,
      nb_enfants_max: null,
      materiel_texte: "",
      lieu: "interieur",
      autonomie_am: "moyenne",
      energie_enfant: "moderee",
      deroule: "",
      benefices: "",
      variations: "",
      conseils_securite: "",
      saisonnalite: "toute annee",
      saison_debut: null,
      saison_fin: null,
      fete_id: null,
      est_personnel: true,
    });
    expect(p2).toMatchObject({ themes_secondaires: [], est_personnel: false });
  });

  it("lays the English texts over the record and keeps the French beside them", async () => {
    insererActivites(await sqlite(), [coussins, bulles, citrouille]);
    await i18n.changeLanguage("en");
    const [act001, act101, acts12] = await listActivites();
    expect(act001).toEqual({
      ...coussins,
      titre: "Cushion obstacle course",
      materiel_texte: "5 to 8 cushions of various sizes, floor mat",
      deroule: "1. Lay out the cushions.\n2. Go.",
      benefices: "Balance.",
      variations: "Blindfolded",
      // An empty overlay text keeps the French one.
      conseils_securite: "Surveiller les chutes.",
      textes_fr: {
        titre: coussins.titre,
        materiel_texte: coussins.materiel_texte,
        deroule: coussins.deroule,
        benefices: "",
        variations: "",
        conseils_securite: coussins.conseils_securite,
      },
      materiel_traduit: { en: "5 to 8 cushions of various sizes, floor mat" },
    });
    expect(act101).toMatchObject({ titre: "Soap bubbles", materiel_texte: "Flacon de bulles et sa tige" });
    expect(acts12).toEqual(citrouille);
  });

  it.each([
    ["de-DE", "Kissen-Parcours"],
    ["es", "Parcours coussins"],
    ["it", "Parcours coussins"],
  ])("reads with the tag %s as %s", async (tag, titre) => {
    const warn = vi.spyOn(console, "warn");
    insererActivites(await sqlite(), [coussins]);
    await i18n.changeLanguage(tag);
    expect((await listActivites())[0]!.titre).toBe(titre);
    expect(warn).not.toHaveBeenCalled();
  });

  it("follows a change of language at the next read", async () => {
    insererActivites(await sqlite(), [coussins]);
    await i18n.changeLanguage("en");
    expect((await listActivites())[0]!.titre).toBe("Cushion obstacle course");
    await i18n.changeLanguage("fr");
    expect((await listActivites())[0]).toEqual({ ...coussins, materiel_traduit: { en: "5 to 8 cushions of various sizes, floor mat" } });
  });

  it("lets a database failure reach the caller", async () => {
    await getDb();
    host.failNext("plugin:sql|select", "no such table: activites", 1);
    await expect(listActivites()).rejects.toThrow("no such table: activites");
  });
});

describe("loadActiviteMaterielMapping", () => {
  it("maps each activity to its material ids in recording order", async () => {
    const db = await sqlite();
    insererActivites(db, [coussins, bulles]);
    const materiel = db.prepare("INSERT INTO materiel (id, nom, date_creation) VALUES (?, 'm', 'now')");
    for (const id of [1, 2, 3]) materiel.run(id);
    const lien = db.prepare("INSERT INTO activite_materiel_mapping (activite_id, materiel_id) VALUES (?, ?)");
    lien.run("ACT001", 3);
    lien.run("ACT101", 2);
    lien.run("ACT001", 1);
    expect(await loadActiviteMaterielMapping()).toEqual(
      new Map([
        ["ACT001", [3, 1]],
        ["ACT101", [2]],
      ]),
    );
  });

  it("is empty when nothing is recorded", async () => {
    expect(await loadActiviteMaterielMapping()).toEqual(new Map());
  });
});
