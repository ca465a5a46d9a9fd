import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { materielFixture } from "../materials/testing";
import type { ActiviteChoisie } from "../planning/modele";
import { changeLanguage, type Langue } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { ActiviteDetailModal, PlanningActiviteDetailModal, type ActiviteDetailModalProps } from "./ActiviteDetailModal";
import { addEvaluation } from "./evaluations";
import { activiteFixture } from "./testing";
import type { Activite } from "./types";

withTestHost();

const CHOIX: ActiviteChoisie = {
  activiteId: "ACT101",
  titre: "Pâte à sel",
  themes: ["creatif", "motricite_fine", "sensoriel", "langage", "logique"],
  enfantsConcernes: [1, 3, 9],
  duree: 30,
  materielRequis: [],
  raisonsDuChoix: [],
};

const FICHE: Activite = activiteFixture({
  id: "ACT101",
  titre: "Pâte à sel",
  energie_enfant: "moderee",
  lieu: "les_deux",
  materiel_texte: "farine, sel, rouleau",
  deroule: "1. Mélanger. 2. Pétrir.",
  variations: "Colorer la pâte | Ajouter des paillettes",
  benefices: "Renforce les doigts.",
  conseils_securite: "Ne pas avaler le sel.",
});

const ENFANTS = [
  { id: 3, prenom: "Tom", date_naissance: null, photo_path: null },
  { id: 1, prenom: "Léa", date_naissance: null, photo_path: null },
  { id: 2, prenom: "Inès", date_naissance: null, photo_path: null },
];

function ouvrir(champs: Partial<ActiviteDetailModalProps> = {}) {
  const props: ActiviteDetailModalProps = {
    open: true,
    onOpenChange: vi.fn(),
    choix: CHOIX,
    activiteCatalogue: FICHE,
    materielDispo: [materielFixture(5, "Rouleau à pâtisserie")],
    dateIso: "2026-03-02",
    enfants: ENFANTS,
    onAutreIdee: vi.fn(),
    ...champs,
  };
  render(<ActiviteDetailModal {...props} />);
  return props;
}

describe("the activity's sheet", () => {
  it("shows four themes, place, translated energy, children in the screen's order, materials, steps and advice", async () => {
    await getDb();
    ouvrir();
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByRole("heading", { name: "Pâte à sel" })).toBeTruthy();
    expect(screen.getAllByTestId("detail-theme").map((c) => c.textContent)).toEqual([
      "créatif",
      "motricité fine",
      "sensoriel",
      "langage",
    ]);
    expect(screen.getByTestId("detail-entete").textContent).toContain("· 30 min· intérieur / extérieur· énergie modérée");
    expect(within(screen.getByTestId("detail-enfants")).getAllByRole("listitem").map((li) => li.textContent)).toEqual(["TTom", "LLéa"]);
    const materiel = screen.getByTestId("detail-materiel");
    expect(within(materiel).getByText("✓ Rouleau à pâtisserie").getAttribute("title")).toBe(
      "trouvé dans votre photothèque : Rouleau à pâtisserie",
    );
    expect(within(materiel).getByText("farine").getAttribute("title")).toBe("absent de votre photothèque — à improviser");
    expect(within(screen.getByTestId("detail-etapes")).getAllByRole("listitem")).toHaveLength(2);
    expect(screen.getByTestId("detail-vigilance").textContent).toBe("vigilance\u00a0: Ne pas avaler le sel.");
    expect(dialog.querySelector("img")?.getAttribute("src")).toBe("/activites/ACT101.webp");
  });

  it.each<[string, Partial<ActiviteDetailModalProps>, string[]]>([
    ["no child of the screen concerned", { enfants: [ENFANTS[2]!] }, ["detail-enfants"]],
    ["nothing needed, no advice", { activiteCatalogue: { ...FICHE, materiel_texte: "Aucun matériel", conseils_securite: "" } }, ["detail-materiel", "detail-vigilance"]],
    ["no catalogue record", { activiteCatalogue: null }, ["detail-materiel", "detail-etapes", "detail-vigilance"]],
  ])("leaves out what has nothing to show: %s", async (_nom, champs, absents) => {
    await getDb();
    ouvrir(champs);
    for (const id of absents) expect(screen.queryByTestId(id)).toBeNull();
    if (!champs.activiteCatalogue && "activiteCatalogue" in champs) {
      expect(screen.getByTestId("detail-entete").textContent).not.toContain("énergie");
    }
  });

  it.each<[Langue, string]>([
    ["en", "points to watch: Ne pas avaler le sel."],
    ["es", "precauciones: Ne pas avaler le sel."],
    ["de", "Worauf achten: Ne pas avaler le sel."],
  ])("punctuates the safety advice's heading as %s does", async (langue, texte) => {
    await getDb();
    await changeLanguage(langue);
    try {
      ouvrir();
      expect(screen.getByTestId("detail-vigilance").textContent).toBe(texte);
    } finally {
      await changeLanguage("fr");
    }
  });

  it("shows no picture for an activity without one", () => {
    render(
      <PlanningActiviteDetailModal open onOpenChange={vi.fn()} choix={{ ...CHOIX, activiteId: "ACT004" }} activiteCatalogue={null} materielDispo={[]} />,
    );
    expect(screen.getByRole("dialog").querySelector("img")).toBeNull();
    expect(screen.queryByTestId("detail-evaluation")).toBeNull();
  });

  it.each([
    ["today's sheet", () => ouvrir()],
    ["the planning's sheet", () => render(<PlanningActiviteDetailModal open onOpenChange={vi.fn()} choix={CHOIX} activiteCatalogue={FICHE} materielDispo={[]} />)],
  ])("keeps the title and the × above the scrolling text in %s", (_cas, afficher) => {
    afficher();
    const dialogue = screen.getByRole("dialog");
    const titre = screen.getByRole("heading", { name: CHOIX.titre }).closest<HTMLElement>("[data-testid='detail-titre']")!;
    const corps = screen.getByText("Renforce les doigts.").closest<HTMLElement>(".overflow-y-auto")!;
    // Side by side in the dialog: the text scrolls in its own box, under the title's row.
    expect(titre.parentElement).toBe(dialogue);
    expect(corps.parentElement).toBe(dialogue);
    expect(corps.contains(titre)).toBe(false);
    expect(titre.compareDocumentPosition(corps) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
  });
});

describe("how it went", () => {
  it("marks the evaluation in force of that day only, and records a new one", async () => {
    await addEvaluation({ activite_id: "ACT101", date: "2026-03-02", evaluation: "bien", enfants_concernes: [] });
    ouvrir();
    const bouton = (valeur: string) => screen.getByTestId("detail-evaluation").querySelector(`[data-value="${valeur}"]`)!;
    await waitFor(() => expect(bouton("bien").getAttribute("aria-pressed")).toBe("true"));
    fireEvent.click(bouton("super"));
    await waitFor(() => expect(bouton("super").getAttribute("aria-pressed")).toBe("true"));
    expect(bouton("bien").getAttribute("aria-pressed")).toBe("false");
  });

  it("shows nothing pressed on another day", async () => {
    await addEvaluation({ activite_id: "ACT101", date: "2026-03-02", evaluation: "bien", enfants_concernes: [] });
    ouvrir({ dateIso: "2026-03-03" });
    await new Promise((r) => setTimeout(r, 50));
    expect(screen.getByTestId("detail-evaluation").querySelector('[aria-pressed="true"]')).toBeNull();
  });

  it("another idea runs the swap and closes", async () => {
    await getDb();
    const props = ouvrir();
    fireEvent.click(screen.getByRole("button", { name: "une autre idée" }));
    expect(props.onAutreIdee).toHaveBeenCalledOnce();
    expect(props.onOpenChange).toHaveBeenCalledWith(false);
  });
});
