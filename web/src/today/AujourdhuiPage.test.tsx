import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { toast as sonner } from "sonner";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { CATALOGUE_VERSION, CATALOGUE_VERSION_KEY } from "../catalogue/seed";
import { activiteFixture, insererActivites } from "../catalogue/testing";
import { JOURS_SEMAINE, toDateKey, type NomJour } from "../data/dates";
import { getDb } from "../data/db";
import { translateKey } from "../i18n";
import { planningAlertMessage } from "../planning/alertes";
import type { PlagePlanifiee } from "../planning/modele";
import { savePlanningRun } from "../planning/planningStore";
import { envoisAuDessin } from "../test/envois";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { AujourdhuiPage } from "./AujourdhuiPage";
import { commencerLectureDuJour } from "./lectureDuJour";
import { demarrerServiceFactice, reponseAdresse, reponsePrevisions, type ServiceFactice } from "../test/servicesFactices";

const TOUS_LES_JOURS: NomJour[] = [...JOURS_SEMAINE];
const PEINTURE = "Peinture aux doigts";
const BALADE = "Balade nature";
const PATE = "Pâte à modeler";

let adresses: ServiceFactice;
let previsions: ServiceFactice;
const globale = globalThis as { __GRELUNE_DEPLOYMENT__?: Record<string, string> };

beforeAll(async () => {
  adresses = await demarrerServiceFactice();
  previsions = await demarrerServiceFactice();
  globale.__GRELUNE_DEPLOYMENT__ = { addressSearch: adresses.base, weatherForecast: previsions.base };
});

afterAll(async () => {
  delete globale.__GRELUNE_DEPLOYMENT__;
  await adresses.fermer();
  await previsions.fermer();
});

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  window.localStorage.clear();
  adresses.repondre(reponseAdresse(4.85, 45.75, "12 Rue des Lilas 69003 Lyon"));
  previsions.repondre(reponsePrevisions({ temperature_2m: 7.6, weather_code: 61 }, []));
  await getDb();
});

afterEach(() => {
  // Notifications live in a store of their own, which outlives a test's window.
  sonner.dismiss();
  vi.useRealTimers();
});

/** Before a test ends ahead of its weather: a forecast still on its way would land in the next test's cache. */
async function meteoArrivee() {
  await waitFor(() => expect(screen.getByTestId("meteo-chip").textContent).toBe("pluie, 8°C"));
}

interface Semis {
  jours?: NomJour[][];
  profil?: boolean;
  /** The work address, which keys the weather's cache. */
  adresse?: string;
}

/** A profile, a default day profile with two activity slots, children and a small catalogue. */
function semer({ jours = [TOUS_LES_JOURS, TOUS_LES_JOURS], profil = true, adresse = "12 rue des Lilas, Lyon" }: Semis = {}) {
  const db = host.sqlite();
  db.prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, CATALOGUE_VERSION);
  db.prepare("INSERT INTO profil_am (id, prenom, adresse) VALUES (1, 'Sophie', ?)").run(adresse);
  jours.forEach((j, i) =>
    db
      .prepare("INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES (?, ?, ?, ?)")
      .run(["Léa", "Tom", "Zoé"][i], toDateKey(new Date(Date.now() - 700 * 86_400_000)), JSON.stringify(j), "2025-01-01"),
  );
  if (profil) {
    db.prepare("INSERT INTO profils_journee (id, nom, is_default) VALUES (1, 'semaine standard', 1)").run();
    const plage = db.prepare(
      "INSERT INTO plages (id, profil_id, nom, type, heure_debut, heure_fin, est_protegee) VALUES (?, 1, ?, ?, ?, ?, 0)",
    );
    plage.run(1, "accueil", "accueil", "08:00", "09:00");
    plage.run(2, "", "activite_dirigee", "10:00", "10:45");
    plage.run(3, "déjeuner", "repas", "11:45", "12:30");
    plage.run(4, "", "activite_exterieure", "15:30", "16:15");
  }
  const materiel = db.prepare("INSERT INTO materiel (nom, est_disponible, date_creation) VALUES (?, ?, '2025-01-01')");
  materiel.run("Gouache", 1);
  materiel.run("Pinceaux", 0);
  const base = { duree_min_min: 30, duree_max_min: 40, age_min_mois: 6, age_max_mois: 60, energie_enfant: "moderee" as const };
  insererActivites(db, [
    activiteFixture({ ...base, id: "ACT901", titre: PEINTURE, materiel_texte: "gouache" }),
    activiteFixture({ ...base, id: "ACT902", titre: BALADE, theme_principal: "nature", lieu: "exterieur" }),
    activiteFixture({ ...base, id: "ACT903", titre: PATE, theme_principal: "motricite_fine", materiel_texte: "pinceaux" }),
  ]);
}

function ouvrir() {
  render(
    <MemoryRouter>
      <AujourdhuiPage />
      <AppToaster />
    </MemoryRouter>,
  );
}

const lectures = (table: string) => host.readsFrom(table);

/** Frames painted only when the test says so. */
function imagesRetenues() {
  const enAttente: FrameRequestCallback[] = [];
  vi.stubGlobal("requestAnimationFrame", (rappel: FrameRequestCallback) => enAttente.push(rappel));
  return () => {
    vi.unstubAllGlobals();
    enAttente.splice(0).forEach((rappel) => rappel(0));
  };
}

const titres = () => screen.queryAllByTestId("plage-titre").map((e) => e.textContent);
const generations = () => (host.sqlite().prepare("SELECT COUNT(*) AS n FROM planning").get() as { n: number }).n;
const dernierContexte = () =>
  JSON.parse((host.sqlite().prepare("SELECT contexte_json FROM planning ORDER BY id DESC").get() as { contexte_json: string }).contexte_json);

async function confirmer(bouton: string) {
  fireEvent.click(within(await screen.findByRole("dialog")).getByText(bouton));
}

describe("opening the day", () => {
  it("with no child expected and no day profile, shows the no-child card", async () => {
    const demain = JOURS_SEMAINE[(new Date().getDay() + 1) % 7]!;
    semer({ jours: [[demain]], profil: false });
    ouvrir();
    await screen.findByTestId("carte-aucun-enfant");
    expect(screen.getByTestId("enfants-prevus").textContent).toBe("0 enfant prévu");
    expect(screen.getByTestId("preparer-demain").textContent).toContain("préparer demain");
  });

  it("without a day profile, shows the error, and a retry reads the data again", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    semer({ profil: false });
    ouvrir();
    expect((await screen.findByTestId("carte-erreur")).textContent).toContain("(aucun profil de journée n'est défini.)");
    host.sqlite().prepare("INSERT INTO profils_journee (nom, is_default) VALUES ('vide', 1)").run();
    fireEvent.click(screen.getByText("réessayer"));
    await screen.findByTestId("carte-premiere-fois");
  });

  it("opens on the reading begun at start, without reading the day again", async () => {
    semer();
    commencerLectureDuJour();
    ouvrir();
    await screen.findByTestId("carte-premiere-fois");
    // The catalogue is read on its own, once the day is painted.
    await waitFor(() => expect([lectures("activites"), lectures("enfants"), lectures("planning")]).toEqual([1, 1, 1]));
    // Taken once: opening again reads afresh.
    cleanup();
    ouvrir();
    await screen.findByTestId("carte-premiere-fois");
    await waitFor(() => expect([lectures("activites"), lectures("enfants"), lectures("planning")]).toEqual([2, 2, 2]));
    await meteoArrivee();
  });

  it.each([
    ["a stored plan", true, "aujourdhui-pret"],
    ["no plan yet", false, "carte-premiere-fois"],
  ])("draws the day in its first frame when the reading begun at start has ended: %s", async (_, avecPlan, carte) => {
    semer();
    if (avecPlan) {
      const plages: PlagePlanifiee[] = [{ plageHoraireId: 3, heureDebut: "11:45", heureFin: "12:30", type: "repas", nom: "déjeuner" }];
      await savePlanningRun(1, { joursPlanifies: [{ date: toDateKey(new Date()), plages }], statistiques: {} as never, alertes: [] }, { mood: "fatigues" });
    }
    const lecture = commencerLectureDuJour();
    await Promise.all([lecture.donnees, lecture.plan]);
    ouvrir();
    // No loading card first: the day is there from the first render.
    expect(screen.getByTestId(carte)).toBeDefined();
    expect(screen.queryByTestId("carte-chargement")).toBeNull();
    if (avecPlan) expect(screen.getByTestId("mood-normal").getAttribute("aria-pressed")).toBe("true");
    await meteoArrivee();
    expect(screen.getByTestId(carte)).toBeDefined();
  });

  it("shows a stored plan with the mood 'normal', whatever mood it was made in", async () => {
    semer();
    const plages: PlagePlanifiee[] = [
      { plageHoraireId: 3, heureDebut: "11:45", heureFin: "12:30", type: "repas", nom: "déjeuner" },
      { plageHoraireId: 2, heureDebut: "10:00", heureFin: "10:45", type: "activite_dirigee", nom: "" },
    ];
    await savePlanningRun(1, { joursPlanifies: [{ date: toDateKey(new Date()), plages }], statistiques: {} as never, alertes: [] }, { mood: "fatigues" });
    ouvrir();
    await screen.findByTestId("aujourdhui-pret");
    expect(screen.getByTestId("mood-normal").getAttribute("aria-pressed")).toBe("true");
    expect(screen.getAllByTestId("plage-ligne").map((l) => l.textContent)).toEqual([
      "11h45déjeuner11h45 — 12h30",
      "10h00activité dirigée— aucune activité proposée10h00 — 10h45",
    ]);
    expect(screen.queryByTestId("autre-idee")).toBeNull();
    await meteoArrivee();
  });
});

describe("the catalogue", () => {
  /** The day's slot 2 holding the walk, as stored. */
  async function planAvecBalade() {
    const plages: PlagePlanifiee[] = [
      {
        plageHoraireId: 2,
        heureDebut: "10:00",
        heureFin: "10:45",
        type: "activite_dirigee",
        nom: "",
        activite: { activiteId: "ACT902", titre: BALADE, themes: ["nature"], enfantsConcernes: [1], duree: 40, materielRequis: [], raisonsDuChoix: [] },
      },
    ];
    await savePlanningRun(1, { joursPlanifies: [{ date: toDateKey(new Date()), plages }], statistiques: {} as never, alertes: [] }, { mood: "normal" });
  }

  it("is read after the day's first frame, and a plan asked for before then waits for it", async () => {
    semer();
    const peindre = imagesRetenues();
    const lecture = commencerLectureDuJour();
    await Promise.all([lecture.donnees, lecture.plan]);
    ouvrir();
    const generer = screen.getByTestId("generer-jour");
    // The day's reads carried no catalogue; nothing reads it before the frame is painted.
    await new Promise((r) => setTimeout(r, 30));
    expect(lectures("activites")).toBe(0);
    fireEvent.click(generer);
    // The whole catalogue, read once, whoever asks first.
    await waitFor(() => expect(titres()).toHaveLength(2));
    expect(titres().every((titre) => [PEINTURE, BALADE, PATE].includes(titre!))).toBe(true);
    peindre();
    await meteoArrivee();
    expect(lectures("activites")).toBe(1);
  });

  it("is read once the page is idle after the day's first frame, not on that frame's way to the screen", async () => {
    semer();
    const peindre = imagesRetenues();
    ouvrir();
    await screen.findByTestId("generer-jour");
    peindre();
    await new Promise((r) => setTimeout(r, 60));
    expect(lectures("activites")).toBe(0);
    await waitFor(() => expect(lectures("activites")).toBe(1));
    await meteoArrivee();
  });

  it("gives an activity's sheet opened before it is read the activity's whole record", async () => {
    semer();
    await planAvecBalade();
    const peindre = imagesRetenues();
    ouvrir();
    fireEvent.click(await screen.findByTestId("plage-card"));
    // The sheet asks for the catalogue itself, whether or not the day's frame is painted yet.
    const fiche = await screen.findByRole("dialog");
    await waitFor(() => expect(within(fiche).getByTestId("detail-entete").textContent).toContain("extérieur"));
    peindre();
    await meteoArrivee();
    expect(lectures("activites")).toBe(1);
  });
});

describe("planning the day", () => {
  it("plans without the weather until it answers, then with it", async () => {
    let repondre!: () => void;
    adresses.repondre({ ...reponseAdresse(4.85, 45.75, "12 Rue des Lilas 69003 Lyon"), attente: new Promise<void>((ok) => (repondre = ok)) });
    // An address of its own: a forecast of an earlier test still on its way cannot fill its cache.
    semer({ adresse: "12 rue des Lilas, 69003 Lyon" });
    ouvrir();
    const generer = await screen.findByTestId("generer-jour");
    expect(screen.getByTestId("meteo-chip").textContent).toBe("météo indisponible");
    fireEvent.click(generer);
    await waitFor(() => expect(titres()).toHaveLength(2));
    // No weather told: fair weather, the outdoor walk may be placed.
    expect([...titres()].sort()).toEqual([BALADE, PEINTURE]);
    expect(screen.getAllByTestId("plage-ligne")).toHaveLength(2);
    expect(dernierContexte()).toEqual({ mood: "normal" });

    repondre();
    await waitFor(() => expect(screen.getByTestId("meteo-chip").textContent).toBe("pluie, 8°C"));
    expect(screen.getByTestId("meteo-chip").getAttribute("title")).toBe("12 Rue des Lilas 69003 Lyon");
    fireEvent.click(screen.getByTestId("regenerer"));
    await confirmer("oui, régénérer");
    await screen.findByText("journée régénérée.");
    expect(generations()).toBe(2);
    expect(titres()).toEqual([PEINTURE, PEINTURE]);
  });

  it("sends the context's reads to the host before the page is redrawn for the wait", async () => {
    semer();
    ouvrir();
    const generer = await screen.findByTestId("generer-jour");
    const lectures = envoisAuDessin('[data-testid="carte-chargement"]', "FROM plages WHERE profil_id");
    fireEvent.click(generer);
    await screen.findByTestId("aujourdhui-pret");
    lectures.arreter();
    expect(lectures.compte()).toBe(1);
    await meteoArrivee();
  });

  it("rebuilds for the group's mood, swaps against every material, and undoes", async () => {
    semer();
    ouvrir();
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await screen.findByTestId("aujourdhui-pret");
    fireEvent.click(screen.getByTestId("mood-tout-dedans"));
    await confirmer("oui, reconstruire");
    await waitFor(() => expect(screen.getByTestId("mood-tout-dedans").getAttribute("aria-pressed")).toBe("true"));
    expect(titres()).toEqual([PEINTURE, PEINTURE]);
    expect(dernierContexte()).toEqual({ mood: "tout-dedans" });

    const premiere = () => screen.getAllByTestId("plage-card")[0]!;
    // Only the put-away brushes make the modelling clay possible.
    fireEvent.click(within(premiere()).getByTestId("autre-idee"));
    await waitFor(() => expect(titres()).toEqual([PATE, PEINTURE]));
    await waitFor(() => expect(within(premiere()).getByTestId("annuler-changement")).toBeTruthy());
    expect(generations()).toBe(3);
    expect(dernierContexte()).toEqual({ mood: "tout-dedans" });

    fireEvent.click(within(premiere()).getByTestId("autre-idee"));
    await waitFor(() => expect(generations()).toBe(4));
    expect(titres()).toEqual([PEINTURE, PEINTURE]);
    fireEvent.click(within(premiere()).getByTestId("annuler-changement"));
    await screen.findByText("changement annulé.");
    expect(titres()).toEqual([PATE, PEINTURE]);
    expect(within(premiere()).queryByTestId("annuler-changement")).toBeNull();
    expect(generations()).toBe(5);

    fireEvent.click(within(premiere()).getByTestId("autre-idee"));
    await waitFor(() => expect(screen.queryAllByTestId("annuler-changement")).toHaveLength(1));
    fireEvent.click(screen.getByTestId("regenerer"));
    await confirmer("oui, régénérer");
    await waitFor(() => expect(generations()).toBe(7));
    await screen.findByTestId("aujourdhui-pret");
    expect(screen.queryAllByTestId("annuler-changement")).toHaveLength(0);
  });

  it("brings the first activity's rating back with it when a swap is undone", async () => {
    semer();
    ouvrir();
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await screen.findByTestId("aujourdhui-pret");
    const premiere = () => screen.getAllByTestId("plage-card")[0]!;
    const pastille = () => within(premiere()).getAllByTestId("rating-pastille")[0]!;
    const noter = async (valeur: string, attendue: string) => {
      fireEvent.click(pastille());
      fireEvent.click(within(await screen.findByTestId("rating-picker")).getByRole("button", { name: valeur }));
      await waitFor(() => expect(pastille().getAttribute("data-value")).toBe(attendue));
    };
    await noter("a adoré", "LOVED");
    const avant = titres()[0];
    // The day is drawn at random: the first activity is whichever the engine chose.
    const notes = () => host.sqlite().prepare("SELECT activite_id, value FROM ratings WHERE plage_id = 2").all();
    await waitFor(() => expect(notes()).toHaveLength(1));
    const notee = notes();

    fireEvent.click(within(premiere()).getByTestId("autre-idee"));
    await waitFor(() => expect(titres()[0]).not.toBe(avant));
    expect(pastille().getAttribute("data-value")).toBe("none");
    await noter("n'a pas accroché", "PASSED");

    fireEvent.click(await within(premiere()).findByTestId("annuler-changement"));
    await screen.findByText("changement annulé.");
    expect(titres()[0]).toBe(avant);
    await waitFor(() => expect(pastille().getAttribute("data-value")).toBe("LOVED"));
    expect(notes()).toEqual(notee);
    await meteoArrivee();
  });

  it.each([0, 0.99])("never brings back by an undo an activity that another slot has taken meanwhile (draw %s)", async (tirage) => {
    previsions.repondre(reponsePrevisions({ temperature_2m: 20, weather_code: 0 }, []));
    semer();
    insererActivites(host.sqlite(), [
      activiteFixture({ id: "ACT904", titre: "Jeu du coucou", duree_min_min: 30, duree_max_min: 40, age_min_mois: 6, age_max_mois: 60, energie_enfant: "moderee" }),
    ]);
    vi.spyOn(Math, "random").mockReturnValue(tirage);
    ouvrir();
    await waitFor(() => expect(screen.getByTestId("meteo-chip").textContent).toBe("ensoleillé, 20°C"));
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await screen.findByTestId("aujourdhui-pret");
    const [premiere] = titres();
    const carte = (i: number) => screen.getAllByTestId("plage-card")[i]!;

    // The first slot swapped, then the second: the first slot's old activity waits for its undo.
    fireEvent.click(within(carte(0)).getByTestId("autre-idee"));
    await waitFor(() => expect(titres()[0]).not.toBe(premiere));
    const avantSecond = titres()[1];
    fireEvent.click(within(carte(1)).getByTestId("autre-idee"));
    await waitFor(() => expect(titres()[1]).not.toBe(avantSecond));
    expect(titres()[1]).not.toBe(premiere);

    fireEvent.click(within(carte(0)).getByTestId("annuler-changement"));
    await waitFor(() => expect(titres()[0]).toBe(premiere));
    expect(new Set(titres()).size).toBe(2);
  });

  it.each([
    ["the forecast service does not answer", "12 rue des Lilas, Lyon", 503, "le service météo ne répond pas pour le moment. la météo reviendra d'elle-même à une prochaine ouverture."],
    ["the address is not found", "nulle part", 200, "votre adresse d'exercice n'a pas été trouvée\u00a0: vérifiez-la dans réglages → mon profil."],
    ["no address is entered", "", 200, "renseignez votre adresse d'exercice dans réglages → mon profil pour activer la météo."],
  ])("says why there is no weather when %s", async (_cas, adresse, statut, conseil) => {
    if (adresse === "nulle part") adresses.repondre({ body: { features: [] } });
    previsions.repondre({ status: statut, body: {} });
    semer({ adresse });
    ouvrir();
    await screen.findByTestId("meteo-chip");
    await waitFor(() => expect(screen.getByTestId("meteo-chip").getAttribute("title")).toBe(conseil));
  });

  it("says so when no other activity fits, and keeps the slot", async () => {
    semer();
    host.sqlite().prepare("DELETE FROM activites WHERE id IN ('ACT902', 'ACT903')").run();
    ouvrir();
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await waitFor(() => expect(titres()).toEqual([PEINTURE, PEINTURE]));
    fireEvent.click(screen.getAllByTestId("autre-idee")[1]!);
    await screen.findByText("aucune autre activité compatible n'a été trouvée.");
    expect(titres()).toEqual([PEINTURE, PEINTURE]);
    expect(generations()).toBe(1);
    await meteoArrivee();
  });

  it("plans the next day with children for the panel, with that day's forecast", async () => {
    const demain = new Date();
    demain.setDate(demain.getDate() + 1);
    previsions.repondre(
      reponsePrevisions({ temperature_2m: 15, weather_code: 0 }, [
        { time: toDateKey(new Date()), code: 0, max: 15, min: 5 },
        { time: toDateKey(demain), code: 61, max: 9, min: 4 },
      ]),
    );
    semer({ jours: [[JOURS_SEMAINE[demain.getDay()]!]] });
    ouvrir();
    await screen.findByTestId("carte-aucun-enfant");
    await waitFor(() => expect(screen.getByTestId("meteo-chip").textContent).toBe("ensoleillé, 15°C"));
    fireEvent.click(await screen.findByTestId("composer-jour"));
    await screen.findByText("c'est prêt ! voici le matériel à préparer.");
    const jour = host.sqlite().prepare("SELECT date, plages_json, contexte_json FROM planning").get() as {
      date: string;
      plages_json: string;
      contexte_json: string;
    };
    expect(jour.date).toBe(toDateKey(demain));
    expect(JSON.parse(jour.contexte_json)).toEqual({ mood: "normal" });
    // Rain tomorrow: the walk stays home.
    const titresDemain = JSON.parse(jour.plages_json).flatMap((p: PlagePlanifiee) => p.activite?.titre ?? []);
    expect(titresDemain).toEqual([PEINTURE, PEINTURE]);
    expect(screen.getByRole("button", { name: "marquer Gouache comme préparé" })).toBeTruthy();
  });

  it("shows the run's alerts in one warning", async () => {
    semer();
    host.sqlite().prepare("DELETE FROM activites").run();
    ouvrir();
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await screen.findByText(translateKey("planning.alertes.title"));
    const message = planningAlertMessage({ code: "aucune_activite_placee" }, translateKey);
    expect(screen.getByText((_, e) => e?.textContent?.split("\n").includes(message) ?? false)).toBeTruthy();
    expect(screen.getAllByTestId("plage-ligne")).toHaveLength(4);
  });

  it("plans a Saturday like any day", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2025, 2, 15, 9, 0));
    semer({ jours: [["samedi"]] });
    ouvrir();
    fireEvent.click(await screen.findByTestId("generer-jour"));
    await waitFor(() => expect(titres()).toHaveLength(2));
    const jour = host.sqlite().prepare("SELECT date FROM planning").get() as { date: string };
    expect(jour.date).toBe("2025-03-15");
  });
});
