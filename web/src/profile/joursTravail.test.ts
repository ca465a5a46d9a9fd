import { describe, expect, it } from "vitest";
import { joursOuvres, joursTravailAStocker, parseJoursTravail } from "./joursTravail";

const J = { matin: true, aprem: true };
const SEMAINE = { lundi: J, mardi: J, mercredi: J, jeudi: J, vendredi: J };

describe("parseJoursTravail", () => {
  it.each([
    ["NULL", null, SEMAINE],
    ["an empty text", "", SEMAINE],
    ["text that is no JSON", "lundi,mardi", SEMAINE],
    ["a number", "42", SEMAINE],
    ["JSON null", "null", SEMAINE],
    ["the older list form", '["lundi","mardi","samedi"]', { lundi: J, mardi: J, samedi: J }],
    ["a list with unknown days", '["lundi","funday"]', { lundi: J }],
    ["an empty list", "[]", {}],
    ["a list that is not all texts", '["lundi",1]', {}],
    [
      "the half-day form",
      '{"mardi":{"matin":true,"aprem":false},"samedi":{"matin":false,"aprem":true}}',
      { mardi: { matin: true, aprem: false }, samedi: { matin: false, aprem: true } },
    ],
    [
      "malformed entries, dropped",
      '{"lundi":{"matin":"oui","aprem":true},"jeudi":{"matin":true},"vendredi":{"matin":true,"aprem":true},"x":{"matin":true,"aprem":true}}',
      { vendredi: J },
    ],
  ])("reads %s", (_, text, expected) => {
    expect(parseJoursTravail(text)).toEqual(expected);
  });

  it("gives a fresh copy of the default each time", () => {
    const a = parseJoursTravail(null);
    a.lundi!.matin = false;
    expect(parseJoursTravail(null).lundi).toEqual(J);
  });
});

describe("worked days", () => {
  const jours = {
    dimanche: { matin: true, aprem: false },
    mercredi: { matin: false, aprem: false },
    lundi: { matin: false, aprem: true },
  };

  it("lists them Monday first, a day without any half not worked", () => {
    expect(joursOuvres(jours)).toEqual(["lundi", "dimanche"]);
  });

  it("stores worked days alone, Monday first", () => {
    const stocke = joursTravailAStocker(jours);
    expect(JSON.stringify(stocke)).toBe('{"lundi":{"matin":false,"aprem":true},"dimanche":{"matin":true,"aprem":false}}');
  });
});
