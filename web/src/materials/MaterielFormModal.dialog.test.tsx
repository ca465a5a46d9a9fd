import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { MaterielFormModal } from "./MaterielFormModal";

withTestHost({ openDb: true });

const QUESTION = "quitter sans enregistrer\u00a0?";

describe("the material form, closed with typed text", () => {
  it("asks before losing a typed name, and closes at once when nothing was typed", async () => {
    const fermetures: boolean[] = [];
    render(<MaterielFormModal open onOpenChange={(o) => fermetures.push(o)} materiel={null} onSaved={() => undefined} />);
    fireEvent.click(await screen.findByTestId("materiel-sans-photo"));
    const nom = (await screen.findByTestId("materiel-nom")) as HTMLInputElement;
    fireEvent.keyDown(nom, { key: "Escape" });
    expect(fermetures).toEqual([false]);

    fermetures.length = 0;
    fireEvent.change(nom, { target: { value: "pâte à sel" } });
    fireEvent.click(screen.getByRole("button", { name: "fermer" }));
    await screen.findByRole("dialog", { name: QUESTION });
    expect(fermetures).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: "oui, abandonner" }));
    await waitFor(() => expect(fermetures).toEqual([false]));
  });
});
