import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Notation } from "./ratings";
import { RatingNoteEditor, RatingRow, type RatingRowProps } from "./RatingRow";

afterEach(() => {
  vi.useRealTimers();
});

const ENFANTS = [
  { id: 1, prenom: "léa", joursPresence: ["lundi"] },
  { id: 2, prenom: "Tom", joursPresence: ["mardi"] },
  { id: 3, prenom: "Inès", joursPresence: ["lundi", "mardi"] },
];

const notation = (enfantId: number, value: Notation["value"], note: string | null = null): Notation => ({
  id: enfantId,
  enfantId,
  planningDate: "2026-03-02",
  plageId: 4,
  activiteId: "ACT001",
  value,
  note,
  createdAt: "2026-03-02T09:00:00.000Z",
  updatedAt: null,
});

function rendreLigne(champs: Partial<RatingRowProps> = {}) {
  const props: RatingRowProps = {
    enfants: ENFANTS,
    jourSemaineFr: "lundi",
    ratingsByEnfantId: new Map([[3, notation(3, "LOVED", "a ri")]]),
    onRatingChange: vi.fn(),
    onNoteChange: vi.fn(),
    ...champs,
  };
  const rendu = render(<RatingRow {...props} />);
  return { props, ...rendu };
}

const pastille = (prenom: string) => screen.getAllByTestId("rating-pastille").find((b) => b.getAttribute("aria-label")!.includes(prenom))!;

describe("RatingRow", () => {
  it("shows each child's state, disables the absent one but offers its word", () => {
    rendreLigne();
    expect(screen.getAllByTestId("rating-pastille").map((b) => [b.textContent, b.dataset.value, (b as HTMLButtonElement).disabled])).toEqual([
      ["L", "none", false],
      ["T", "none", true],
      ["I", "LOVED", false],
    ]);
    expect(pastille("Tom").getAttribute("aria-label")).toBe("Tom n'était pas présent ce jour");
    expect(pastille("Inès").getAttribute("aria-label")).toBe("noter Inès, actuellement adoré");
    expect(screen.getByRole("button", { name: "+ ajouter un mot pour Tom" })).toBeTruthy();
    expect(screen.getByLabelText("mot pour Inès sur cette activité")).toHaveProperty("value", "a ri");
  });

  it("with one child uses the short label and names nobody", () => {
    rendreLigne({ enfants: [ENFANTS[0]!], ratingsByEnfantId: new Map() });
    fireEvent.click(screen.getByRole("button", { name: "+ ajouter un mot" }));
    expect(screen.getByLabelText("note libre sur cette activité")).toBeTruthy();
    expect(screen.queryByText(/mot pour/)).toBeNull();
  });

  it("shows nothing without children", () => {
    const { container } = rendreLigne({ enfants: [] });
    expect(container.innerHTML).toBe("");
  });

  it.each([
    ["a value", (picker: HTMLElement) => fireEvent.click(picker.querySelector('[data-value="PASSED"]')!), [{ enfantId: 3, value: "PASSED" }]],
    ["clear", () => fireEvent.click(screen.getByTestId("rating-clear")), [{ enfantId: 3, value: null }]],
    ["Escape", (picker: HTMLElement) => fireEvent.keyDown(picker, { key: "Escape" }), null],
  ])("the picker closes after %s", async (_nom, geste, appel) => {
    vi.useFakeTimers();
    const { props } = rendreLigne();
    fireEvent.click(pastille("Inès"));
    const picker = screen.getByRole("dialog", { name: "choisir la note" });
    expect(document.activeElement?.getAttribute("data-value")).toBe("LOVED");
    expect(picker.querySelector('[aria-pressed="true"]')?.getAttribute("data-value")).toBe("LOVED");
    geste(picker);
    expect(screen.queryByTestId("rating-picker")).toBeNull();
    expect(vi.mocked(props.onRatingChange).mock.calls.map((c) => c[0])).toEqual(appel ? appel : []);
  });

  it("keeps one picker open, closes on a press outside, and offers no clear on an unrated child", () => {
    vi.useFakeTimers();
    rendreLigne();
    fireEvent.click(pastille("léa"));
    expect(screen.queryByTestId("rating-clear")).toBeNull();
    // The press that opened it does not close it; one after the zero-delay timer does.
    fireEvent.mouseDown(document.body);
    expect(screen.getByTestId("rating-picker")).toBeTruthy();
    act(() => vi.advanceTimersByTime(0));
    fireEvent.click(pastille("Inès"));
    expect(screen.getAllByTestId("rating-picker")).toHaveLength(1);
    act(() => vi.advanceTimersByTime(0));
    fireEvent.mouseDown(document.body);
    expect(screen.queryByTestId("rating-picker")).toBeNull();
  });
});

describe("RatingNoteEditor", () => {
  function ouvrir(initialNote: string | null = null) {
    const onCommit = vi.fn();
    const rendu = render(<RatingNoteEditor initialNote={initialNote} onCommit={onCommit} prenom="Léa" />);
    if (!initialNote) fireEvent.click(screen.getByTestId("rating-note-add"));
    return { onCommit, champ: screen.getByRole("textbox") as HTMLTextAreaElement, ...rendu };
  }

  it("saves two quick edits once, 500 ms after the last, as typed", () => {
    vi.useFakeTimers();
    const { onCommit, champ } = ouvrir();
    expect(document.activeElement).toBe(champ);
    fireEvent.change(champ, { target: { value: "a r" } });
    act(() => vi.advanceTimersByTime(300));
    fireEvent.change(champ, { target: { value: "a ri " } });
    act(() => vi.advanceTimersByTime(499));
    expect(onCommit).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onCommit.mock.calls).toEqual([["a ri "]]);
  });

  it.each([
    ["a word", "  beaucoup ri ", ["beaucoup ri"], true],
    ["blanks", "   ", [null], false],
  ])("leaving the field after %s saves at once and cancels the timer", (_nom, saisie, appels, resteOuvert) => {
    vi.useFakeTimers();
    const { onCommit, champ } = ouvrir();
    fireEvent.change(champ, { target: { value: saisie } });
    fireEvent.blur(champ);
    act(() => vi.advanceTimersByTime(1000));
    expect(onCommit.mock.calls).toEqual(appels.map((a) => [a]));
    expect(!!screen.queryByRole("textbox")).toBe(resteOuvert);
  });

  it.each([
    [149, "text-muted-foreground", 149],
    [150, "text-warning", 150],
    [201, "text-warning", 200],
  ])("a text of %i characters counts in %s and keeps %i", (longueur, classe, garde) => {
    const { champ } = ouvrir();
    fireEvent.change(champ, { target: { value: "x".repeat(longueur) } });
    expect(champ.value).toHaveLength(garde);
    const compteur = screen.getByTestId("rating-note-compteur");
    expect(compteur.textContent).toBe(`${garde} / 200`);
    expect(compteur.className).toContain(classe);
  });

  it("opens with a stored word and follows a reload", () => {
    const { rerender } = ouvrir("calme");
    expect(screen.getByText("mot pour Léa")).toBeTruthy();
    rerender(<RatingNoteEditor initialNote={null} onCommit={vi.fn()} prenom="Léa" />);
    expect(screen.queryByRole("textbox")).toBeNull();
    rerender(<RatingNoteEditor initialNote="revenu" onCommit={vi.fn()} prenom="Léa" />);
    expect(screen.getByRole("textbox")).toHaveProperty("value", "revenu");
  });

  it("a reload answering while she types leaves her text alone", () => {
    const { champ, rerender, onCommit } = ouvrir();
    fireEvent.change(champ, { target: { value: "abcd" } });
    rerender(<RatingNoteEditor initialNote="abc" onCommit={onCommit} prenom="Léa" />);
    expect(champ.value).toBe("abcd");
  });
});
