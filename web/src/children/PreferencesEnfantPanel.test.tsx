import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { insererActivites, activiteFixture } from "../catalogue/testing";
import { toDateKey, addDays } from "../data/dates";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { PreferencesEnfantPanel } from "./PreferencesEnfantPanel";

const host = withTestHost();

beforeEach(async () => {
  await getDb();
  const db = host.sqlite();
  db.prepare("INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ('Léa', '2023-01-01', '[]', 'x')").run();
  insererActivites(db, [
    activiteFixture({ id: "A", titre: "Peinture", theme_principal: "creatif" }),
    activiteFixture({ id: "C", titre: "Maracas", theme_principal: "musical" }),
  ]);
});

/** Ratings of Léa `joursAvant` days ago, one slot each. */
function noter(lignes: [string, string, number][]) {
  const insert = host.sqlite().prepare(
    "INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at) VALUES (1, ?, ?, ?, ?, NULL, 'x')",
  );
  lignes.forEach(([activite, valeur, joursAvant], i) => insert.run(toDateKey(addDays(new Date(), -joursAvant)), i, activite, valeur));
}

const repete = (n: number, ligne: [string, string, number]) => Array.from({ length: n }, (): [string, string, number] => ligne);

describe("the preferences panel", () => {
  it.each([
    [4, "peu", null],
    [10, "preferences", "(quelques jours seulement)"],
    [15, "preferences", null],
  ])("with %i ratings shows %s", async (nombre, vue, mention) => {
    noter(repete(nombre, ["A", "LOVED", 2]));
    render(<PreferencesEnfantPanel enfantId={1} prenom="Léa" />);
    await screen.findByTestId(`preferences${vue === "peu" ? "-peu" : ""}`);
    expect(screen.queryByText("(quelques jours seulement)") !== null).toBe(mention !== null);
    if (vue === "peu") {
      expect(screen.getByText("Léa a peu de notations enregistrées pour le moment (4 sur les 30 derniers jours).")).toBeTruthy();
    } else {
      expect(screen.getAllByTestId("preference-top")).toHaveLength(1);
      expect(screen.getAllByTestId("preference-semaine")).toHaveLength(5);
    }
  });

  it("keeps the period choice with few ratings, so a longer period can show more", async () => {
    noter([...repete(2, ["A", "LOVED", 3]), ...repete(4, ["C", "OK", 50])]);
    render(<PreferencesEnfantPanel enfantId={1} prenom="Léa" />);
    await screen.findByTestId("preferences-peu");
    fireEvent.click(screen.getByRole("radio", { name: "60 jours" }));
    await screen.findByTestId("preferences");
    expect(screen.getAllByTestId("preference-top").map((e) => e.textContent)).toEqual([
      expect.stringContaining("#1"),
      expect.stringContaining("#2"),
    ]);
    expect(screen.getAllByTestId("preference-barre").map((b) => b.style.width)).toEqual(["100%", "100%"]);
    expect(screen.getAllByTestId("preference-semaine")).toHaveLength(9);
  });

  it("says when the ratings cannot be read, and reads them again on retry", async () => {
    noter(repete(6, ["A", "LOVED", 1]));
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    host.failNext("plugin:sql|select", "disque illisible", 1);
    render(<PreferencesEnfantPanel enfantId={1} prenom="Léa" />);
    await screen.findByText("les notations de Léa n'ont pas pu être lues.");
    expect(screen.queryByTestId("preferences-peu")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "réessayer" }));
    await waitFor(() => expect(screen.getByTestId("preferences")).toBeTruthy());
  });
});
