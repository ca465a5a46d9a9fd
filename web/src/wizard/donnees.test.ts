import { buildSemaineStandardPlages } from "../profile/plages";
import { describe, expect, it } from "vitest";
import { saveJoursTravail } from "../profile/profilAm";
import { parentEmails } from "../children/contacts";
import { getEnfant } from "../children/enfants";
import { withTestHost } from "../test/withTestHost";
import {
  addWizardEnfant,
  deleteWizardEnfant,
  listWizardEnfants,
  loadThemesPreferes,
  loadWizardHoraires,
  loadWizardPrenom,
  saveThemesPreferes,
  saveWizardHoraires,
  saveWizardPrenom,
  updateWizardEnfant,
  verifierHorairesWizard,
  buildHorairesJournee,
} from "./donnees";
import { completeWizard, getWizardState, lireEtape, setWizardStep } from "./etat";

const host = withTestHost({ openDb: true });
const all = (sql: string) => host.sqlite().prepare(sql).all();

describe("the wizard's state", () => {
  it.each([
    [null, 1],
    ["3", 3],
    ["7", 7],
    ["9", 1],
    ["0", 1],
    ["abc", 1],
    ["2.5", 1],
  ])("a stored step %j reopens step %i", (stored, step) => {
    expect(lireEtape(stored)).toBe(step);
  });

  it("is not completed on a new database, then keeps its step and completion", async () => {
    expect(await getWizardState()).toEqual({ completed: false, currentStep: 1 });
    await setWizardStep(4);
    expect(await getWizardState()).toEqual({ completed: false, currentStep: 4 });
    await completeWizard();
    expect(await getWizardState()).toEqual({ completed: true, currentStep: 4 });
  });
});

describe("the wizard's steps", () => {
  it("store the first name trimmed, on a new or an existing profile row", async () => {
    expect(await loadWizardPrenom()).toBe("");
    await saveWizardPrenom("  Sophie ");
    expect(await loadWizardPrenom()).toBe("Sophie");
    await saveWizardHoraires("08:00", "17:30");
    await saveWizardPrenom("");
    expect(all("SELECT prenom, heure_accueil FROM profil_am")).toEqual([{ prenom: "", heure_accueil: "08:00" }]);
  });

  it("store the hours in the profile row and rebuild the wizard's day from them", async () => {
    expect(await loadWizardHoraires()).toEqual({ heureAccueil: "07:30", heureDernierDepart: "18:30" });
    await saveWizardHoraires("07:00", "19:00");
    await saveWizardHoraires("08:00", "17:30");
    expect(await loadWizardHoraires()).toEqual({ heureAccueil: "08:00", heureDernierDepart: "17:30" });
    const jour = all("SELECT plage_nom, heure_debut, heure_fin FROM horaires ORDER BY id") as {
      plage_nom: string;
      heure_debut: string;
      heure_fin: string;
    }[];
    expect(jour).toHaveLength(8);
    expect(jour[0]).toEqual({ plage_nom: "accueil échelonné", heure_debut: "08:00", heure_fin: "09:00" });
    expect(jour[7]).toEqual({ plage_nom: "jeu libre / départ", heure_debut: "17:00", heure_fin: "17:30" });
  });

  it.each([
    ["07:30", "18:30", null],
    ["07:30", "17:00", null],
    ["08:30", "16:30", null],
    ["10:00", "12:00", null],
    ["07:30", "07:30", "depart_avant_accueil"],
    ["17:00", "08:00", "depart_avant_accueil"],
    ["", "18:30", "invalide"],
    ["07:30", "7h", "invalide"],
  ])("hours %s to %s are %s", (accueil, depart, erreur) => {
    expect(verifierHorairesWizard(accueil, depart)).toBe(erreur);
  });

  it.each([
    ["07:30", "18:30", 8],
    ["07:30", "17:00", 8],
    ["08:30", "16:30", 7],
    ["09:30", "12:00", 3],
    ["13:00", "13:20", 2],
  ])("fit the default day profile and the wizard's day to %s–%s", (accueil, depart, nombre) => {
    for (const jour of [buildSemaineStandardPlages(accueil, depart), buildHorairesJournee(accueil, depart)]) {
      expect(jour[0]!.heure_debut).toBe(accueil);
      expect(jour[jour.length - 1]!.heure_fin).toBe(depart);
      let fin = accueil;
      for (const plage of jour) {
        expect(plage.heure_debut >= fin, `${plage.heure_debut} after ${fin}`).toBe(true);
        expect(plage.heure_fin > plage.heure_debut, `${plage.heure_debut}–${plage.heure_fin}`).toBe(true);
        fin = plage.heure_fin;
      }
    }
    expect(buildSemaineStandardPlages(accueil, depart)).toHaveLength(nombre);
  });

  it("give a new child the worked days and halves, and edit or delete it", async () => {
    await saveJoursTravail({ lundi: { matin: true, aprem: false }, mardi: { matin: true, aprem: false } });
    await addWizardEnfant("  Léo ", "2024-03-01");
    const [leo] = await listWizardEnfants();
    expect(leo).toEqual({ id: leo!.id, prenom: "Léo", date_naissance: "2024-03-01", parent1_email: null });
    expect(all("SELECT jours_presence_json, demi_journees_json, est_archive FROM enfants")).toEqual([
      {
        jours_presence_json: '["lundi","mardi"]',
        demi_journees_json: '{"lundi":{"matin":true,"aprem":false},"mardi":{"matin":true,"aprem":false}}',
        est_archive: 0,
      },
    ]);
    await updateWizardEnfant(leo!.id, "Léon", null);
    expect(await listWizardEnfants()).toEqual([{ id: leo!.id, prenom: "Léon", date_naissance: null, parent1_email: null }]);
    await deleteWizardEnfant(leo!.id);
    expect(await listWizardEnfants()).toEqual([]);
    // Quick records are not journalled.
    expect(all("SELECT COUNT(*) AS n FROM sync_operations")).toEqual([{ n: 0 }]);
  });

  it("keep a parent's address with the child, trimmed, a blank one as none", async () => {
    await addWizardEnfant("Zoé", null, "  maman.zoe@exemple.fr ");
    await addWizardEnfant("Tom", null, "   ");
    const [zoe, tom] = await listWizardEnfants();
    expect([zoe!.parent1_email, tom!.parent1_email]).toEqual(["maman.zoe@exemple.fr", null]);
    await updateWizardEnfant(zoe!.id, "Zoé", null, "papa.zoe@exemple.fr");
    await updateWizardEnfant(tom!.id, "Tom", null, "tom.parent@exemple.fr");
    // The child's record reads it where the daily report looks for it.
    expect((await getEnfant(zoe!.id))?.parent1_email).toBe("papa.zoe@exemple.fr");
    expect(parentEmails((await getEnfant(tom!.id))!)).toEqual(["tom.parent@exemple.fr"]);
  });

  it("offer every theme until a choice is stored, then keep the choice of nine rows", async () => {
    expect(await loadThemesPreferes()).toHaveLength(9);
    const sans = (await loadThemesPreferes()).filter((id) => id !== "langage" && id !== "musical");
    await saveThemesPreferes(sans);
    expect(await loadThemesPreferes()).toEqual(sans);
    expect(all("SELECT theme_id FROM preferences_themes WHERE actif = 0")).toEqual([
      { theme_id: "langage" },
      { theme_id: "musical" },
    ]);
    expect(all("SELECT COUNT(*) AS n FROM preferences_themes")).toEqual([{ n: 9 }]);
  });
});
