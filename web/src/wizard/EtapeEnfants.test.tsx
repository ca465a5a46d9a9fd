import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { de } from "../i18n/de";
import { en } from "../i18n/en";
import { es } from "../i18n/es";
import { fr } from "../i18n/fr";
import { withTestHost } from "../test/withTestHost";
import { EtapeEnfants } from "./EtapeEnfants";

const host = withTestHost({ openDb: true });
const enfants = () => host.sqlite().prepare("SELECT prenom, parent1_email FROM enfants ORDER BY id").all();

function afficher() {
  const next = vi.fn(() => Promise.resolve());
  render(<EtapeEnfants next={next} prev={() => {}} finish={() => Promise.resolve()} busy={false} />);
  return next;
}

async function remplir(prenom: string, email: string) {
  fireEvent.click(screen.getByTestId("wizard-enfant-add"));
  fireEvent.change(await screen.findByTestId("wizard-enfant-prenom"), { target: { value: prenom } });
  fireEvent.change(screen.getByTestId("wizard-enfant-email"), { target: { value: email } });
  fireEvent.click(screen.getByTestId("wizard-enfant-save"));
}

describe("the wizard's children step", () => {
  it("saves a parent's address with the child, and refuses one that is not an address", async () => {
    afficher();
    await remplir("Zoé", "maman.zoe@exemple");
    expect(await screen.findByText(/cette adresse ne semble pas complète/)).toBeDefined();
    expect(enfants()).toEqual([]);

    fireEvent.change(screen.getByTestId("wizard-enfant-email"), { target: { value: " maman.zoe@exemple.fr " } });
    fireEvent.click(screen.getByTestId("wizard-enfant-save"));
    await waitFor(() => expect(enfants()).toEqual([{ prenom: "Zoé", parent1_email: "maman.zoe@exemple.fr" }]));
  });

  it("adds a child without an address", async () => {
    afficher();
    await remplir("Tom", "");
    await waitFor(() => expect(enfants()).toEqual([{ prenom: "Tom", parent1_email: null }]));
  });

  it("offers to add children later, then, once one is there, simply to go on", async () => {
    const next = afficher();
    const gauche = () => screen.getByTestId("wizard-prev");
    await waitFor(() => expect(gauche().textContent).toBe("j'en ajouterai après"));
    await remplir("Léo", "");
    await waitFor(() => expect(gauche().textContent).toBe("c'est tout pour le moment"));
    fireEvent.click(gauche());
    expect(next).toHaveBeenCalledTimes(1);
  });
});

describe("the children step's subtitle", () => {
  // The form asks a parent's address too: the subtitle must not say it asks only two things.
  it.each(Object.entries({ fr, en, es, de }))("names the parent's address in %s", (_langue, table) => {
    expect((table as Record<string, string>)["wizard.enfants.subtitle"]).toMatch(/e-?mail/i);
  });
});
