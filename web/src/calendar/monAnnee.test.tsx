import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { changeLanguage } from "../i18n";
import { withTestHost } from "../test/withTestHost";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { loadChoixFetes, saveChoixFetes } from "./choixStore";
import { moisDeLAnnee } from "./monAnnee";
import { MonAnneeSection } from "./MonAnneeSection";
import { paletteDuJour } from "./resolution";
import type { LangueCalendrier } from "./types";

withTestHost({ openDb: true });

afterEach(async () => {
  vi.useRealTimers();
  await changeLanguage("fr");
});

const idsDu = (langue: LangueCalendrier, mois: number) => moisDeLAnnee(2026, langue)[mois]!.reperes.map((r) => r.id);

describe("the year month by month", () => {
  it.each<[LangueCalendrier, number, string[]]>([
    ["fr", 0, ["hiver", "couronnes_galette", "neige_glacons", "journee_des_calins", "bonhomme_de_neige"]],
    ["fr", 1, ["carnaval", "jour_des_crepes"]],
    ["fr", 11, ["hiver", "avent"]],
  ])("in %s, month %i lists %j", (langue, mois, ids) => {
    expect(idsDu(langue, mois)).toEqual(expect.arrayContaining(ids));
  });

  it("sorts each month by kind, seasons first, then by start", () => {
    const natures = moisDeLAnnee(2026, "fr")[0]!.reperes.map((r) => r.nature);
    expect(natures).toEqual([...natures].sort((a, b) => ["saison", "theme", "clin_oeil"].indexOf(a) - ["saison", "theme", "clin_oeil"].indexOf(b)));
  });

  it.each<[LangueCalendrier, number[]]>([
    ["fr", [2, 4, 5, 9]],
    ["es", [2, 4]],
  ])("a language's own period is listed for %s in months %j, with its badge", (langue, attendus) => {
    const mois = moisDeLAnnee(2026, langue);
    const ou = mois.filter((m) => m.reperes.some((r) => r.id === "merci_ceux_qui_nous_aiment")).map((m) => m.mois);
    expect(ou).toEqual(attendus);
    for (const m of ou) expect(mois[m]!.reperes.find((r) => r.id === "merci_ceux_qui_nous_aiment")!.propreLangue).toBe(true);
  });

  it("marks the seasons and the table-dated days as revised with each update", () => {
    const toutes = moisDeLAnnee(2026, "fr").flatMap((m) => m.reperes);
    const revisables = new Set(toutes.filter((r) => r.dateRevisable).map((r) => r.id));
    for (const id of ["printemps", "ete", "automne", "hiver", "holi", "nouvel_an_chinois"]) expect(revisables).toContain(id);
    expect(revisables).not.toContain("journee_des_calins");
  });
});

describe("the section", () => {
  const compteur = () => screen.getByTestId("mon-annee-compteur").textContent!;

  it("unticking winter in January unticks it in December and drops the counter by one", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 0, 10, 9));
    render(<MonAnneeSection />);
    await waitFor(() => expect((screen.getByTestId("mon-annee-tout-activer") as HTMLButtonElement).disabled).toBe(false));
    const avant = compteur();
    const janvier = screen.getAllByTestId("mon-annee-mois")[0]!;
    const hiver = within(janvier).getAllByRole("checkbox", { name: "suivre hiver" })[0]!;
    fireEvent.click(hiver);
    await waitFor(async () => expect((await loadChoixFetes()).hiver).toBe("non"));
    const [actives, total] = avant.split(" / ").map(Number);
    expect(compteur()).toBe(`${actives! - 1} / ${total}`);
    fireEvent.click(screen.getByRole("button", { name: /Décembre/ }));
    const decembre = screen.getAllByTestId("mon-annee-mois")[11]!;
    expect((within(decembre).getAllByRole("checkbox", { name: "suivre hiver" })[0] as HTMLInputElement).checked).toBe(false);
  });

  it("a themed period switched off gives the day the season's colours", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 0, 10, 9));
    const palette = async () => paletteDuJour(new Date(2026, 0, 10), "fr", ensembleActif(await loadChoixFetes(), idsActifsParDefaut()));
    expect((await palette())?.porteur).toBe("theme");
    render(<MonAnneeSection />);
    await waitFor(() => expect((screen.getByTestId("mon-annee-tout-activer") as HTMLButtonElement).disabled).toBe(false));
    const janvier = screen.getAllByTestId("mon-annee-mois")[0]!;
    fireEvent.click(janvier.querySelector('[data-id="couronnes_galette"] input')!);
    await waitFor(async () => expect((await palette())?.porteur).toBe("saison"));
  });

  it("switching all off in English keeps the choices of French-only entries", async () => {
    await changeLanguage("en");
    await saveChoixFetes({ semaine_du_gout: "oui" });
    render(<MonAnneeSection />);
    await waitFor(() => expect((screen.getByTestId("mon-annee-tout-desactiver") as HTMLButtonElement).disabled).toBe(false));
    fireEvent.click(screen.getByTestId("mon-annee-tout-desactiver"));
    await waitFor(() => expect(compteur().startsWith("0 / ")).toBe(true));
    await waitFor(async () => expect((await loadChoixFetes()).hiver).toBe("non"));
    const choix = await loadChoixFetes();
    expect(choix.semaine_du_gout).toBe("oui");
    expect(choix.hiver).toBe("non");
    expect(choix.printemps).toBe("non");
  });
});
