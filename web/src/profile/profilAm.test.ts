import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, outboxRows, resetSyncCaches, rowStates } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { loadJoursTravail, loadProfilComplet, PROFIL_DEFAUT, saveJoursTravail, saveProfilComplet, type ProfilComplet } from "./profilAm";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

const J = { matin: true, aprem: true };
const row = () => host.sqlite().prepare("SELECT * FROM profil_am WHERE id = 1").get() as Record<string, unknown> | undefined;

const PROFIL: ProfilComplet = {
  ...PROFIL_DEFAUT,
  prenom: "  Sophie ",
  nom: "  ",
  photo: "data:image/jpeg;base64,AAAA",
  numero_agrement: " 12-345 ",
  date_premier_agrement: "2015-09-01",
  capacite_accueil: 4,
  adresse: " 3 rue des Lilas\n69000 Lyon ",
  langue: "en",
  demarrer_par: "mon_planning",
  notifier_changements: false,
  heure_accueil: "06:00",
  heure_dernier_depart: "20:00",
  jours_travail: { lundi: J, mercredi: { matin: false, aprem: false }, samedi: { matin: true, aprem: false } },
};

describe("loading", () => {
  it("gives the defaults without a row", async () => {
    expect(await loadProfilComplet()).toEqual({ ...PROFIL_DEFAUT, jours_travail: { lundi: J, mardi: J, mercredi: J, jeudi: J, vendredi: J } });
  });

  it("fills NULL columns with their defaults, and reads a stored 0 as no notification", async () => {
    host.sqlite().prepare("INSERT INTO profil_am (id, prenom, capacite_accueil, langue, notifier_changements, jours_travail) VALUES (1, 'Ana', NULL, NULL, 0, '[]')").run();
    const profil = await loadProfilComplet();
    expect(profil).toMatchObject({ prenom: "Ana", nom: "", capacite_accueil: 3, langue: "fr", notifier_changements: false, jours_travail: {} });
    host.sqlite().prepare("UPDATE profil_am SET notifier_changements = NULL").run();
    expect((await loadProfilComplet()).notifier_changements).toBe(true);
  });
});

describe("saving", () => {
  it("writes trimmed identity, blanks as NULL, keeps the hours, and drops unworked days", async () => {
    host.sqlite().prepare("INSERT INTO profil_am (id, heure_accueil, heure_dernier_depart) VALUES (1, '07:45', '18:00')").run();
    await saveProfilComplet(PROFIL);
    expect(row()).toMatchObject({
      prenom: "Sophie",
      nom: null,
      numero_agrement: "12-345",
      adresse: "3 rue des Lilas\n69000 Lyon",
      capacite_accueil: 4,
      langue: "en",
      demarrer_par: "mon_planning",
      notifier_changements: 0,
      heure_accueil: "07:45",
      heure_dernier_depart: "18:00",
      jours_travail: '{"lundi":{"matin":true,"aprem":true},"samedi":{"matin":true,"aprem":false}}',
    });
  });

  it("creates the row when missing, hours left empty", async () => {
    await saveProfilComplet(PROFIL);
    expect(row()).toMatchObject({ prenom: "Sophie", heure_accueil: null, heure_dernier_depart: null });
    expect((await loadProfilComplet()).heure_accueil).toBe("07:30");
  });

  it("saves working days alone, creating the row when needed", async () => {
    await saveJoursTravail({ mardi: { matin: false, aprem: true }, jeudi: { matin: false, aprem: false } });
    expect(await loadJoursTravail()).toEqual({ mardi: { matin: false, aprem: true } });
    expect(row()).toMatchObject({ prenom: null, capacite_accueil: 3 });
  });

  it("records nothing while no account is connected", async () => {
    await saveProfilComplet(PROFIL);
    expect(outboxRows(host)).toEqual([]);
  });

  it("journals the identity fields only, under row 1", async () => {
    await connectCloud(host);
    await saveProfilComplet(PROFIL);
    const [op] = outboxRows(host);
    expect(op).toMatchObject({ table_name: "profil_am", row_id: "1", op: "update" });
    expect(op!.payload).toEqual({
      id: 1,
      prenom: "Sophie",
      nom: null,
      photo: "data:image/jpeg;base64,AAAA",
      numero_agrement: "12-345",
      date_premier_agrement: "2015-09-01",
      capacite_accueil: 4,
      adresse: "3 rue des Lilas\n69000 Lyon",
    });
    expect(rowStates(host)).toMatchObject([{ table_name: "profil_am", sync_id: "1", local_id: "1" }]);
  });

  it("keeps the first step's changes when a later step fails", async () => {
    await connectCloud(host);
    host.sqlite().exec("CREATE TEMP TRIGGER jt BEFORE UPDATE OF jours_travail ON profil_am BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await expect(saveProfilComplet(PROFIL)).rejects.toThrow("disk full");
    expect(row()).toMatchObject({ prenom: "Sophie", jours_travail: null });
    expect(outboxRows(host)).toEqual([]);
  });
});
