import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { closeDb } from "../data/db";
import { NOUVEAUTES_DEPUIS_KEY, resetNouveautesDepuis } from "../data/nouveautes";
import { setSettings } from "../data/settings";
import { installTestHost, type TestHost } from "../test/hostAdapter";
import { App, bootReussi } from "./App";
import { useAppStore } from "./appStore";
import { registerBootStep, resetBootRegistry } from "./boot";
import { registerOverlay, registerReglagesSection, registerScreen, registerWizard, resetRegistry } from "./registry";

let host: TestHost | null = null;

beforeEach(() => {
  resetBootRegistry();
  resetRegistry();
  resetNouveautesDepuis();
  useAppStore.setState({ ready: false, wizardCompleted: false });
  vi.spyOn(console, "info").mockImplementation(() => {});
});

afterEach(async () => {
  await closeDb();
  host?.uninstall();
  host = null;
});

function at(path: string) {
  window.history.replaceState(null, "", path);
}

async function renderApp(path: string) {
  host = installTestHost();
  at(path);
  const view = render(<App />);
  await screen.findByRole("navigation", { name: "navigation principale" }, { timeout: 3000 });
  return view;
}

const nav = () => within(screen.getAllByRole("navigation", { name: "navigation principale" })[0]!);

describe("boot", () => {
  it("shows the host refusal outside the desktop host, with the generic data folder", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const reload = vi.fn();
    render(<App reload={reload} />);
    expect(await screen.findByText("le programme n'a pas pu démarrer")).toBeDefined();
    expect(screen.getByText(/^Error: hôte de bureau absent/)).toBeDefined();
    expect(screen.getByText("~/.local/share/fr.grelune")).toBeDefined();
    expect(console.error).toHaveBeenCalledWith("[boot] failed:", expect.any(Error));
    fireEvent.click(screen.getByRole("button", { name: "réessayer" }));
    expect(reload).toHaveBeenCalledOnce();
  });

  it("shows the service's text unchanged and names the real data folder", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host = installTestHost();
    host.failNext("plugin:sql|load", "file is not a database");
    render(<App />);
    expect(await screen.findByText("file is not a database")).toBeDefined();
    expect(await screen.findByText(host.dataDir)).toBeDefined();
  });

  it("tells how to put a copy back when the database file is damaged", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host = installTestHost();
    host.failNext("plugin:sql|load", "database file damaged: file is not a database");
    render(<App />);
    expect(await screen.findByText("database file damaged: file is not a database")).toBeDefined();
    expect(screen.getByText(/votre fichier de données est endommagé/)).toBeDefined();
    expect(screen.getByText(/copie automatique la plus récente/)).toBeDefined();
    expect(screen.queryByText(/il repartira sur une base neuve$/)).toBeNull();
    expect(await screen.findByText(host.dataDir)).toBeDefined();
  });

  it("opens the wizard at its stored step when it is not completed", async () => {
    host = installTestHost();
    registerBootStep("wizard", (ctx) => {
      ctx.wizard = { completed: false, currentStep: 4 };
    }, { await: true });
    registerWizard(({ startStep }) => <p>assistant, étape {startStep}</p>);
    render(<App />);
    expect(await screen.findByText("assistant, étape 4")).toBeDefined();
    expect(screen.queryByRole("navigation")).toBeNull();
  });

  it.each([
    ["done", () => Promise.resolve({ wizard: { completed: true, currentStep: 1 } }), /aujourd'hui/],
    ["failed", () => Promise.reject(new TypeError("stores down")), "TypeError: stores down"],
  ])("takes over the boot the entry started, %s, without running its own", async (_, booter, shown) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const boot = booter();
    boot.catch(() => {});
    host = installTestHost();
    const step = vi.fn();
    registerBootStep("step", step, { await: true });
    at("/");
    render(<App boot={boot} />);
    expect(await screen.findAllByText(shown)).not.toHaveLength(0);
    expect(step).not.toHaveBeenCalled();
    // No self-test of its own either.
    expect(host.calls.some((c) => JSON.stringify(c).includes("app_initialized_at"))).toBe(false);
  });

  it.each([
    ["the routed application", true, () => screen.getAllByRole("navigation", { name: "navigation principale" })],
    ["the wizard at its stored step", false, () => screen.getByText("assistant, étape 5")],
  ])("opens %s in the first frame when the boot had already succeeded, without a loading screen", async (_, completed, shown) => {
    host = installTestHost();
    registerWizard(({ startStep }) => <p>assistant, étape {startStep}</p>);
    const context = { wizard: { completed, currentStep: 5 } };
    at("/");
    bootReussi(context);
    render(<App boot={Promise.resolve(context)} booted={context} />);
    expect(screen.queryByText("chargement…")).toBeNull();
    expect(shown()).toBeDefined();
    await waitFor(() => expect(useAppStore.getState()).toMatchObject({ ready: true, wizardCompleted: completed }));
  });

  it("shows the registered overlays above the routed application", async () => {
    registerOverlay(() => <p role="dialog">une nouvelle version est disponible</p>);
    await renderApp("/");
    expect(screen.getByRole("dialog").textContent).toBe("une nouvelle version est disponible");
  });
});

describe("routes and layout", () => {
  it("lands /reglages on its profile section in place of the history entry", async () => {
    const entries = window.history.length;
    await renderApp("/reglages");
    await waitFor(() => expect(window.location.pathname).toBe("/reglages/profil"));
    expect(window.history.length).toBe(entries);
    expect(screen.getByRole("heading", { level: 1, name: "réglages" })).toBeDefined();
    const sections = screen.getByRole("navigation", { name: "sections des réglages" });
    expect(within(sections).getAllByRole("link")).toHaveLength(13);
    await waitFor(() =>
      expect(within(sections).getByRole("link", { name: "mon profil" }).getAttribute("aria-current")).toBe("page"),
    );
  });

  it("marks the children entry on a child's page, and only today on /", async () => {
    await renderApp("/enfants/42");
    expect(nav().getByRole("link", { name: /mes p'tits loups/ }).getAttribute("aria-current")).toBe("page");
    expect(nav().getByRole("link", { name: /aujourd'hui/ }).getAttribute("aria-current")).toBeNull();
  });

  it("shows the not-found page inside the layout, its button going to /", async () => {
    await renderApp("/xyz");
    expect(await screen.findByText("hum, cette page n'existe pas")).toBeDefined();
    expect(screen.getByRole("complementary", { name: "menu principal" })).toBeDefined();
    fireEvent.click(screen.getByRole("button", { name: "retour à l'accueil" }));
    await waitFor(() => expect(window.location.pathname).toBe("/"));
    expect(nav().getByRole("link", { name: /aujourd'hui/ }).getAttribute("aria-current")).toBe("page");
  });

  it("shows a registered screen and section, a placeholder otherwise", async () => {
    registerScreen("planning", () => <p>le planning</p>);
    registerReglagesSection("email", () => <p>section email</p>);
    await renderApp("/planning");
    expect(screen.getByText("le planning")).toBeDefined();
    fireEvent.click(nav().getByRole("link", { name: /réglages/ }));
    fireEvent.click(await screen.findByRole("link", { name: "envoi par email" }));
    expect(await screen.findByText("section email")).toBeDefined();
    fireEvent.click(screen.getByRole("link", { name: "sauvegarde" }));
    expect(await screen.findByRole("heading", { level: 3, name: "sauvegarde" })).toBeDefined();
    expect(screen.getByText(/cette version du programme ne contient pas encore cet espace/)).toBeDefined();
  });

  it("shows the version in the sidebar", async () => {
    await renderApp("/");
    expect(screen.getByText("version 2.1.10")).toBeDefined();
  });
});

describe("the novelty badge", () => {
  it("shows on the catalogue entry while the window is open, except while it is active", async () => {
    await renderApp("/");
    await waitFor(() => expect(nav().getByRole("link", { name: /les fiches/ }).textContent).toContain("nouveau"));
    fireEvent.click(nav().getByRole("link", { name: /les fiches/ }));
    await waitFor(() => expect(nav().getByRole("link", { name: /les fiches/ }).textContent).not.toContain("nouveau"));
    fireEvent.click(nav().getByRole("link", { name: /mon planning/ }));
    await waitFor(() => expect(nav().getByRole("link", { name: /les fiches/ }).textContent).toContain("nouveau"));
  });

  it("stays hidden once the window has closed", async () => {
    registerBootStep("old-window", () => setSettings(NOUVEAUTES_DEPUIS_KEY, "2001-01-01"), { await: true });
    await renderApp("/");
    await new Promise((r) => setTimeout(r, 30));
    expect(nav().getByRole("link", { name: /les fiches/ }).textContent).not.toContain("nouveau");
  });
});
