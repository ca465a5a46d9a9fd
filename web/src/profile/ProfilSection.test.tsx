import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { createMemoryRouter, Link, RouterProvider } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { changeLanguage } from "../i18n";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { ProfilSection } from "./ProfilSection";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

function renderSection() {
  const router = createMemoryRouter(
    [
      {
        path: "/reglages",
        element: (
          <>
            <Link to="/reglages/rituels">autre section</Link>
            <ProfilSection />
          </>
        ),
        children: [{ path: "profil", element: null }],
      },
      { path: "/reglages/horaires", element: <p>section horaires</p> },
      { path: "/reglages/rituels", element: <p>section rituels</p> },
    ],
    { initialEntries: ["/reglages/profil"] },
  );
  render(
    <>
      <RouterProvider router={router} />
      <AppToaster />
    </>,
  );
  return router;
}

const row = () => host.sqlite().prepare("SELECT * FROM profil_am WHERE id = 1").get() as Record<string, unknown> | undefined;
const prenom = () => screen.findByTestId("profil-prenom") as Promise<HTMLInputElement>;
const unsavedText = () => screen.getByTestId("profil-unsaved").textContent;

describe("the profile section", () => {
  it("shows the defaults without a profile row", async () => {
    renderSection();
    expect((await prenom()).value).toBe("");
    expect(screen.getByTestId("profil-capacite").textContent).toContain("3 enfants");
    const pressed = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"].map(
      (j) => screen.getByTestId(`profil-jour-${j}-matin`).getAttribute("aria-pressed") === "true",
    );
    expect(pressed).toEqual([true, true, true, true, true, false, false]);
    expect(screen.getByTestId("profil-heure-accueil").textContent).toBe("07:30");
    expect(screen.getByTestId("profil-heure-depart").textContent).toBe("18:30");
    expect(unsavedText()).toBe("");
    expect((screen.getByTestId("profil-save") as HTMLButtonElement).disabled).toBe(true);
  });

  it("marks edits unsaved, and 'annuler' puts the saved copy back", async () => {
    renderSection();
    fireEvent.change(await prenom(), { target: { value: "Sophie" } });
    fireEvent.click(screen.getByTestId("profil-jour-samedi-matin"));
    expect(unsavedText()).toBe("modifications non enregistrées");
    expect(screen.getByTestId("profil-jour-samedi").className).toContain("border-primary");
    fireEvent.click(screen.getByTestId("profil-cancel"));
    expect((await prenom()).value).toBe("");
    expect(unsavedText()).toBe("");
  });

  it("refuses to save without a first name, writing nothing", async () => {
    renderSection();
    fireEvent.change(await prenom(), { target: { value: "   " } });
    fireEvent.click(screen.getByTestId("profil-save"));
    expect(await screen.findByText("il manque encore votre prénom pour pouvoir enregistrer.")).toBeDefined();
    expect(row()).toBeUndefined();
  });

  it("saves the working copy and is no longer unsaved", async () => {
    renderSection();
    fireEvent.change(await prenom(), { target: { value: " Sophie " } });
    fireEvent.click(screen.getByTestId("profil-jour-mercredi-matin"));
    fireEvent.click(screen.getByTestId("profil-jour-mercredi-aprem"));
    fireEvent.click(screen.getByTestId("profil-notifier"));
    fireEvent.click(screen.getByTestId("profil-save"));
    expect(await screen.findByText("vos modifications ont été enregistrées.")).toBeDefined();
    expect(row()).toMatchObject({ prenom: "Sophie", notifier_changements: 0 });
    expect(JSON.parse(row()!.jours_travail as string)).not.toHaveProperty("mercredi");
    expect(unsavedText()).toBe("");
    expect((await prenom()).value).toBe(" Sophie ");
  });

  it("keeps the working copy unsaved when the save fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    renderSection();
    fireEvent.change(await prenom(), { target: { value: "Sophie" } });
    host.failNext("plugin:sql|execute", "disk I/O error", 1);
    fireEvent.click(screen.getByTestId("profil-save"));
    expect(await screen.findByText("hmm, l'enregistrement n'a pas fonctionné. réessayez ?")).toBeDefined();
    expect(console.error).toHaveBeenCalledWith("[ProfilSection] save failed:", expect.anything());
    expect(unsavedText()).toBe("modifications non enregistrées");
  });

  it("does not count a change of language as unsaved", async () => {
    renderSection();
    await prenom();
    await act(() => changeLanguage("en"));
    try {
      expect(screen.getByTestId("profil-unsaved").textContent).toBe("");
      expect(screen.getByText("save my changes")).toBeDefined();
    } finally {
      await act(() => changeLanguage("fr"));
    }
  });
});

describe("the profile picture", () => {
  const choose = async (bytes: number) => {
    const input = screen.getByTestId("profil-photo-input") as HTMLInputElement;
    const file = new File([new Uint8Array(bytes)], "photo.png", { type: "image/png" });
    fireEvent.change(input, { target: { files: [file] } });
  };

  it("refuses a picture above 500 KB", async () => {
    renderSection();
    await prenom();
    await choose(600 * 1024);
    expect(await screen.findByText("cette photo est trop lourde. choisissez-en une plus petite (500 ko maximum).")).toBeDefined();
    expect(screen.queryByTestId("profil-photo-preview")).toBeNull();
  });

  it("keeps a smaller picture inline, and 'retirer' removes it", async () => {
    renderSection();
    await prenom();
    await choose(400 * 1024);
    const preview = (await screen.findByTestId("profil-photo-preview")) as HTMLImageElement;
    expect(preview.getAttribute("src")).toMatch(/^data:image\/png;base64,/);
    expect(preview.getAttribute("src")!.length).toBeGreaterThan(400 * 1024 * 1.33);
    expect(unsavedText()).toBe("modifications non enregistrées");
    fireEvent.click(screen.getByTestId("profil-photo-remove"));
    expect(screen.queryByTestId("profil-photo-preview")).toBeNull();
  });
});

describe("the unsaved-changes guard", () => {
  it("holds a navigation to another section until the user decides", async () => {
    const router = renderSection();
    fireEvent.change(await prenom(), { target: { value: "Sophie" } });
    fireEvent.click(screen.getByText("autre section"));
    const dialog = await screen.findByRole("dialog");
    expect(within(dialog).getByText("quitter sans enregistrer ?")).toBeDefined();
    fireEvent.click(within(dialog).getByRole("button", { name: "rester ici" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(router.state.location.pathname).toBe("/reglages/profil");
    expect((await prenom()).value).toBe("Sophie");

    fireEvent.click(screen.getByTestId("profil-horaires-link"));
    fireEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "oui, abandonner" }));
    expect(await screen.findByText("section horaires")).toBeDefined();
  });

  it("lets navigation through when nothing is unsaved", async () => {
    renderSection();
    await prenom();
    fireEvent.click(screen.getByText("autre section"));
    expect(await screen.findByText("section rituels")).toBeDefined();
  });

  it("asks the web view's confirmation on closing only while unsaved", async () => {
    renderSection();
    const close = () => {
      const event = new Event("beforeunload", { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    };
    await prenom();
    expect(close()).toBe(false);
    fireEvent.change(await prenom(), { target: { value: "Sophie" } });
    expect(close()).toBe(true);
    fireEvent.click(screen.getByTestId("profil-cancel"));
    expect(close()).toBe(false);
  });
});
