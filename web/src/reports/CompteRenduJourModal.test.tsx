import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { createEnfant, type EnfantInput } from "../children/enfants";
import { getDb } from "../data/db";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { getCompteRenduJour, listComptesRendusJour, saveCompteRenduJour } from "./comptesRendus";
import { CompteRenduJourModal } from "./CompteRenduJourModal";
import type { DailyReportPdfData } from "./documentTypes";
import { JOURNEE_VIDE } from "./testing";

const rendus: DailyReportPdfData[] = [];
/** Set by a test to hold the layout until it says so. */
let miseEnPage: Promise<void> | null = null;
vi.mock("./documentPdf", () => ({
  renderDailyReportPdf: async (data: DailyReportPdfData) => {
    rendus.push(data);
    await miseEnPage;
    return new TextEncoder().encode(`%PDF ${data.humeur}`);
  },
}));

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  rendus.length = 0;
  host.handle("plugin:opener|open_path", () => null);
  await getDb();
});

const ENFANT = {
  prenom: "Zoé",
  jours_presence: ["samedi"],
  parent1_email: "marie@example.org",
} as unknown as EnfantInput;

const fermetures: boolean[] = [];

function afficher(id: number) {
  fermetures.length = 0;
  return render(
    <MemoryRouter>
      <AppToaster />
      <CompteRenduJourModal
        open
        onOpenChange={(o) => fermetures.push(o)}
        enfantId={id}
        enfantPrenom="Zoé"
        amPrenom="Nadia"
        dateIso="2026-03-14"
        activites={[{ titre: "Peinture", ressenti: "LOVED", note: " fière " }]}
        couleurSaison="#6FA56F"
      />
    </MemoryRouter>,
  );
}

async function ouvrir(enfant: Partial<EnfantInput> = {}) {
  const id = await createEnfant({ ...ENFANT, ...enfant });
  afficher(id);
  await waitFor(() => expect(screen.getByTestId("crj-generer")).toHaveProperty("disabled", false));
  return id;
}

describe("the daily report dialog", () => {
  it("saves, writes the PDF into the child's folder, and stores its path", async () => {
    const id = await ouvrir();
    fireEvent.click(screen.getByRole("button", { name: "calme" }));
    fireEvent.click(screen.getByRole("button", { name: "non" }));
    fireEvent.change(screen.getByLabelText("le mot de l'assistante maternelle"), { target: { value: "  bravo  " } });
    fireEvent.click(screen.getByTestId("crj-generer"));
    await screen.findByText("le compte-rendu de Zoé est prêt et s'ouvre à l'écran.");

    const chemin = join(host.dataDir, "exports", `${id}-Zoe`, "compte-rendu-jour-2026-03-14.pdf");
    expect(readFileSync(chemin, "utf8")).toBe("%PDF calme");
    expect(await listComptesRendusJour(id)).toEqual([{ date: "2026-03-14", filePath: chemin }]);
    expect(await getCompteRenduJour(id, "2026-03-14")).toMatchObject({ humeur: "calme", selles: "non", motLibre: "bravo" });
    expect(rendus[0]).toMatchObject({ enfantPrenom: "Zoé", amPrenom: "Nadia", couleurSaison: "#6FA56F", arrivee: null });
    // Parents with an address, no e-mail account: write through the mail client.
    expect(screen.getByTestId("crj-ecrire")).toBeTruthy();
    expect(screen.getByRole("button", { name: "ouvrir le dossier" })).toBeTruthy();
  });

  it("says the document is being laid out while it is, then no more", async () => {
    await ouvrir();
    let finir = () => {};
    miseEnPage = new Promise((fin) => (finir = fin));
    try {
      fireEvent.click(screen.getByTestId("crj-generer"));
      expect((await screen.findByText("mise en page du compte-rendu…")).getAttribute("role")).toBe("status");
    } finally {
      finir();
      miseEnPage = null;
    }
    await screen.findByText("le compte-rendu de Zoé est prêt et s'ouvre à l'écran.");
    expect(screen.queryByText("mise en page du compte-rendu…")).toBeNull();
  });

  it("says the file is saved in its folder, without the raw path, when no viewer could open it", async () => {
    const id = await ouvrir();
    host.failNext("plugin:opener|open_path", "No application is registered as handling this file");
    fireEvent.click(screen.getByTestId("crj-generer"));
    const chemin = join(host.dataDir, "exports", `${id}-Zoe`, "compte-rendu-jour-2026-03-14.pdf");
    const panneau = await screen.findByTestId("crj-termine-panneau");
    expect(within(panneau).getByRole("status").textContent).toBe(
      "le compte-rendu de Zoé est enregistré dans son dossier, mais aucune application n'a pu l'ouvrir à l'écran\u00a0: «\u00a0ouvrir le dossier\u00a0» vous y mène.",
    );
    expect(document.body.textContent).not.toContain(chemin);
    expect(screen.queryByText("le compte-rendu de Zoé est prêt et s'ouvre à l'écran.")).toBeNull();
    expect(screen.getByRole("button", { name: "ouvrir le dossier" })).toBeTruthy();
  });

  it("offers only “terminé” (and the folder) to a child without a parent address", async () => {
    const id = await ouvrir({ parent1_email: null });
    fireEvent.click(screen.getByTestId("crj-generer"));
    await screen.findByTestId("crj-termine");
    expect(screen.queryByTestId("crj-ecrire")).toBeNull();
    expect(screen.queryByTestId("crj-envoyer")).toBeNull();
    expect(screen.getByText("astuce : ajoutez l'email d'un parent dans la fiche de Zoé pour l'envoyer directement.")).toBeTruthy();
    expect(screen.getByTestId("crj-lien-reglage").getAttribute("href")).toBe(`/enfants/${id}`);
  });

  it("after a refused folder says where the file went and offers nothing to send", async () => {
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(() => undefined);
    host.failNext("plugin:fs|write_file", "forbidden path: /ailleurs");
    const id = await ouvrir();
    fireEvent.click(screen.getByTestId("crj-generer"));
    await screen.findByTestId("crj-termine");
    expect(screen.queryByTestId("crj-ecrire")).toBeNull();
    expect(screen.queryByRole("button", { name: "ouvrir le dossier" })).toBeNull();
    expect(screen.getByText("le compte-rendu de Zoé est dans vos téléchargements.")).toBeTruthy();
    expect(await listComptesRendusJour(id)).toEqual([{ date: "2026-03-14", filePath: null }]);
  });

  it("returns to the form, unchanged, when the generation fails", async () => {
    await ouvrir();
    host.failNext("plugin:sql|execute", "database is locked", 1);
    fireEvent.click(screen.getByRole("button", { name: "grognon·ne" }));
    fireEvent.click(screen.getByTestId("crj-generer"));
    await screen.findByText("hmm, la génération n'a pas fonctionné. réessayez ?");
    await waitFor(() => expect(screen.getByRole("button", { name: "grognon·ne" }).getAttribute("aria-pressed")).toBe("true"));
  });

  it("keeps generating out of reach until the stored report is read, so it is never blanked", async () => {
    const id = await createEnfant(ENFANT);
    await saveCompteRenduJour({ enfantId: id, date: "2026-03-14", ...JOURNEE_VIDE, motLibre: "déjà là", humeur: "calme" });
    afficher(id);
    // Pressed at once, before the reads have answered.
    fireEvent.click(screen.getByTestId("crj-generer"));
    await waitFor(() => expect((screen.getByLabelText("le mot de l'assistante maternelle") as HTMLTextAreaElement).value).toBe("déjà là"));
    expect(rendus).toHaveLength(0);
    expect(await getCompteRenduJour(id, "2026-03-14")).toMatchObject({ motLibre: "déjà là", humeur: "calme" });
  });

  it("offers a retry instead of a blank form when the stored report cannot be read", async () => {
    const id = await createEnfant(ENFANT);
    await saveCompteRenduJour({ enfantId: id, date: "2026-03-14", ...JOURNEE_VIDE, motLibre: "déjà là" });
    host.failNext("plugin:sql|select", "disk I/O error", 1);
    afficher(id);
    expect((await screen.findByRole("alert")).textContent).toBe(
      "le compte-rendu déjà enregistré n'a pas pu être lu. rien n'a été effacé\u00a0: réessayez avant de le compléter.",
    );
    expect(screen.getByTestId("crj-generer")).toHaveProperty("disabled", true);
    expect(screen.queryByLabelText("le mot de l'assistante maternelle")).toBeNull();
    fireEvent.click(screen.getByTestId("crj-reessayer"));
    await waitFor(() => expect((screen.getByLabelText("le mot de l'assistante maternelle") as HTMLTextAreaElement).value).toBe("déjà là"));
    expect(screen.getByTestId("crj-generer")).toHaveProperty("disabled", false);
  });

  it("asks before closing over typed text, and closes at once when nothing was typed", async () => {
    await ouvrir();
    fireEvent.click(screen.getByRole("button", { name: "annuler" }));
    expect(fermetures).toEqual([false]);

    fermetures.length = 0;
    fireEvent.change(screen.getByLabelText("le mot de l'assistante maternelle"), { target: { value: "une belle sieste" } });
    for (const fermer of [
      () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }),
      () => fireEvent.click(screen.getByRole("button", { name: "fermer" })),
      () => fireEvent.click(screen.getByRole("button", { name: "annuler" })),
    ]) {
      fermer();
      const question = await screen.findByRole("dialog", { name: "quitter sans enregistrer\u00a0?" });
      expect(fermetures).toEqual([]);
      fireEvent.click(within(question).getByRole("button", { name: "continuer la saisie" }));
      await waitFor(() => expect(screen.queryByRole("dialog", { name: "quitter sans enregistrer\u00a0?" })).toBeNull());
    }
    expect((screen.getByLabelText("le mot de l'assistante maternelle") as HTMLTextAreaElement).value).toBe("une belle sieste");
    fireEvent.click(screen.getByRole("button", { name: "annuler" }));
    fireEvent.click(await screen.findByRole("button", { name: "oui, abandonner" }));
    await waitFor(() => expect(fermetures).toEqual([false]));
  });

  it("keeps a failed sending in the dialog, with the way to the e-mail settings", async () => {
    host.sqlite().prepare("INSERT OR REPLACE INTO settings (key, value) VALUES ('email.smtp_host', 'smtp.example.org'), ('email.from_email', 'nadia@example.org')").run();
    host.handle("keyring_has_smtp_password", () => true);
    host.failNext("send_report_email", "SMTP error: 535 5.7.8 Authentication failed", 1);
    await ouvrir();
    fireEvent.click(screen.getByTestId("crj-generer"));
    fireEvent.click(await screen.findByTestId("crj-envoyer"));
    const echec = await screen.findByTestId("crj-echec-envoi");
    expect(echec.textContent).toContain("le mail n'est pas parti\u00a0: identifiants refusés par le serveur.");
    expect(screen.queryByText("un clic envoie le mail aux parents avec le PDF déjà joint.")).toBeNull();
    expect(screen.getByTestId("crj-lien-reglage").getAttribute("href")).toBe("/reglages/email");
    expect(screen.getByTestId("crj-envoyer")).toHaveProperty("disabled", false);
  });
});
