import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { sectionFor } from "../app/registry";
import { closeDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { REGLES_PAR_DEFAUT } from "./regles";
import { borner, ReglesSection } from "./ReglesSection";

const host = withTestHost({ openDb: true });

function afficher() {
  render(
    <>
      <ReglesSection />
      <AppToaster />
    </>,
  );
}

const ligne = () => host.sqlite().prepare("SELECT * FROM regles_planning WHERE id = 1").get() as Record<string, unknown> | undefined;
const champ = (nom: string) => screen.findByTestId(`regles-${nom}`) as Promise<HTMLInputElement>;
const enregistrer = () => screen.getByTestId("regles-save");
const mention = () => screen.getByTestId("regles-unsaved").textContent;

describe("borner", () => {
  it.each<[Parameters<typeof borner>[0], string, number, number]>([
    ["activites_min", "9", 2, 5],
    ["activites_min", "", 2, 1],
    ["activites_min", "-4", 2, 1],
    ["activites_max", "2.7", 3, 2],
    ["delai_theme_jours", "8", 2, 7],
    ["delai_materiel_jours", "20", 3, 14],
    ["delai_materiel_jours", "abc", 3, 3],
    ["delai_materiel_jours", "Infinity", 3, 3],
  ])("%s typed %j (was %i) becomes %i", (nom, texte, actuel, attendu) => {
    expect(borner(nom, texte, actuel)).toBe(attendu);
  });
});

describe("the rules section", () => {
  it("shows the defaults without a rules row, and the first save creates it", async () => {
    host.sqlite().prepare("DELETE FROM regles_planning").run();
    afficher();
    expect((await champ("activites_min")).value).toBe("2");
    expect((await champ("delai_materiel_jours")).value).toBe("3");
    expect((await champ("adaptation_meteo")).checked).toBe(true);
    expect((await champ("inclure_weekend")).checked).toBe(false);
    expect(screen.getByTestId("regles-variete_par_jour").textContent).toContain("moyenne");
    expect(enregistrer()).toHaveProperty("disabled", true);

    fireEvent.click(await champ("inclure_weekend"));
    expect(mention()).toBe("modifications non enregistrées");
    fireEvent.click(enregistrer());
    expect(await screen.findByText("vos règles ont été enregistrées.")).toBeTruthy();
    expect(ligne()).toMatchObject({ id: 1, inclure_weekend: 1, activites_min: 2, variete_par_jour: "moyenne" });
    expect(mention()).toBe("");
    expect(enregistrer()).toHaveProperty("disabled", true);
  });

  it("clamps a number as it is typed", async () => {
    afficher();
    const min = await champ("activites_min");
    fireEvent.change(min, { target: { value: "9" } });
    expect(min.value).toBe("5");
    fireEvent.change(min, { target: { value: "" } });
    expect(min.value).toBe("1");
  });

  it("refuses a minimum above the maximum and stores nothing", async () => {
    afficher();
    fireEvent.change(await champ("activites_min"), { target: { value: "4" } });
    fireEvent.click(enregistrer());
    expect(await screen.findByText("le minimum d'activités ne peut pas dépasser le maximum.")).toBeTruthy();
    expect(ligne()).toMatchObject({ activites_min: 2, activites_max: 3 });
    expect(mention()).toBe("modifications non enregistrées");
  });

  it("loads the defaults into the form without storing them", async () => {
    host.sqlite().prepare("UPDATE regles_planning SET activites_max = 5, exterieur_si_beau = 0, variete_par_jour = 'haute'").run();
    afficher();
    expect((await champ("activites_max")).value).toBe("5");
    expect(screen.getByTestId("regles-variete_par_jour").textContent).toContain("haute (plus de surprises)");
    fireEvent.click(screen.getByTestId("regles-defaults"));
    expect(await screen.findByText("valeurs par défaut chargées — pensez à enregistrer.")).toBeTruthy();
    expect((await champ("activites_max")).value).toBe("3");
    expect((await champ("exterieur_si_beau")).checked).toBe(true);
    expect(screen.getByTestId("regles-variete_par_jour").textContent).toContain("moyenne");
    expect(ligne()).toMatchObject({ activites_max: 5, exterieur_si_beau: 0, variete_par_jour: "haute" });

    fireEvent.click(enregistrer());
    await waitFor(() => expect(ligne()).toMatchObject({ activites_max: 3, exterieur_si_beau: 1, variete_par_jour: "moyenne" }));
  });

  it("stays on its loading text when the rules cannot be read", async () => {
    const erreur = vi.spyOn(console, "error").mockImplementation(() => undefined);
    await closeDb();
    host.failNext("plugin:sql|load", "base verrouillée");
    afficher();
    expect(await screen.findByText("nous n'avons pas pu charger vos règles.")).toBeTruthy();
    expect(screen.getByText("chargement…")).toBeTruthy();
    expect(erreur).toHaveBeenCalledWith("[ReglesSection] load failed:", expect.anything());
  });

  it("says so when saving fails, and keeps the changes", async () => {
    const erreur = vi.spyOn(console, "error").mockImplementation(() => undefined);
    afficher();
    fireEvent.click(await champ("equilibre_sur_periode"));
    host.failNext("plugin:sql|execute", "disque plein");
    fireEvent.click(enregistrer());
    expect(await screen.findByText("l'enregistrement a échoué.")).toBeTruthy();
    expect(erreur).toHaveBeenCalledWith("[ReglesSection] save failed:", expect.anything());
    expect(mention()).toBe("modifications non enregistrées");
    expect(ligne()).toMatchObject({ equilibre_sur_periode: REGLES_PAR_DEFAUT.equilibre_sur_periode ? 1 : 0 });
  });

  it("takes its place among the settings sections", async () => {
    await import("./register");
    expect(await (sectionFor("regles") as unknown as { load: () => Promise<unknown> }).load()).toBe(ReglesSection);
  });
});
