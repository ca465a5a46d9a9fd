import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ActionBar, recouvrementParBarre } from "./ActionBar";

const rect = (top: number, bottom: number) => ({ top, bottom, left: 0, right: 100, width: 100, height: bottom - top }) as DOMRect;
const barre = rect(800, 860);

describe("save bar and the field being typed in", () => {
  it.each([
    ["well above the bar", rect(300, 340), 0],
    ["touching the bar's margin", rect(744, 784), 0],
    ["half hidden behind the bar", rect(780, 820), 36],
    ["wholly behind the bar", rect(810, 850), 66],
    ["below the bar (the browser brings it up)", rect(900, 940), 0],
  ])("%s", (_cas, champ, attendu) => {
    expect(recouvrementParBarre(champ, barre)).toBe(attendu);
  });

  it("scrolls a focused field clear of the bar, and not for the bar's own buttons", () => {
    const scrollBy = vi.spyOn(window, "scrollBy").mockImplementation(() => {});
    render(
      <form>
        <input aria-label="ville" />
        <ActionBar>
          <button type="button">enregistrer</button>
        </ActionBar>
      </form>,
    );
    const champ = screen.getByLabelText("ville");
    const bouton = screen.getByRole("button");
    vi.spyOn(champ, "getBoundingClientRect").mockReturnValue(rect(790, 830));
    vi.spyOn(bouton.parentElement!, "getBoundingClientRect").mockReturnValue(barre);
    fireEvent.focusIn(champ);
    expect(scrollBy).toHaveBeenCalledWith({ top: 46 });
    fireEvent.focusIn(bouton);
    expect(scrollBy).toHaveBeenCalledTimes(1);
    scrollBy.mockRestore();
  });

  it("keeps the bar's height free when the page scrolls a field into view, and lets clicks beside its buttons through", () => {
    const mesure = vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(barre);
    const { unmount } = render(
      <form>
        <ActionBar data-testid="barre">
          <button type="button">enregistrer</button>
        </ActionBar>
      </form>,
    );
    expect(document.documentElement.style.scrollPaddingBottom).toBe("76px");
    expect(screen.getByTestId("barre").className).toContain("pointer-events-none");
    expect(screen.getByTestId("barre").className).toContain("[&>*]:pointer-events-auto");
    unmount();
    expect(document.documentElement.style.scrollPaddingBottom).toBe("");
    mesure.mockRestore();
  });
});
