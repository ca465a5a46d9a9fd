import { fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import type { Materiel } from "../materials/types";
import type { PlagePlanifiee } from "../planning/modele";
import { savePlanningDay } from "../planning/planningStore";
import { resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { AppToaster } from "../ui/toast";
import { PreparerDemain, type PreparerDemainProps } from "./PreparerDemain";
import type { EnfantDuJour } from "./types";

withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  window.localStorage.clear();
  await getDb();
});

const materiel = (id: number, nom: string) => ({ id, nom, photo_path: null, themes: [], est_disponible: true }) as unknown as Materiel;
const MATERIEL = [materiel(1, "Pinceaux"), materiel(2, "Gouache"), materiel(3, "Ballon")];
const enfant = (id: number, prenom: string) =>
  ({ id, prenom, date_naissance: null, photo_path: null, jours_presence: ["mardi"], demi_journees: {}, allergies: null }) as EnfantDuJour;

const PEINTURE: PlagePlanifiee = {
  plageHoraireId: 3,
  heureDebut: "10:00",
  heureFin: "10:45",
  type: "activite_dirigee",
  nom: "",
  activite: {
    activiteId: "ACT050",
    titre: "Peinture",
    themes: ["creatif"],
    enfantsConcernes: [1],
    duree: 30,
    materielRequis: ["pinceaux", "gouache"],
    raisonsDuChoix: [],
  },
};

function rendre(champs: Partial<PreparerDemainProps> = {}) {
  const props: PreparerDemainProps = {
    next: { date: new Date(2025, 2, 11), jourFr: "mardi", enfantIds: [1, 2], offset: 1 },
    enfants: [enfant(1, "Léa"), enfant(2, "Tom"), enfant(3, "Zoé")],
    profilId: 1,
    materielDispo: MATERIEL,
    mappingMateriel: new Map(),
    onGenerate: vi.fn(async () => [PEINTURE]),
    ...champs,
  };
  render(
    <>
      <PreparerDemain {...props} />
      <AppToaster />
    </>,
  );
  return props;
}

const panneau = () => screen.getByTestId("preparer-demain");

describe("the prepare-next-day panel", () => {
  it("shows nothing without a day", () => {
    rendre({ next: null });
    expect(screen.queryByTestId("preparer-demain")).toBeNull();
  });

  it("offers to plan a day whose stored plan is empty, then lists its materials", async () => {
    await savePlanningDay(1, "2025-03-11", []);
    const props = rendre();
    expect(panneau().textContent).toContain("préparer demain");
    expect(panneau().textContent).toContain("11 mars · 2 enfants prévus");
    fireEvent.click(await screen.findByTestId("composer-jour"));
    await screen.findByText("c'est prêt ! voici le matériel à préparer.");
    const [date, enfants, profilId] = vi.mocked(props.onGenerate).mock.calls[0]!;
    expect([date.getDate(), enfants.map((e) => e.prenom), profilId]).toEqual([11, ["Léa", "Tom"], 1]);
    expect(screen.getAllByRole("button", { pressed: false }).map((b) => b.getAttribute("aria-label"))).toEqual([
      "marquer Gouache comme préparé",
      "marquer Pinceaux comme préparé",
    ]);
  });

  it("names the weekday of a later day with a capital", async () => {
    rendre({ next: { date: new Date(2025, 2, 13), jourFr: "jeudi", enfantIds: [3], offset: 3 } });
    expect(panneau().textContent).toContain("préparer pour Jeudi");
    await screen.findByTestId("composer-jour");
  });

  it("counts only the listed materials among the ticks, and says when all are ready", async () => {
    await savePlanningDay(1, "2025-03-11", [PEINTURE]);
    window.localStorage.setItem("grelune:prep-materiel:2025-03-11", "[99, 1]");
    rendre();
    expect((await screen.findByTestId("preparation-progres")).textContent).toBe("1/2 préparé");
    fireEvent.click(screen.getByRole("button", { name: "marquer Gouache comme préparé" }));
    expect(panneau().textContent).toContain("tout est prêt ! ✨");
    expect(JSON.parse(window.localStorage.getItem("grelune:prep-materiel:2025-03-11")!).sort()).toEqual([1, 2, 99]);
    fireEvent.click(screen.getByRole("button", { name: "marquer Pinceaux comme non préparé" }));
    expect(screen.getByTestId("preparation-progres").textContent).toBe("1/2 préparé");
  });

  it("removes the checklists of the earlier days, today's included", async () => {
    window.localStorage.setItem("grelune:prep-materiel:2025-03-10", "[1]");
    window.localStorage.setItem("grelune:prep-materiel:2025-03-12", "[2]");
    rendre();
    await screen.findByTestId("composer-jour");
    expect(Object.keys(window.localStorage)).toEqual(["grelune:prep-materiel:2025-03-12"]);
  });

  it("keeps the offer after a failed composition", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    rendre({ onGenerate: vi.fn(async () => Promise.reject(new Error("moteur en panne"))) });
    fireEvent.click(await screen.findByTestId("composer-jour"));
    await screen.findByText("hmm, je n'ai pas réussi à composer ce jour. réessayez ?");
    expect(screen.getByTestId("composer-jour")).toBeTruthy();
    expect(error).toHaveBeenCalledWith("[PreparerDemain] compose failed:", expect.any(Error));
  });

  it("cannot compose without a day profile", async () => {
    rendre({ profilId: null });
    expect(((await screen.findByTestId("composer-jour")) as HTMLButtonElement).disabled).toBe(true);
  });
});
