import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EnfantDetailPage } from "../children/EnfantDetailPage";
import { EnfantsListPage } from "../children/EnfantsListPage";
import { archiveEnfant, createEnfant, type EnfantInput } from "../children/enfants";
import { toDateKey } from "../data/dates";
import type { PlagePlanifiee } from "../planning/modele";
import { exportPlanningPdf } from "../planning/planningPdf";
import type { PlanningEnregistre } from "../planning/planningStore";
import { HorairesSection } from "../profile/HorairesSection";
import { createRituel } from "../profile/rituels";
import { RituelsSection } from "../profile/RituelsSection";
import { CompteRenduJourModal } from "../reports/CompteRenduJourModal";
import { humanizeSmtpError, saveEmailConfig } from "../reports/emailRapport";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AujourdhuiHeader } from "../today/AujourdhuiHeader";
import { PlageCard } from "../today/PlageCard";
import { AppToaster } from "../ui/toast";
import { Spinner } from "../ui/Spinner";
import { changeLanguage, translateKey, type Langue } from "./index";

// Each screen she opens every day, rendered with seeded data in each language: what the French
// code fixes in French must not reach an English, Spanish or German screen, and the French
// screens read as they always have.

vi.mock("../reports/documentPdf", () => ({
  renderDailyReportPdf: async () => new TextEncoder().encode("%PDF"),
}));

const host = withTestHost({ openDb: true });

beforeEach(() => {
  resetSyncCaches();
  host.handle("plugin:opener|open_path", () => null);
  host.handle("keyring_has_smtp_password", () => true);
});

afterEach(async () => {
  cleanup();
  await changeLanguage("fr");
});

/** The French texts the code writes itself, each with what gives it away. */
const FRANCAIS: Record<string, RegExp> = {
  meteo: /ensoleillé|°c/,
  avec: /\bavec\b/,
  heures: /\d{1,2}h\d\d|\b\d{1,2}h\b/,
  semis: /semaine standard|accueil échelonné|activité du matin|sieste|goûter|départs échelonnés/,
  ages: /\bmois\b|\bans\b|âge non renseigné/,
  dates: /mars|décembre|mardi|jeudi/,
  moments: /avant chaque repas|début de journée/,
  chargement: /chargement/,
  smtp: /identifiants refusés|impossible de joindre|mot de passe d'application/,
  fichiers: /compte-rendu/,
  ferie: /férié/,
};

/** What French shows, the same texts as ever. */
const ATTENDU_FR = [
  "ensoleillé, 14°C",
  "avec Léa, Tom",
  "9h30",
  "accueil échelonné",
  "2 ans et 6 mois",
  "avant chaque repas · 3 min",
  "chargement",
];

function naissance(moisAvant: number): string {
  const d = new Date();
  d.setMonth(d.getMonth() - moisAvant);
  d.setDate(1);
  return toDateKey(d);
}

const slot = (heureDebut: string, heureFin: string, type: string, nom: string, titre?: string): PlagePlanifiee =>
  ({
    plageHoraireId: Number(heureDebut.replace(":", "")),
    nom,
    type,
    heureDebut,
    heureFin,
    activite: titre
      ? { activiteId: "a1", titre, themes: ["motricite"], duree: 30, enfantsConcernes: [1, 2], materielRequis: [] }
      : undefined,
  }) as unknown as PlagePlanifiee;

const ENFANTS = new Map([
  [1, { prenom: "Léa" }],
  [2, { prenom: "Tom" }],
]);

function monter(ui: ReactNode, chemin = "/") {
  return render(
    <MemoryRouter initialEntries={[chemin]}>
      <AppToaster />
      {ui}
    </MemoryRouter>,
  );
}

async function semer() {
  const lea = await createEnfant({
    prenom: "Léa",
    date_naissance: naissance(30),
    jours_presence: ["lundi"],
    parent1_email: "marie@example.org",
  } as unknown as EnfantInput);
  const tom = await createEnfant({ prenom: "Tom", date_naissance: naissance(14), jours_presence: ["mardi"] } as unknown as EnfantInput);
  await archiveEnfant(tom);
  host.sqlite().prepare("UPDATE enfants SET date_archivage = '2026-03-03T10:00:00.000Z' WHERE id = ?").run(tom);
  host
    .sqlite()
    .prepare("INSERT INTO comptes_rendus_jour (enfant_id, date, created_at, updated_at) VALUES (?, '2026-12-17', 'x', 'x')")
    .run(lea);
  await createRituel({ nom: "lavage des mains", moment: "avant_repas", duree_min: 3 });
  return lea;
}

/** Every text the screens show, one screen after the other, in the current language. */
async function textesDesEcrans(lea: number): Promise<string> {
  const textes: string[] = [];
  const garder = () => {
    textes.push(document.body.textContent ?? "");
    cleanup();
  };

  monter(
    <>
      <AujourdhuiHeader
        prenom="Sophie"
        date={new Date(2026, 11, 17)}
        nbEnfants={2}
        meteo={{ condition: "favorable", icon: "sun", label: "ensoleillé", temperatureC: 14 }}
      />
      <PlageCard plage={slot("07:30", "09:00", "accueil", "accueil échelonné")} enfantsParId={ENFANTS} canUndo={false} materielDispo={[]} mappingMateriel={new Map()} onOpenDetails={() => {}} onAutreIdee={() => {}} onUndo={() => {}} />
      <PlageCard plage={slot("09:30", "10:30", "activite_dirigee", "activité du matin", "Parcours")} enfantsParId={ENFANTS} canUndo={false} materielDispo={[]} mappingMateriel={new Map()} onOpenDetails={() => {}} onAutreIdee={() => {}} onUndo={() => {}} />
      <PlageCard plage={slot("12:45", "14:45", "sieste", "sieste")} enfantsParId={ENFANTS} canUndo={false} materielDispo={[]} mappingMateriel={new Map()} onOpenDetails={() => {}} onAutreIdee={() => {}} onUndo={() => {}} />
      <Spinner />
    </>,
  );
  garder();

  monter(<EnfantsListPage />);
  await screen.findByText("Léa");
  fireEvent.click(await screen.findByTestId("archives-toggle"));
  await screen.findByText("Tom");
  garder();

  monter(
    <Routes>
      <Route path="/enfants/:id" element={<EnfantDetailPage />} />
    </Routes>,
    `/enfants/${lea}`,
  );
  await screen.findByTestId("fiche-nom");
  for (const bouton of screen.getAllByRole("button", { expanded: false })) fireEvent.click(bouton);
  // The reports history, last of the sections, lists the day of its one report.
  await waitFor(() => expect(document.body.textContent).toContain("17"));
  await waitFor(() => expect(screen.queryByText(translateKey("enfants.rapports.chargement"))).toBeNull());
  garder();

  monter(<HorairesSection />);
  await screen.findAllByTestId("plage-card");
  garder();

  monter(<RituelsSection />);
  await screen.findByText("lavage des mains");
  garder();

  const jours: PlanningEnregistre[] = [
    {
      date: "2026-12-17",
      jour: { date: "2026-12-17", plages: [slot("07:30", "09:00", "accueil", "accueil échelonné"), slot("09:30", "10:30", "activite_dirigee", "activité du matin", "Parcours"), slot("12:45", "14:45", "sieste", "sieste")] },
    },
    { date: "2026-12-18", jour: { date: "2026-12-18", plages: [] } },
  ] as unknown as PlanningEnregistre[];
  const { doc, fichier } = await exportPlanningPdf(jours, "Sophie", (cle, v) => translateKey(cle, v), new Date(2026, 11, 17));
  // The print embeds its typeface, so its text is read back as a reader of the PDF would.
  const pdf = join(tmpdir(), `grelune-ecrans-${process.pid}.pdf`);
  writeFileSync(pdf, new Uint8Array(doc.output("arraybuffer")));
  textes.push(execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" }), fichier);

  for (const erreur of ["535 authentication failed", "Connection refused", "534-5.7.9 Application-specific password required"]) {
    textes.push(humanizeSmtpError(erreur));
  }
  textes.push(await courrier(lea));
  return textes.join("\n");
}

/** The daily report sent to the parents: what the host is given to send. */
async function courrier(lea: number): Promise<string> {
  await saveEmailConfig({ host: "smtp.example.org", port: 587, security: "starttls", username: "s", fromEmail: "s@example.org", fromName: "Sophie" });
  let envoye: Record<string, unknown> = {};
  host.handle("send_report_email", (args) => {
    envoye = (args as { payload: Record<string, unknown> }).payload;
    return null;
  });
  monter(
    <CompteRenduJourModal open onOpenChange={() => {}} enfantId={lea} enfantPrenom="Léa" amPrenom="Sophie" dateIso="2026-12-17" activites={[]} couleurSaison={null} />,
  );
  // Generating waits for the stored report to be read.
  await waitFor(() => expect(screen.getByTestId("crj-generer")).toHaveProperty("disabled", false));
  fireEvent.click(screen.getByTestId("crj-generer"));
  fireEvent.click(await screen.findByTestId("crj-envoyer"));
  await waitFor(() => expect(envoye.attachmentName).toBeTruthy());
  cleanup();
  const chemin = String(envoye.attachmentPath);
  expect(chemin).toMatch(new RegExp(`${translateKey("aujourdhui.crj.fichier.jour")}-2026-12-17\\.pdf$`));
  // Signed with her name: the closing words no longer end the letter.
  expect(String(envoye.body)).toMatch(/\nSophie$/);
  return [envoye.subject, envoye.body, envoye.attachmentName, chemin.split("/").pop()].join("\n");
}

describe("the everyday screens in her language", () => {
  it.each<Langue>(["en", "es", "de"])("show no French of their own in %s", async (langue) => {
    await changeLanguage(langue);
    const lea = await semer();
    const texte = await textesDesEcrans(lea);
    const fautes = Object.entries(FRANCAIS).flatMap(([quoi, motif]) => {
      const m = motif.exec(texte);
      return m ? [`${quoi}: «${texte.slice(Math.max(0, m.index - 30), m.index + 30)}»`] : [];
    });
    expect(fautes).toEqual([]);
    expect(texte).toContain("°C");
    expect(texte).toContain(translateKey("planning.day.holiday"));
  }, 90_000);

  it("read as ever in French", async () => {
    const lea = await semer();
    const texte = await textesDesEcrans(lea);
    for (const attendu of ATTENDU_FR) expect(texte).toContain(attendu);
    expect(texte).toContain("compte-rendu-Léa-2026-12-17.pdf");
    expect(texte).toContain("compte-rendu-jour-2026-12-17.pdf");
    expect(texte).toContain("férié");
    expect(texte).toContain("identifiants refusés par le serveur.");
  }, 90_000);
});
