import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { changeLanguage } from "../i18n";
import { LANGUAGE_STORAGE_KEY } from "../i18n/languages";
import { EtapeBienvenue } from "./etapesSimples";

afterEach(() => changeLanguage("fr"));

it("switches the whole interface to the language chosen on the welcome step, and remembers it", async () => {
  const next = vi.fn(() => Promise.resolve());
  render(<EtapeBienvenue next={next} prev={() => {}} finish={() => Promise.resolve()} busy={false} />);
  const langues = screen.getByRole("group", { name: "langue de l'application" });
  expect(langues.textContent).toBe("FrançaisEnglishEspañolDeutsch");
  expect(screen.getByTestId("wizard-langue-fr").getAttribute("aria-pressed")).toBe("true");

  fireEvent.click(screen.getByTestId("wizard-langue-de"));
  await waitFor(() => expect(screen.getByRole("heading").textContent).toMatch(/Willkommen/));
  expect(screen.getByTestId("wizard-langue-de").getAttribute("aria-pressed")).toBe("true");
  expect(screen.getByTestId("wizard-langue-fr").getAttribute("aria-pressed")).toBe("false");
  expect(window.localStorage.getItem(LANGUAGE_STORAGE_KEY)).toBe("de");
  expect(next).not.toHaveBeenCalled();
});
