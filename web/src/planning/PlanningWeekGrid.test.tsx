import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { JOURS_SEMAINE } from "../data/dates";
import { PlanningWeekGrid } from "./PlanningWeekGrid";

// A day's actions menu, opened by the pointer, the keyboard or a secondary click, on a grid of
// thirty days.

const DEBUT = new Date(2026, 2, 2);

function dessiner() {
  const appels: string[] = [];
  const noter = (action: string) => (cle: string) => appels.push(`${action} ${cle}`);
  render(
    <PlanningWeekGrid
      dateDebut={DEBUT}
      nombreJours={30}
      joursAffiches={JOURS_SEMAINE}
      plannings={new Map()}
      meteoByDate={new Map()}
      tempsFortDe={() => null}
      aujourdhuiCle="2026-03-02"
      onOpenDay={noter("open")}
      onRegenerateDay={noter("regenerate")}
      onMarkHoliday={noter("holiday")}
      onDuplicateDay={noter("duplicate")}
    />,
  );
  return appels;
}

const carte = (cle: string) => document.querySelector<HTMLElement>(`[data-testid="planning-jour"][data-date="${cle}"]`)!;
const bouton = (cle: string) => within(carte(cle)).getByTestId("planning-jour-actions");
const item = (action: string) => document.querySelector<HTMLElement>(`[role="menuitem"][data-action="${action}"]`);

const OUVERTURES = [
  { geste: "a press of the pointer", clavier: false, ouvrir: (b: HTMLElement) => fireEvent.pointerDown(b, { button: 0, ctrlKey: false, pointerType: "mouse" }) },
  { geste: "Enter", clavier: true, ouvrir: (b: HTMLElement) => fireEvent.keyDown(b, { key: "Enter" }) },
  { geste: "Space", clavier: true, ouvrir: (b: HTMLElement) => fireEvent.keyDown(b, { key: " " }) },
  { geste: "the down arrow", clavier: true, ouvrir: (b: HTMLElement) => fireEvent.keyDown(b, { key: "ArrowDown" }) },
  {
    geste: "a secondary click on the card",
    clavier: false,
    ouvrir: (b: HTMLElement) => {
      fireEvent.pointerDown(b.closest("[data-testid='planning-jour']")!, { button: 2, pointerType: "mouse" });
      fireEvent.contextMenu(b.closest("[data-testid='planning-jour']")!);
    },
  },
  {
    geste: "the context menu key on the card",
    clavier: true,
    ouvrir: (b: HTMLElement) => {
      fireEvent.keyDown(b.closest("[data-testid='planning-jour']")!, { key: "ContextMenu" });
      fireEvent.contextMenu(b.closest("[data-testid='planning-jour']")!);
    },
  },
];

describe("a day's actions menu", () => {
  it.each(OUVERTURES)("opens on $geste, focused as the gesture asks, and runs the chosen action for its day", async ({ clavier, ouvrir }) => {
    const appels = dessiner();
    const b = bouton("2026-03-10");
    expect(b.getAttribute("aria-haspopup")).toBe("menu");
    expect(b.getAttribute("aria-expanded")).toBe("false");

    ouvrir(b);
    await waitFor(() => expect(item("duplicate")).not.toBeNull());
    expect(screen.getAllByRole("menuitem").map((i) => i.textContent)).toEqual([
      "voir le détail",
      "régénérer ce jour seul",
      "marquer comme férié",
      "dupliquer vers…",
    ]);
    expect(bouton("2026-03-10").getAttribute("aria-expanded")).toBe("true");
    // From the keyboard the focus goes to the first item; from the pointer, to the menu.
    await waitFor(() => expect(document.activeElement).toBe(clavier ? item("view_detail") : screen.getByRole("menu")));
    // Opening the menu does not open the day.
    expect(appels).toEqual([]);

    fireEvent.click(item("regenerate")!);
    await waitFor(() => expect(screen.queryByRole("menu")).toBeNull());
    expect(appels).toEqual(["regenerate 2026-03-10"]);
  });

  it("gives the focus back to its button when closed, and opens from the keyboard again on its first item", async () => {
    dessiner();
    fireEvent.keyDown(bouton("2026-03-12"), { key: "Enter" });
    await waitFor(() => expect(document.activeElement).toBe(item("view_detail")));
    fireEvent.keyDown(document.activeElement!, { key: "Escape" });
    await waitFor(() => expect(screen.queryByRole("menu")).toBeNull());
    expect(document.activeElement).toBe(bouton("2026-03-12"));

    fireEvent.keyDown(bouton("2026-03-12"), { key: "ArrowDown" });
    await waitFor(() => expect(document.activeElement).toBe(item("view_detail")));
  });

  it("is not wired for the thirty days until one of them is opened", () => {
    // Each menu listens to the document from the moment it is mounted: thirty of them cost
    // most of the time taken to draw a new period.
    const ecoutes = vi.spyOn(document, "addEventListener");
    dessiner();
    expect(document.querySelectorAll('[data-testid="planning-jour-actions"]')).toHaveLength(30);
    expect(ecoutes.mock.calls.filter(([type]) => type === "keydown").length).toBeLessThanOrEqual(1);
  });
});
