import { describe, expect, it } from "vitest";
import type { ThemePedagogique } from "../catalogue/types";
import { coupsDeCoeur, domainesACreuser, evolutionHebdo, semainesDeLaPeriode, statsParDomaine, topDomaines } from "./preferences";
import type { ValeurNotation } from "./ratings";
import { activiteDuTheme, notationFixture as r } from "./testing";

const act = (id: string, theme: ThemePedagogique) => activiteDuTheme(id, theme, `titre ${id}`);
const CATALOGUE = [act("P1", "creatif"), act("P2", "creatif"), act("P3", "creatif"), act("P4", "creatif"), act("M1", "musical"), act("L1", "langage")];

describe("preference statistics", () => {
  it("picks up to three example titles, most rated first, then the most recent", () => {
    const ratings = [
      r("P4", "LOVED", "2026-03-17"),
      r("P3", "OK", "2026-03-16"),
      r("P1", "OK", "2026-03-10"),
      r("P2", "OK", "2026-03-09"),
      r("P2", "PASSED", "2026-03-08"),
      r("P1", "OK", "2026-03-05"),
      r("GONE", "LOVED", "2026-03-05"),
    ];
    const stats = statsParDomaine(ratings, CATALOGUE);
    expect(stats.map((s) => [s.domaine, s.total, s.score])).toEqual([["creatif", 6, 5]]);
    expect(topDomaines(stats, CATALOGUE, ratings)[0]!.exemplesTitresActivites).toEqual(["titre P1", "titre P2", "titre P4"]);
  });

  it("ranks equal scores in the order first met, newest rating first, and keeps only positive scores", () => {
    const ratings = [r("L1", "OK", "2026-03-17"), r("M1", "OK", "2026-03-16"), r("P1", "PASSED", "2026-03-15")];
    const stats = statsParDomaine(ratings, CATALOGUE);
    expect(stats.map((s) => s.domaine)).toEqual(["langage", "musical", "creatif"]);
    expect(topDomaines(stats, CATALOGUE, ratings).map((t) => [t.rank, t.domaine, t.proportion])).toEqual([
      [1, "langage", 1],
      [2, "musical", 1],
    ]);
  });

  it.each<[string, ValeurNotation[], boolean]>([
    ["loved, ok and two passed", ["LOVED", "OK", "PASSED", "PASSED"], true],
    ["two loved, ok and passed (score 4)", ["LOVED", "LOVED", "OK", "PASSED"], false],
    ["ok and three passed (score −2)", ["OK", "PASSED", "PASSED", "PASSED"], false],
    ["no ok", ["LOVED", "PASSED", "PASSED"], false],
    ["only two ratings", ["OK", "PASSED"], false],
    ["ok, ok, passed (score 1)", ["OK", "OK", "PASSED"], true],
  ])("a theme rated %s is to explore: %s", (_cas, valeurs, attendu) => {
    const stats = statsParDomaine(valeurs.map((v) => r("M1", v, "2026-03-10")), CATALOGUE);
    expect(domainesACreuser(stats).length === 1).toBe(attendu);
  });

  it("lists favourites by hearts, with the earliest note whatever its value", () => {
    const ratings = [
      r("M1", "OK", "2026-03-17", "a chanté"),
      r("P1", "LOVED", "2026-03-16"),
      r("P1", "PASSED", "2026-03-12", "fatigué"),
      r("P1", "LOVED", "2026-03-14", "ravie"),
      r("L1", "PASSED", "2026-03-11", "pas ce jour"),
      r("P2", "OK", "2026-03-11"),
    ];
    expect(coupsDeCoeur(ratings, CATALOGUE).map((c) => [c.activite.id, c.lovedCount, c.firstLovedAt, c.firstNote])).toEqual([
      ["P1", 2, "2026-03-14", "fatigué"],
      ["M1", 0, null, "a chanté"],
    ]);
  });

  it.each([
    [30, 5],
    [60, 9],
    [90, 13],
  ])("a %s-day period has %s weeks", (jours, k) => {
    expect(semainesDeLaPeriode(jours)).toBe(k);
  });

  it("counts whole local days across the change of clock, today in no week", () => {
    const aujourdhui = new Date(2026, 3, 1, 0, 30);
    const ratings = [r("P1", "LOVED", "2026-04-01"), r("P1", "OK", "2026-03-31"), r("P1", "PASSED", "2026-03-25"), r("P1", "OK", "2026-03-24")];
    const semaines = evolutionHebdo(ratings, 13, aujourdhui);
    expect(semaines[0]!.weekStart).toBe("2025-12-31");
    expect(semaines.slice(-2).map((s) => [s.weekStart, s.loved, s.ok, s.passed, s.total])).toEqual([
      ["2026-03-18", 0, 1, 0, 1],
      ["2026-03-25", 0, 1, 1, 2],
    ]);
  });
});
