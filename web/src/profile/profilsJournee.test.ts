import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import type { PlageHoraire } from "./plages";
import {
  copyPlages,
  createPlage,
  createProfilJournee,
  createProfilJourneeCopie,
  deletePlage,
  deleteProfilJournee,
  getDefaultProfilJourneeId,
  listPlages,
  listProfilsJournee,
  renameProfilJournee,
  seedDefaultProfilJournee,
  updatePlage,
} from "./profilsJournee";

const host = withTestHost({ openDb: true });

const count = (sql: string) => (host.sqlite().prepare(sql).get() as { n: number }).n;
const sansIds = (plages: PlageHoraire[]) => plages.map(({ id: _id, profil_id: _p, ...rest }) => rest);

function failInsertsInto(table: string) {
  host.sqlite().exec(`CREATE TEMP TRIGGER fail_${table} BEFORE INSERT ON ${table} BEGIN SELECT RAISE(ABORT, 'disk full'); END`);
}

const slot = (profil_id: number, nom: string, heure_debut: string, heure_fin: string) =>
  createPlage({ profil_id, nom, type: "activite_dirigee", heure_debut, heure_fin, est_protegee: false });

describe("the default profile", () => {
  it("seeds 'semaine standard' with eight slots, meals and nap protected", async () => {
    await seedDefaultProfilJournee();
    const profils = await listProfilsJournee();
    expect(profils).toEqual([{ id: profils[0]!.id, nom: "semaine standard", is_default: true }]);
    const plages = await listPlages(profils[0]!.id);
    expect(plages.map((p) => [p.nom, p.type, p.heure_debut, p.heure_fin, p.est_protegee, p.contenu])).toEqual([
      ["accueil échelonné", "accueil", "07:30", "09:00", false, null],
      ["activité du matin", "activite_dirigee", "09:30", "10:30", false, null],
      ["sortie / jeu libre extérieur", "activite_exterieure", "10:30", "11:30", false, null],
      ["repas", "repas", "11:45", "12:30", true, null],
      ["sieste", "sieste", "12:45", "14:45", true, null],
      ["goûter", "repas", "15:30", "15:50", true, null],
      ["activité de l'après-midi", "activite_dirigee", "16:00", "16:30", false, null],
      ["jeu libre puis départs échelonnés", "depart", "16:30", "18:30", false, null],
    ]);
  });

  it("takes the childminder's hours, and her defaults for a missing one", async () => {
    host.sqlite().prepare("INSERT INTO profil_am (id, heure_accueil, heure_dernier_depart) VALUES (1, '08:00', NULL)").run();
    await seedDefaultProfilJournee();
    const plages = await listPlages((await getDefaultProfilJourneeId())!);
    expect([plages[0]!.heure_debut, plages[7]!.heure_fin]).toEqual(["08:00", "18:30"]);
    host.sqlite().exec("DELETE FROM profils_journee; UPDATE profil_am SET heure_dernier_depart = '17:45'");
    await seedDefaultProfilJournee();
    const again = await listPlages((await getDefaultProfilJourneeId())!);
    expect([again[0]!.heure_debut, again[7]!.heure_fin]).toEqual(["08:00", "17:45"]);
  });

  it("creates nothing when any profile exists, even an empty one not flagged default", async () => {
    await createProfilJournee("mercredi");
    await seedDefaultProfilJournee();
    expect((await listProfilsJournee()).map((p) => p.nom)).toEqual(["mercredi"]);
    expect(count("SELECT count(*) AS n FROM plages")).toBe(0);
  });

  it("creates one default when seeded several times at once, and seeds again after a failed run", async () => {
    await Promise.all([seedDefaultProfilJournee(), seedDefaultProfilJournee(), seedDefaultProfilJournee()]);
    expect(count("SELECT count(*) AS n FROM profils_journee")).toBe(1);
    expect(count("SELECT count(*) AS n FROM plages")).toBe(8);

    host.sqlite().exec("DELETE FROM profils_journee");
    failInsertsInto("plages");
    const echecs = await Promise.allSettled([seedDefaultProfilJournee(), seedDefaultProfilJournee()]);
    expect(echecs.map((e) => e.status)).toEqual(["rejected", "rejected"]);
    host.sqlite().exec("DROP TRIGGER fail_plages");
    await seedDefaultProfilJournee();
    expect(count("SELECT count(*) AS n FROM profils_journee")).toBe(1);
  });

  it("leaves no profile behind when its slots cannot be written", async () => {
    failInsertsInto("plages");
    await expect(seedDefaultProfilJournee()).rejects.toThrow("disk full");
    expect(count("SELECT count(*) AS n FROM profils_journee")).toBe(0);
  });
});

describe("profiles", () => {
  it("picks the flagged default, else the lowest id, else null", async () => {
    expect(await getDefaultProfilJourneeId()).toBeNull();
    const a = await createProfilJournee("a");
    expect(await getDefaultProfilJourneeId()).toBe(a);
    const b = await createProfilJournee("  b  ", true);
    expect(await getDefaultProfilJourneeId()).toBe(b);
    await renameProfilJournee(a, "  vacances ");
    expect(await listProfilsJournee()).toEqual([
      { id: a, nom: "vacances", is_default: false },
      { id: b, nom: "b", is_default: true },
    ]);
  });

  it("hands the default on to the lowest remaining profile when the default is deleted", async () => {
    const a = await createProfilJournee("a", true);
    const b = await createProfilJournee("b");
    const c = await createProfilJournee("c");
    await deleteProfilJournee(b);
    expect((await listProfilsJournee()).map((p) => [p.id, p.is_default])).toEqual([
      [a, true],
      [c, false],
    ]);
    await deleteProfilJournee(a);
    expect(await listProfilsJournee()).toEqual([{ id: c, nom: "c", is_default: true }]);
    await deleteProfilJournee(c);
    expect(await getDefaultProfilJourneeId()).toBeNull();
  });

  it("deletes a profile's slots with it, and a slot alone", async () => {
    const a = await createProfilJournee("a");
    const keep = await slot(a, "x", "08:00", "09:00");
    const gone = await slot(a, "y", "09:00", "10:00");
    await deletePlage(gone);
    expect((await listPlages(a)).map((p) => p.id)).toEqual([keep]);
    await deleteProfilJournee(a);
    expect(count("SELECT count(*) AS n FROM plages")).toBe(0);
  });
});

describe("slots", () => {
  it("orders by start, then by id", async () => {
    const a = await createProfilJournee("a");
    const late = await slot(a, "late", "10:00", "11:00");
    const early1 = await slot(a, "early1", "08:00", "09:00");
    const early2 = await slot(a, "early2", "08:00", "08:30");
    expect((await listPlages(a)).map((p) => p.id)).toEqual([early1, early2, late]);
  });

  it("trims the name and stores blank content as NULL, on create and update", async () => {
    const a = await createProfilJournee("a");
    const id = await createPlage({
      profil_id: a, nom: "  repas  ", type: "repas", heure_debut: "11:45", heure_fin: "12:30", contenu: "   ", est_protegee: true,
    });
    expect((await listPlages(a))[0]).toMatchObject({ nom: "repas", contenu: null, est_protegee: true });
    await updatePlage(id, { nom: "comptine ", type: "rituel", heure_debut: "09:00", heure_fin: "09:15", contenu: " une souris verte ", est_protegee: false });
    expect((await listPlages(a))[0]).toEqual({
      id, profil_id: a, nom: "comptine", type: "rituel", heure_debut: "09:00", heure_fin: "09:15", contenu: "une souris verte", est_protegee: false,
    });
  });
});

describe("copying a profile's slots", () => {
  it("reproduces every slot with new ids, in order", async () => {
    await seedDefaultProfilJournee();
    const source = (await getDefaultProfilJourneeId())!;
    await createPlage({ profil_id: source, nom: "comptine", type: "rituel", heure_debut: "09:00", heure_fin: "09:15", contenu: "txt", est_protegee: true });
    const target = await createProfilJournee("copie");
    await copyPlages(source, target);
    const [from, to] = [await listPlages(source), await listPlages(target)];
    expect(sansIds(to)).toEqual(sansIds(from));
    expect(to.every((p) => p.profil_id === target)).toBe(true);
    expect(to.some((p) => from.some((q) => q.id === p.id))).toBe(false);
  });

  it("creates a profile as a copy, or empty without a source", async () => {
    await seedDefaultProfilJournee();
    const source = (await getDefaultProfilJourneeId())!;
    const copie = await createProfilJourneeCopie(" mercredi ", source);
    const vide = await createProfilJourneeCopie("vide", null);
    expect(sansIds(await listPlages(copie))).toEqual(sansIds(await listPlages(source)));
    expect(await listPlages(vide)).toEqual([]);
    expect((await listProfilsJournee()).map((p) => [p.nom, p.is_default])).toEqual([
      ["semaine standard", true],
      ["mercredi", false],
      ["vide", false],
    ]);
  });

  it("either completes or leaves no partial profile behind", async () => {
    await seedDefaultProfilJournee();
    const source = (await getDefaultProfilJourneeId())!;
    // The sixth copied slot fails: none of the eight may stay, nor the new profile.
    host.sqlite().exec(
      `CREATE TEMP TRIGGER fail_sixth BEFORE INSERT ON plages WHEN (SELECT count(*) FROM plages WHERE profil_id = NEW.profil_id) = 5 ` +
        `AND NEW.profil_id <> ${source} BEGIN SELECT RAISE(ABORT, 'disk full'); END`,
    );
    await expect(createProfilJourneeCopie("copie", source)).rejects.toThrow("disk full");
    expect(await listProfilsJournee()).toHaveLength(1);
    expect(count("SELECT count(*) AS n FROM plages")).toBe(8);
  });
});
