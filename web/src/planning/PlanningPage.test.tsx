import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it } from "vitest";
import { CATALOGUE_VERSION, CATALOGUE_VERSION_KEY } from "../catalogue/seed";
import { activiteFixture, insererActivites } from "../catalogue/testing";
import { addDays, JOURS_SEMAINE, toDateKey } from "../data/dates";
import { getDb } from "../data/db";
import { envoisAuDessin } from "../test/envois";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { DuplicateDayDialog } from "./DayDetailModal";
import { PlanningPage } from "./PlanningPage";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
  const db = host.sqlite();
  db.prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(CATALOGUE_VERSION_KEY, CATALOGUE_VERSION);
  db.prepare("INSERT INTO profil_am (id, prenom, adresse) VALUES (1, 'Sophie', '')").run();
  db.prepare("INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ('Léa', ?, ?, '2025-01-01')").run(
    toDateKey(addDays(new Date(), -700)),
    JSON.stringify(JOURS_SEMAINE),
  );
  db.prepare("INSERT INTO profils_journee (id, nom, is_default) VALUES (1, 'semaine standard', 1)").run();
  db.prepare("INSERT INTO plages (id, profil_id, nom, type, heure_debut, heure_fin, est_protegee) VALUES (2, 1, '', 'activite_dirigee', '10:00', '10:45', 0)").run();
  const base = { duree_min_min: 30, duree_max_min: 40, age_min_mois: 6, age_max_mois: 60, energie_enfant: "moderee" as const };
  insererActivites(db, [
    activiteFixture({ ...base, id: "ACT901", titre: "Peinture" }),
    activiteFixture({ ...base, id: "ACT902", titre: "Balade", theme_principal: "nature" }),
  ]);
});

const generations = (date: string) => (host.sqlite().prepare("SELECT COUNT(*) AS n FROM planning WHERE date = ?").get(date) as { n: number }).n;

describe("regenerating the period", () => {
  it("keeps the days that hold a rating, a note or a report, and names them in the question", async () => {
    render(
      <MemoryRouter>
        <PlanningPage />
        <AppToaster />
      </MemoryRouter>,
    );
    fireEvent.click(await screen.findByTestId("planning-generer"));
    const aujourdhui = toDateKey(new Date());
    const demain = toDateKey(addDays(new Date(), 1));
    const apres = toDateKey(addDays(new Date(), 2));
    await waitFor(() => expect(generations(apres)).toBe(1));
    const db = host.sqlite();
    const plages = JSON.parse((db.prepare("SELECT plages_json FROM planning WHERE date = ?").get(aujourdhui) as { plages_json: string }).plages_json);
    db.prepare("INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at) VALUES (1, ?, 2, ?, 'LOVED', 'fière', ?)").run(
      aujourdhui,
      plages[0].activite.activiteId,
      new Date().toISOString(),
    );
    db.prepare("INSERT INTO comptes_rendus_jour (enfant_id, date, created_at, updated_at) VALUES (1, ?, ?, ?)").run(demain, "x", "x");

    await waitFor(() => expect(screen.getByTestId("planning-regenerer")).toHaveProperty("disabled", false));
    fireEvent.click(screen.getByTestId("planning-regenerer"));
    const question = await screen.findByRole("dialog");
    // The page behind changes while the question is open: it is dimmed, never blurred again and again.
    expect(document.querySelector(".backdrop-blur-sm")).toBeNull();
    const jours = within(question).getByTestId("planning-regenerer-jours").textContent ?? "";
    const court = (cle: string) => new Date(`${cle}T12:00`).toLocaleDateString("fr-FR", { weekday: "short", day: "numeric", month: "short" });
    expect(jours).toContain(`jours gardés tels quels, car ils ont déjà des évaluations, des notes ou un compte-rendu\u00a0: ${court(aujourdhui)} et ${court(demain)}.`);
    expect(jours).toContain(`jours remplacés\u00a0: ${court(apres)}`);
    expect(jours.split("jours gardés")[0]).not.toContain(court(aujourdhui));

    fireEvent.click(within(question).getByRole("button", { name: "oui, régénérer" }));
    await waitFor(() => expect(generations(apres)).toBe(2));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    await screen.findByText("planning sur 15 jours généré.");
    expect(generations(aujourdhui)).toBe(1);
    expect(generations(demain)).toBe(1);
  });
});

describe("generating the period", () => {
  it("sends its reads to the host before the page is redrawn for the wait", async () => {
    render(
      <MemoryRouter>
        <PlanningPage />
      </MemoryRouter>,
    );
    const bouton = await screen.findByTestId("planning-generer");
    const lectures = envoisAuDessin('[data-testid="planning-preparation"]', "FROM plages WHERE profil_id");
    fireEvent.click(bouton);
    await screen.findByTestId("planning-grille");
    lectures.arreter();
    expect(lectures.compte()).toBe(1);
  });
});

describe("duplicating a day", () => {
  it("reads the target typed in the application's date field", async () => {
    const cibles: string[] = [];
    render(<DuplicateDayDialog open onOpenChange={() => undefined} sourceDateIso="2026-12-17" onConfirm={(c) => cibles.push(c)} />);
    const champ = await screen.findByTestId("dupliquer-cible");
    fireEvent.change(champ, { target: { value: "24122026" } });
    fireEvent.blur(champ);
    await waitFor(() => expect(screen.getByTestId("dupliquer-confirmer")).toHaveProperty("disabled", false));
    fireEvent.click(screen.getByTestId("dupliquer-confirmer"));
    expect(cibles).toEqual(["2026-12-24"]);
  });
});
