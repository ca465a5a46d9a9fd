import { afterEach, describe, expect, it } from "vitest";
import { connectCloud, outboxRows } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { PREFERENCES_PAR_DEFAUT } from "./modele";
import {
  loadJoursPlanifies,
  loadPreferencesPlanning,
  loadReglesPlanning,
  REGLES_PAR_DEFAUT,
  saveReglesPlanning,
  type ReglesPlanning,
} from "./regles";

const host = withTestHost({ openDb: true });

afterEach(() => {
  window.localStorage.clear();
});

const ligne = () => host.sqlite().prepare("SELECT * FROM regles_planning WHERE id = 1").get() as Record<string, unknown> | undefined;
const joursTravail = (json: string) =>
  host.sqlite().prepare("INSERT OR REPLACE INTO profil_am (id, jours_travail) VALUES (1, ?)").run(json);

const AUTRES: ReglesPlanning = {
  activites_min: 1,
  activites_max: 5,
  delai_theme_jours: 7,
  delai_materiel_jours: 14,
  adaptation_meteo: false,
  inclure_weekend: true,
  interieur_si_pluie: false,
  exterieur_si_beau: false,
  variete_par_jour: "haute",
  equilibre_sur_periode: false,
  exclure_categories_recentes: false,
};

describe("the rules store", () => {
  it("reads the seeded row as the defaults, and the defaults when the row is missing", async () => {
    expect(await loadReglesPlanning()).toEqual(REGLES_PAR_DEFAUT);
    host.sqlite().prepare("DELETE FROM regles_planning").run();
    expect(await loadReglesPlanning()).toEqual(REGLES_PAR_DEFAUT);
  });

  it("writes all eleven columns and reads them back, creating the row when missing", async () => {
    host.sqlite().prepare("DELETE FROM regles_planning").run();
    await saveReglesPlanning(AUTRES);
    expect(ligne()).toMatchObject({ id: 1, adaptation_meteo: 0, inclure_weekend: 1, variete_par_jour: "haute", delai_materiel_jours: 14 });
    expect(await loadReglesPlanning()).toEqual(AUTRES);
    await saveReglesPlanning(REGLES_PAR_DEFAUT);
    expect(await loadReglesPlanning()).toEqual(REGLES_PAR_DEFAUT);
  });

  it("leaves the older columns alone and keeps the rules on this device", async () => {
    await connectCloud(host);
    host.sqlite().prepare("UPDATE regles_planning SET langues_par_semaine = 5, style_pedagogique = 'libre'").run();
    await saveReglesPlanning(AUTRES);
    expect(ligne()).toMatchObject({ langues_par_semaine: 5, style_pedagogique: "libre" });
    expect(outboxRows(host)).toEqual([]);
  });

  it("reads a flag as on only when it holds 1, and an unknown variety as moyenne", async () => {
    host.sqlite().prepare("UPDATE regles_planning SET adaptation_meteo = 2, inclure_weekend = 1, variete_par_jour = 'extreme'").run();
    expect(await loadReglesPlanning()).toMatchObject({ adaptation_meteo: false, inclure_weekend: true, variete_par_jour: "moyenne" });
  });
});

describe("what the planning makes of the rules", () => {
  it("maps the defaults to the engine's defaults", async () => {
    expect(await loadPreferencesPlanning()).toEqual(PREFERENCES_PAR_DEFAUT);
    expect(await loadJoursPlanifies()).toEqual(["lundi", "mardi", "mercredi", "jeudi", "vendredi"]);
  });

  it("maps every rule to its preference", async () => {
    await saveReglesPlanning(AUTRES);
    expect(await loadPreferencesPlanning()).toEqual({
      varieteParJour: "haute",
      equilibreSurPeriode: false,
      exclureCategoriesRecentes: false,
      activitesMin: 1,
      activitesMax: 5,
      delaiThemeJours: 7,
      delaiMaterielJours: 14,
      adaptationMeteo: false,
      inclureSamedi: true,
      inclureDimanche: true,
      interieurSiPluie: false,
      exterieurSiBeau: false,
    });
    expect(await loadJoursPlanifies()).toEqual(["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]);
  });

  it.each<[string, string, boolean, boolean]>([
    ["Saturday morning worked", '{"samedi":{"matin":true,"aprem":false}}', true, false],
    ["Sunday as a whole day in the older list form", '["lundi","dimanche"]', false, true],
    ["a Saturday entry with no half ticked", '{"samedi":{"matin":false,"aprem":false}}', false, false],
  ])("follows the working days: %s", async (_, json, samedi, dimanche) => {
    joursTravail(json);
    expect(await loadPreferencesPlanning()).toMatchObject({ inclureSamedi: samedi, inclureDimanche: dimanche });
    const attendus = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", ...(samedi ? ["samedi"] : []), ...(dimanche ? ["dimanche"] : [])];
    expect(await loadJoursPlanifies()).toEqual(attendus);
  });
});
