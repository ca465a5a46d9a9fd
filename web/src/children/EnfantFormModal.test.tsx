import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { dureeSiesteSaisie } from "./enfant";
import { EnfantFormModal } from "./EnfantFormModal";
import { getEnfant, createEnfant, type EnfantInput } from "./enfants";

withTestHost({ openDb: true });

const QUESTION = "quitter sans enregistrer\u00a0?";

function afficher(enfant: Awaited<ReturnType<typeof getEnfant>>) {
  const fermetures: boolean[] = [];
  render(<EnfantFormModal open onOpenChange={(o) => fermetures.push(o)} enfant={enfant} onSaved={() => undefined} />);
  return fermetures;
}

describe("the child form, closed with typed text", () => {
  it.each([
    ["a new child", false],
    ["a child being edited", true],
  ])("asks before losing what was typed for %s, and closes at once otherwise", async (_cas, existant) => {
    const enfant = existant ? await getEnfant(await createEnfant({ prenom: "Lou", jours_presence: ["lundi"] } as unknown as EnfantInput)) : null;
    const fermetures = afficher(enfant);
    const prenom = (await screen.findByTestId("enfant-prenom")) as HTMLInputElement;
    fireEvent.keyDown(prenom, { key: "Escape" });
    expect(fermetures).toEqual([false]);
    expect(screen.queryByRole("dialog", { name: QUESTION })).toBeNull();

    fermetures.length = 0;
    fireEvent.change(prenom, { target: { value: "Lou-Anne" } });
    fireEvent.keyDown(prenom, { key: "Escape" });
    await screen.findByRole("dialog", { name: QUESTION });
    expect(fermetures).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: "continuer la saisie" }));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: QUESTION })).toBeNull());
    expect((screen.getByTestId("enfant-prenom") as HTMLInputElement).value).toBe("Lou-Anne");
  });
});

describe("a typed nap length", () => {
  it.each([
    ["", null],
    [" 90 ", 90],
    ["0", 0],
    ["300", 300],
    ["301", undefined],
    ["900", undefined],
    ["-5", undefined],
    ["1.5", undefined],
    ["abc", undefined],
  ])("%j reads as %s", (texte, attendu) => {
    expect(dureeSiesteSaisie(texte)).toBe(attendu);
  });
});
