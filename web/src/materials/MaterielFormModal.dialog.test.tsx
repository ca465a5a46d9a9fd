import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, onTestFinished } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { MaterielFormModal } from "./MaterielFormModal";

const host = withTestHost({ openDb: true });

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

  it("says in her words that the AI could not help, the technical reason only in the log", async () => {
    const globale = globalThis as { __GRELUNE_DEPLOYMENT__?: Record<string, string> };
    globale.__GRELUNE_DEPLOYMENT__ = { aiToken: "jeton" };
    onTestFinished(() => {
      delete globale.__GRELUNE_DEPLOYMENT__;
    });
    host.failNext("ai_analyze_material", "réseau indisponible : SSL certificate problem: unable to get local issuer certificate", 1);
    render(
      <>
        <MaterielFormModal open onOpenChange={() => undefined} materiel={null} onSaved={() => undefined} />
        <AppToaster />
      </>,
    );
    fireEvent.click(await screen.findByTestId("materiel-sans-photo"));
    fireEvent.change(await screen.findByTestId("materiel-nom"), { target: { value: "pâte à sel" } });
    fireEvent.click(screen.getByTestId("materiel-ia-nom"));
    await screen.findByText("l'ia n'a pas pu faire de suggestion cette fois-ci. remplissez la fiche à la main.");
    expect(document.body.textContent).not.toContain("certificate");
  });
});
