import { beforeEach, describe, expect, it } from "vitest";
import { getDb } from "../data/db";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { CHAMPS_TEXTE, getCompteRenduJour, saveCompteRenduJour, type CompteRenduJourInput } from "./comptesRendus";
import { compteRenduFileName, slugDossierEnfant } from "./dossierExport";
import { JOURNEE_VIDE } from "./testing";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

const VIDE: CompteRenduJourInput = { ...JOURNEE_VIDE, enfantId: 3, date: "2026-05-01", inclureActivites: false };

describe("child folder names", () => {
  it.each([
    ["Léa", "Lea"],
    ["--Léa--", "Lea"],
    ["Léa 2", "Lea-2"],
    ["chloë", "chloe"],
    ["Zoe\u0301", "Zoe"],
    ["Œdipe", "dipe"],
    ["李", ""],
    ["Tom\t&\nJerry", "Tom-Jerry"],
    ["a/b\\c", "a-b-c"],
    ["👶", ""],
  ])("%j → %j", (prenom, slug) => {
    expect(slugDossierEnfant(prenom)).toBe(slug);
  });

  it.each(["2026-01-09", "2026-12-31"])("names the document of %s", (date) => {
    expect(compteRenduFileName(date)).toBe(`compte-rendu-jour-${date}.pdf`);
  });
});

describe("report rows", () => {
  it.each(CHAMPS_TEXTE.map((c) => [c]))("trims %s and stores a blank one as nothing", async (champ) => {
    await saveCompteRenduJour({ ...VIDE, [champ]: "\t  valeur \n" });
    expect((await getCompteRenduJour(3, VIDE.date))![champ]).toBe("valeur");
    await saveCompteRenduJour({ ...VIDE, [champ]: " \n\t " });
    expect((await getCompteRenduJour(3, VIDE.date))![champ]).toBeNull();
  });

  it("reads choices it does not know as none and keeps the activities flag", async () => {
    await saveCompteRenduJour({ ...VIDE, selles: "non", repasAppetit: "peu", inclureActivites: true });
    expect(await getCompteRenduJour(3, VIDE.date)).toMatchObject({ selles: "non", repasAppetit: "peu", inclureActivites: true });
    host.sqlite().prepare("UPDATE comptes_rendus_jour SET repas_appetit = 'beaucoup', selles = 'peut-être'").run();
    expect(await getCompteRenduJour(3, VIDE.date)).toMatchObject({ selles: null, repasAppetit: null, gouterAppetit: null });
  });

  it("keeps other children's and other days' reports apart", async () => {
    await saveCompteRenduJour({ ...VIDE, motLibre: "un" });
    await saveCompteRenduJour({ ...VIDE, enfantId: 4, motLibre: "deux" });
    await saveCompteRenduJour({ ...VIDE, date: "2026-05-02", motLibre: "trois" });
    expect((await getCompteRenduJour(3, VIDE.date))!.motLibre).toBe("un");
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM comptes_rendus_jour").get()).toEqual({ n: 3 });
  });

  it("reports a database failure to the caller and writes nothing", async () => {
    host.failNext("plugin:sql|execute", "database is locked", 1);
    await expect(saveCompteRenduJour({ ...VIDE, motLibre: "perdu ?" })).rejects.toThrow(/locked/);
    expect(await getCompteRenduJour(3, VIDE.date)).toBeNull();
  });
});
