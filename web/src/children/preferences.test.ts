import { describe, expect, it } from "vitest";
import {
  coupsDeCoeur,
  debutPeriode,
  domainesACreuser,
  evolutionHebdo,
  semainesDeLaPeriode,
  statsParDomaine,
  topDomaines,
} from "./preferences";
import type { ValeurNotation } from "./ratings";
import { activiteDuTheme as act, notationFixture as n } from "./testing";

// Today is Wednesday 18 March 2026, local time.
const AUJOURDHUI = new Date(2026, 2, 18, 10, 0);

const CATALOGUE = [
  act("A", "creatif", "Peinture"),
  act("B", "creatif", "Collage"),
  act("C", "musical", "Maracas"),
  act("D", "nature", "Jardin"),
  act("E", "langage", "Comptines"),
];

// The ratings are listed newest first, as the repository gives them.

describe("statistics by theme", () => {
  it("weights loved +2, ok +1, passed -1; equal scores keep the order first met; unknown activities are ignored", () => {
    const ratings = [
      n("C", "OK", "2026-03-17"),
      n("A", "LOVED", "2026-03-16"),
      n("ZZZ", "LOVED", "2026-03-16"),
      n("D", "OK", "2026-03-15"),
      n("A", "PASSED", "2026-03-14"),
      n("B", "LOVED", "2026-03-13"),
    ];
    expect(statsParDomaine(ratings, CATALOGUE)).toEqual([
      { domaine: "creatif", total: 3, loved: 2, ok: 0, passed: 1, score: 3 },
      { domaine: "musical", total: 1, loved: 0, ok: 1, passed: 0, score: 1 },
      { domaine: "nature", total: 1, loved: 0, ok: 1, passed: 0, score: 1 },
    ]);
  });

  it("ranks up to three themes with a positive score, bars against the first, and examples by count then latest date", () => {
    const ratings = [
      n("C", "LOVED", "2026-03-17"),
      n("A", "LOVED", "2026-03-16"),
      n("B", "LOVED", "2026-03-12"),
      n("B", "OK", "2026-03-11"),
      n("C", "OK", "2026-03-10"),
      n("A", "OK", "2026-03-09"),
      n("D", "PASSED", "2026-03-08"),
    ];
    const stats = statsParDomaine(ratings, CATALOGUE);
    const top = topDomaines(stats, CATALOGUE, ratings);
    expect(top.map(({ rank, domaine, score, proportion }) => [rank, domaine, score, proportion])).toEqual([
      [1, "creatif", 6, 1],
      [2, "musical", 3, 0.5],
    ]);
    // Peinture and Collage both twice: Peinture was rated later.
    expect(top[0]!.exemplesTitresActivites).toEqual(["Peinture", "Collage"]);
  });

  it.each<[string, ValeurNotation[], boolean]>([
    ["1 loved, 1 ok, 2 passed (score 1)", ["LOVED", "OK", "PASSED", "PASSED"], true],
    ["1 ok, 3 passed (score -2)", ["OK", "PASSED", "PASSED", "PASSED"], false],
    ["no ok", ["LOVED", "PASSED", "PASSED"], false],
    ["only two ratings", ["OK", "PASSED"], false],
    ["2 loved, 1 ok, 1 passed (score 4)", ["LOVED", "LOVED", "OK", "PASSED"], false],
    ["1 ok, 2 passed (score -1)", ["OK", "PASSED", "PASSED"], true],
  ])("a theme with %s is to explore: %s", (_nom, valeurs, attendu) => {
    const stats = statsParDomaine(valeurs.map((v, i) => n("D", v, `2026-03-1${i}`)), CATALOGUE);
    expect(domainesACreuser(stats).length === 1).toBe(attendu);
  });
});

describe("favourites", () => {
  it("counts loved ratings, keeps an ok with a word, takes the earliest word and loved date", () => {
    const ratings = [
      n("A", "LOVED", "2026-03-17", "encore !"),
      n("C", "OK", "2026-03-16", "a tapé en rythme"),
      n("A", "LOVED", "2026-03-10"),
      n("A", "OK", "2026-03-09", "calme"),
      n("B", "LOVED", "2026-03-08"),
      n("D", "OK", "2026-03-07"),
      n("E", "PASSED", "2026-03-06", "pas envie"),
    ];
    expect(coupsDeCoeur(ratings, CATALOGUE).map((c) => [c.activite.id, c.lovedCount, c.firstLovedAt, c.firstNote])).toEqual([
      ["A", 2, "2026-03-10", "calme"],
      ["B", 1, "2026-03-08", null],
      ["C", 0, null, "a tapé en rythme"],
    ]);
  });

  it("keeps five, the most loved first, ties in the order first met", () => {
    const ids = ["A", "B", "C", "D", "E"];
    const ratings = [...ids.map((id) => n(id, "LOVED", "2026-03-10")), n("E", "LOVED", "2026-03-01"), n("ZZZ", "LOVED", "2026-03-01")];
    expect(coupsDeCoeur(ratings, CATALOGUE).map((c) => c.activite.id)).toEqual(["E", "A", "B", "C", "D"]);
  });
});

describe("weekly evolution", () => {
  it.each([
    [30, 5],
    [60, 9],
    [90, 13],
  ])("a period of %i days has %i weeks, the oldest starting 7 × k days before today", (jours, k) => {
    expect(semainesDeLaPeriode(jours)).toBe(k);
    const semaines = evolutionHebdo([], k, AUJOURDHUI);
    expect(semaines).toHaveLength(k);
    expect(semaines[0]!.weekStart).toBe(debutPeriode(7 * k, AUJOURDHUI));
    expect(semaines.at(-1)!.weekStart).toBe("2026-03-11");
  });

  it("puts each rating in its week and today's in none", () => {
    const ratings = [
      n("A", "LOVED", "2026-03-18"),
      n("A", "PASSED", "2026-03-17"),
      n("A", "OK", "2026-03-11"),
      n("A", "LOVED", "2026-03-10"),
      n("ZZZ", "OK", "2026-02-12"),
      n("A", "OK", "2026-02-10"),
    ];
    expect(evolutionHebdo(ratings, 5, AUJOURDHUI).map((s) => [s.weekStart, s.loved, s.ok, s.passed, s.total])).toEqual([
      ["2026-02-11", 0, 1, 0, 1],
      ["2026-02-18", 0, 0, 0, 0],
      ["2026-02-25", 0, 0, 0, 0],
      ["2026-03-04", 1, 0, 0, 1],
      ["2026-03-11", 0, 1, 1, 2],
    ]);
  });

  it("the period starts the given number of days before today, across the clock change", () => {
    expect(debutPeriode(30, AUJOURDHUI)).toBe("2026-02-16");
    expect(debutPeriode(30, new Date(2026, 3, 10))).toBe("2026-03-11");
  });
});
