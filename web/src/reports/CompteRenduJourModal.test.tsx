import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { createEnfant, type EnfantInput } from "../children/enfants";
import { getDb } from "../data/db";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { getCompteRenduJour, listComptesRendusJour } from "./comptesRendus";
import { CompteRenduJourModal } from "./CompteRenduJourModal";
import type { DailyReportPdfData } from "./documentTypes";

const rendus: DailyReportPdfData[] = [];
vi.mock("./documentPdf", () => ({
  renderDailyReportPdf: async (data: DailyReportPdfData) => {
    rendus.push(data);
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

async function ouvrir(enfant: Partial<EnfantInput> = {}) {
  const id = await createEnfant({ ...ENFANT, ...enfant });
  render(
    <MemoryRouter>
      <AppToaster />
      <CompteRenduJourModal
        open
        onOpenChange={() => undefined}
        enfantId={id}
        enfantPrenom="Zoé"
        amPrenom="Nadia"
        dateIso="2026-03-14"
        activites={[{ titre: "Peinture", ressenti: "LOVED", note: " fière " }]}
        couleurSaison="#6FA56F"
      />
    </MemoryRouter>,
  );
  await screen.findByText("fière", { exact: false });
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

  it("says the file is saved, and where, when no viewer could open it", async () => {
    const id = await ouvrir();
    host.failNext("plugin:opener|open_path", "No application is registered as handling this file");
    fireEvent.click(screen.getByTestId("crj-generer"));
    const chemin = join(host.dataDir, "exports", `${id}-Zoe`, "compte-rendu-jour-2026-03-14.pdf");
    await screen.findByText(`le compte-rendu de Zoé est enregistré dans ${chemin}, mais aucune application n'a pu l'ouvrir à l'écran.`);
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
});
