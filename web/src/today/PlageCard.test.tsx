import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { ThemePedagogique } from "../catalogue/types";
import { translateKey } from "../i18n";
import type { PlagePlanifiee } from "../planning/modele";
import { PlageCard, type PlageCardProps } from "./PlageCard";

const ACTIVITE = {
  activiteId: "ACT001",
  titre: "Parcours coussins",
  themes: ["motricite_globale", "langage", "sensoriel", "creatif", "musical"] as ThemePedagogique[],
  enfantsConcernes: [1, 2, 3],
  duree: 15,
  materielRequis: [],
  raisonsDuChoix: [],
};

function plage(champs: Partial<PlagePlanifiee>): PlagePlanifiee {
  return { plageHoraireId: 4, heureDebut: "09:30", heureFin: "10:15", type: "activite_dirigee", nom: "atelier", ...champs };
}

function rendre(champs: Partial<PlageCardProps> = {}) {
  const props: PlageCardProps = {
    plage: plage({ activite: ACTIVITE }),
    enfantsParId: new Map([
      [1, { prenom: "Léa" }],
      [3, { prenom: "Tom" }],
    ]),
    canUndo: false,
    materielDispo: [],
    mappingMateriel: new Map(),
    onOpenDetails: vi.fn(),
    onAutreIdee: vi.fn(),
    onUndo: vi.fn(),
    ...champs,
  };
  render(<PlageCard {...props} />);
  return props;
}

describe("a slot without activity", () => {
  it.each([
    ["a meal, by its name", plage({ type: "repas", nom: " déjeuner ", activite: ACTIVITE }), "déjeuner"],
    ["a blank name, by its type", plage({ type: "sieste", nom: "   " }), "sieste"],
    ["an unknown type, as it is", plage({ type: "goûter" as PlagePlanifiee["type"], nom: "" }), "goûter"],
    ["an empty activity slot", plage({ nom: "" }), "activité dirigée— aucune activité proposée"],
  ])("shows %s as a plain row", (_cas, p, texte) => {
    rendre({ plage: p });
    const ligne = screen.getByTestId("plage-ligne");
    expect(ligne.textContent).toContain(texte);
    expect(ligne.textContent).toMatch(/^9h30/);
    expect(ligne.textContent).toMatch(/9h30 — 10h15$/);
    expect(screen.queryByRole("button")).toBeNull();
  });
});

describe("a slot with an activity", () => {
  it("shows three themes, the duration and only the children present", () => {
    rendre();
    expect(screen.getAllByTestId("plage-theme").map((e) => e.textContent)).toEqual(
      ["motricite_globale", "langage", "sensoriel"].map((id) => translateKey(`themes.short.${id}`)),
    );
    expect(screen.getByTestId("plage-card").textContent).toContain("· 15 min");
    expect(screen.getByTestId("plage-avec").textContent).toBe("avec Léa, Tom");
  });

  it("names nobody when none of its children is present", () => {
    rendre({ enfantsParId: new Map([[9, { prenom: "Zoé" }]]) });
    expect(screen.queryByTestId("plage-avec")).toBeNull();
  });

  it("opens its details by a press or the keyboard, not from its buttons", () => {
    const props = rendre({ canUndo: true });
    const carte = screen.getByRole("button", { name: "voir les détails de l'activité Parcours coussins à 9h30" });
    fireEvent.keyDown(carte, { key: "Enter" });
    fireEvent.keyDown(carte, { key: " " });
    fireEvent.click(screen.getByText("Parcours coussins"));
    expect(props.onOpenDetails).toHaveBeenCalledTimes(3);
    fireEvent.click(screen.getByTestId("autre-idee"));
    fireEvent.click(screen.getByTestId("annuler-changement"));
    expect(props.onAutreIdee).toHaveBeenCalledTimes(1);
    expect(props.onUndo).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByText("détails"));
    expect(props.onOpenDetails).toHaveBeenCalledTimes(4);
  });

  it("offers the undo only while it can", () => {
    rendre();
    expect(screen.queryByTestId("annuler-changement")).toBeNull();
  });

  it.each([
    ["avent", "avent", "hsl(var(--saison-lisere, var(--accent)))"],
    ["avent", "carnaval", "hsl(var(--warning))"],
    ["avent", null, "hsl(var(--warning))"],
  ])("an activity of %s in the period %s takes the edge %s", (feteId, feteActive, bord) => {
    rendre({ plage: plage({ activite: { ...ACTIVITE, feteId } }), feteActive });
    expect(screen.getByTestId("plage-card").style.borderLeftColor).toBe(bord);
  });
});
