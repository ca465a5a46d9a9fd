import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { DossierExportSection } from "./DossierExportSection";
import { EXPORT_ROOT_KEY } from "./dossierExport";

const host = withTestHost({ openDb: true });

function afficher() {
  render(
    <>
      <DossierExportSection />
      <AppToaster />
    </>,
  );
}

const racineStockee = () =>
  (host.sqlite().prepare("SELECT value FROM settings WHERE key = ?").get(EXPORT_ROOT_KEY) as { value: string } | undefined)?.value;
const chemin = () => screen.findByTestId("dossier-export-chemin");

describe("the export-folder section", () => {
  it("shows the default folder, made on the first visit, with no warning", async () => {
    afficher();
    const defaut = join(host.dataDir, "exports");
    await waitFor(async () => expect((await chemin()).textContent).toBe(defaut));
    expect(racineStockee()).toBe(defaut);
    expect(existsSync(defaut)).toBe(true);
    expect(screen.queryByTestId("dossier-export-inaccessible")).toBeNull();
  });

  it("says when the stored folder is missing, and creates it when opened", async () => {
    host.handle("plugin:opener|open_path", () => null);
    const parti = join(host.dataDir, "parti");
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(EXPORT_ROOT_KEY, parti);
    afficher();
    await waitFor(async () => expect((await chemin()).textContent).toBe(parti));
    expect(await screen.findByTestId("dossier-export-inaccessible")).toBeTruthy();

    fireEvent.click(screen.getByTestId("dossier-export-ouvrir"));
    await waitFor(() => expect(host.callsOf("plugin:opener|open_path")).toHaveLength(1));
    expect(host.callsOf("plugin:opener|open_path")[0]?.args).toEqual({ path: parti });
    expect(host.callsOf("plugin:fs|mkdir")[0]?.args).toMatchObject({ path: parti, recursive: true });
    await waitFor(() => expect(screen.queryByTestId("dossier-export-inaccessible")).toBeNull());
  });

  it("stores the folder chosen in the dialog, asking for the grant of everything beneath it", async () => {
    const choisi = join(host.dataDir, "ailleurs");
    mkdirSync(choisi);
    host.handle("plugin:dialog|open", () => choisi);
    afficher();
    fireEvent.click(await screen.findByTestId("dossier-export-choisir"));
    expect(await screen.findByText("dossier d'enregistrement mis à jour.")).toBeTruthy();
    expect((await chemin()).textContent).toBe(choisi);
    expect(racineStockee()).toBe(choisi);
    expect(host.callsOf("plugin:dialog|open")[0]?.args).toEqual({
      title: "choisir le dossier d'enregistrement",
      directory: true,
      multiple: false,
      recursive: true,
      defaultPath: join(host.dataDir, "exports"),
    });
    expect(screen.queryByTestId("dossier-export-inaccessible")).toBeNull();
  });

  it.each([
    ["a cancelled dialog changes nothing", () => null, null],
    [
      "a dialog that fails says so and changes nothing",
      () => {
        throw new Error("no display");
      },
      "nous n'avons pas pu ouvrir le sélecteur de dossier.",
    ],
  ])("%s", async (_, reponse, message) => {
    host.handle("plugin:dialog|open", reponse);
    afficher();
    const defaut = join(host.dataDir, "exports");
    await waitFor(async () => expect((await chemin()).textContent).toBe(defaut));
    fireEvent.click(screen.getByTestId("dossier-export-choisir"));
    await waitFor(() => expect(host.callsOf("plugin:dialog|open")).toHaveLength(1));
    if (message) expect(await screen.findByText(message)).toBeTruthy();
    expect((await chemin()).textContent).toBe(defaut);
    expect(racineStockee()).toBe(defaut);
  });
});
