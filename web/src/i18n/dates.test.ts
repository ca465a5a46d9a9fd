import { describe, expect, it } from "vitest";
import { dateJourMois, dateJourMoisAbregee, dateJourMoisLongue, listeConjonctive, nomDuJour } from "./dates";

const jeudi = new Date(2026, 11, 17);

describe("dates written out", () => {
  it.each([
    ["fr", "jeudi 17 décembre", "17 décembre", "jeudi"],
    ["en", "Thursday 17 December", "17 December", "Thursday"],
    ["en-US", "Thursday 17 December", "17 December", "Thursday"],
    ["es", "jueves, 17 de diciembre", "17 de diciembre", "jueves"],
    ["de", "Donnerstag, 17. Dezember", "17. Dezember", "Donnerstag"],
    ["it", "jeudi 17 décembre", "17 décembre", "jeudi"],
  ])("%s: one format for the long date, the day and month and the weekday", (langue, longue, jourMois, jour) => {
    expect(dateJourMoisLongue(jeudi, langue).replace(/\s+/g, " ")).toBe(longue);
    expect(dateJourMois(jeudi, langue).replace(/\s+/g, " ")).toBe(jourMois);
    expect(nomDuJour(jeudi, langue)).toBe(jour);
    // The short form is the long one without the weekday, whatever the language.
    expect(dateJourMoisLongue(jeudi, langue)).toContain(dateJourMois(jeudi, langue));
  });

  it.each([
    ["fr", "jeu. 17 déc.", "a, b et c"],
    ["en", "Thu 17 Dec", "a, b and c"],
    ["es", "jue, 17 dic", "a, b y c"],
    ["de", "Do., 17. Dez.", "a, b und c"],
  ])("%s: the abridged date, and items joined as a sentence", (langue, abregee, liste) => {
    expect(dateJourMoisAbregee(jeudi, langue).replace(/\s+/g, " ")).toBe(abregee);
    expect(listeConjonctive(["a", "b", "c"], langue)).toBe(liste);
  });
});
