import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { changeLanguage, translateKey } from "../i18n";
import { getSettings } from "../data/settings";
import { withTestHost } from "../test/withTestHost";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { CLE_CHOIX_FETES, CLE_FETES_DEMANDEES } from "./choix";
import { FeteQuestionCard } from "./FeteQuestionCard";
import { calendrierDuJour } from "./jour";
import { libelleTempsFort } from "./libelleTempsFort";
import { SaisonBandeau } from "./SaisonBandeau";
import type { LangueCalendrier } from "./types";

withTestHost({ openDb: true });

afterEach(async () => {
  vi.useRealTimers();
  await changeLanguage("fr");
});

const aujourdhui = (y: number, m: number, d: number) => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(y, m - 1, d, 9, 0));
};

describe("the day's banner", () => {
  it.each<[LangueCalendrier, [number, number, number], string, string | null]>([
    ["fr", [2026, 1, 21], "journée des câlins", "jusqu'au 15 février"],
    ["fr", [2026, 12, 10], "l'avent, jour après jour", "jusqu'au 25 décembre"],
    ["fr", [2026, 3, 20], "premier jour du printemps", "jusqu'au 30 avril"],
    ["fr", [2026, 8, 10], "été", "jusqu'au 22 septembre"],
    ["en", [2026, 1, 21], "Hugging Day", "until 15 February"],
    ["en", [2026, 12, 10], "Advent, day by day", "until 25 December"],
    ["en", [2026, 3, 20], "first day of spring", "until 30 April"],
    ["en", [2026, 8, 10], "summer", "until 22 September"],
  ])("in %s on %j reads %s, then %s", async (langue, [y, m, d], titre, fin) => {
    await changeLanguage(langue);
    aujourdhui(y, m, d);
    const jour = calendrierDuJour(new Date(y, m - 1, d), langue, ensembleActif({}, idsActifsParDefaut()), (cle, v) => translateKey(cle, v));
    expect(jour.titreBandeau).toBe(titre);
    render(<SaisonBandeau nom={jour.titreBandeau!} finLe={jour.finBandeau} mention={jour.mentionBandeau} />);
    expect(screen.getByRole("heading").textContent).toBe(titre);
    expect(screen.queryByTestId("saison-bandeau-fin")?.textContent.split(" · ")[0] ?? null).toBe(fin);
  });

  it.each([
    [{ finLe: null, mention: null }, null],
    [{ finLe: null, mention: "c'est aussi la fête" }, "c'est aussi la fête"],
    [{ finLe: new Date(2026, 2, 4), mention: "x" }, "jusqu'au 4 mars · x"],
    [{ finLe: new Date(2026, 2, 2, 18), mention: null }, "dernier jour"],
  ])("joins the end and the mention that exist: %j", (props, ligne) => {
    aujourdhui(2026, 3, 2);
    render(<SaisonBandeau nom="printemps" {...props} />);
    expect(screen.queryByTestId("saison-bandeau-fin")?.textContent ?? null).toBe(ligne);
  });
});

describe("the highlight label", () => {
  it.each<[{ nature: "fete" | "saison"; id: string }, LangueCalendrier, object | null]>([
    [{ nature: "saison", id: "hiver" }, "fr", { cle: "calendrier.saison.hiver", couleur: "#5F92BE" }],
    [{ nature: "fete", id: "journee_gentillesse" }, "fr", { cle: "calendrier.clin_oeil.journee_gentillesse", couleur: null }],
    [{ nature: "fete", id: "carnaval" }, "en", { cle: "calendrier.theme.carnaval", couleur: "#6B2D8B" }],
    [{ nature: "fete", id: "inconnu" }, "fr", null],
  ])("%j in %s", (tempsFort, langue, attendu) => {
    expect(libelleTempsFort(tempsFort, langue)).toEqual(attendu);
  });
});

describe("the festive-day question", () => {
  const carte = () => screen.findByTestId("fete-question");

  it("on 28 December asks about the new year; no stores the answer and the year, then moves on", async () => {
    aujourdhui(2026, 12, 28);
    render(<FeteQuestionCard />);
    expect((await carte()).dataset.repere).toBe("nouvelle_annee");
    expect(screen.getByRole("region", { name: "vous fêtez nouvelle année avec vos p'tits loups\u00a0?" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "non" }));
    await waitFor(() => expect(screen.queryByTestId("fete-question")?.dataset.repere).not.toBe("nouvelle_annee"));
    expect(JSON.parse((await getSettings(CLE_CHOIX_FETES))!)).toMatchObject({ nouvelle_annee: "non" });
    expect(JSON.parse((await getSettings(CLE_FETES_DEMANDEES))!)).toEqual({ nouvelle_annee: 2026 });
  });

  it("on 10 February later moves on to the Chinese new year without storing a choice", async () => {
    aujourdhui(2026, 2, 10);
    render(<FeteQuestionCard />);
    expect((await carte()).dataset.repere).toBe("saint_valentin_amitie");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "plus tard" })));
    await waitFor(() => expect(screen.getByTestId("fete-question").dataset.repere).toBe("nouvel_an_chinois"));
    expect(await getSettings(CLE_CHOIX_FETES)).toBeNull();
    expect(JSON.parse((await getSettings(CLE_FETES_DEMANDEES))!)).toEqual({ saint_valentin_amitie: 2026 });
  });

  it("never asks about an entry answered on the other device", async () => {
    aujourdhui(2026, 2, 10);
    const { setSettings } = await import("../data/settings");
    await setSettings(CLE_CHOIX_FETES, JSON.stringify({ saint_valentin_amitie: "oui" }));
    render(<FeteQuestionCard />);
    expect((await carte()).dataset.repere).toBe("nouvel_an_chinois");
  });
});
