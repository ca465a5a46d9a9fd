import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { MoodSelector } from "./MoodSelector";

describe("the mood selector", () => {
  it("lists the five moods in order, the current one pressed", () => {
    render(<MoodSelector current="fatigues" onChange={vi.fn()} />);
    const boutons = screen.getAllByRole("button");
    expect(boutons.map((b) => b.textContent)).toEqual([
      "✅tout va bien",
      "😴fatigués",
      "⚡énergiques",
      "🤒un patraque",
      "🌧️tout dedans",
    ]);
    expect(boutons.map((b) => b.getAttribute("aria-pressed"))).toEqual(["false", "true", "false", "false", "false"]);
  });

  it("opens no dialog for the mood already selected", () => {
    render(<MoodSelector current="normal" onChange={vi.fn()} />);
    fireEvent.click(screen.getByTestId("mood-normal"));
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("asks before rebuilding, awaits the change, and leaves `current` to the page", async () => {
    let terminer!: () => void;
    const onChange = vi.fn(() => new Promise<void>((ok) => (terminer = ok)));
    render(<MoodSelector current="normal" onChange={onChange} />);
    fireEvent.click(screen.getByTestId("mood-tout-dedans"));
    const dialogue = await screen.findByRole("dialog");
    expect(dialogue.textContent).toContain('passer en mode "tout dedans" ?');
    fireEvent.click(screen.getByText("oui, reconstruire"));
    await waitFor(() => expect(onChange).toHaveBeenCalledWith("tout-dedans"));
    expect(screen.getByRole("dialog")).toBeTruthy();
    await act(async () => terminer());
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(screen.getByTestId("mood-normal").getAttribute("aria-pressed")).toBe("true");
  });

  it("forgets the chosen mood when cancelled", async () => {
    const onChange = vi.fn();
    render(<MoodSelector current="normal" onChange={onChange} />);
    fireEvent.click(screen.getByTestId("mood-patraque"));
    fireEvent.click(await screen.findByText("annuler"));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(onChange).not.toHaveBeenCalled();
  });

  it("is disabled while loading", () => {
    render(<MoodSelector current="normal" onChange={vi.fn()} loading />);
    expect(screen.getAllByRole("button").every((b) => (b as HTMLButtonElement).disabled)).toBe(true);
  });
});
