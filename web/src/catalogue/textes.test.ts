import { describe, expect, it } from "vitest";
import { activityImageUrl, ACTIVITY_IMAGE_IDS } from "./images";
import { splitDeroule, splitVariations } from "./textes";

describe("splitDeroule", () => {
  it.each<[string | null | undefined, string[]]>([
    [undefined, []],
    ["", []],
    ["1. Poser les coussins.\n2. Montrer le parcours.", ["Poser les coussins.", "Montrer le parcours."]],
    ["1. Poser les coussins. 2. Montrer le parcours.", ["Poser les coussins.", "Montrer le parcours."]],
    ["1.Poser\r\n\r\n  2.   Montrer  \n", ["Poser", "Montrer"]],
    ["Laisser jouer librement.", ["Laisser jouer librement."]],
    // On one line any number and dot cuts, but never inside a longer number.
    ["1. Compter jusqu'à 12. 2. Recommencer.", ["Compter jusqu'à", "Recommencer."]],
    ["1. Compter 10.5 cm\n2. Couper", ["Compter 10.5 cm", "Couper"]],
    ["10. Dixième étape 11. Onzième", ["Dixième étape", "Onzième"]],
  ])("%j → %j", (texte, etapes) => {
    expect(splitDeroule(texte)).toEqual(etapes);
  });
});

describe("splitVariations", () => {
  it.each<[string | null | undefined, string[]]>([
    ["", []],
    [null, []],
    ["En musique, à deux; les yeux bandés\nDehors", ["En musique", "à deux", "les yeux bandés", "Dehors"]],
    [" , ;\n", []],
  ])("%j → %j", (texte, variations) => {
    expect(splitVariations(texte)).toEqual(variations);
  });
});

describe("activity pictures", () => {
  it("are the fifty listed activities, none of them seasonal", () => {
    expect(ACTIVITY_IMAGE_IDS.size).toBe(50);
    expect([...ACTIVITY_IMAGE_IDS].filter((id) => id >= "ACT101")).toHaveLength(31);
    expect([...ACTIVITY_IMAGE_IDS].some((id) => id.startsWith("ACTS"))).toBe(false);
  });

  it.each<[string | null | undefined, string | undefined]>([
    ["ACT101", "/activites/ACT101.webp"],
    ["ACT131", "/activites/ACT131.webp"],
    ["ACT001", "/activites/ACT001.webp"],
    ["ACT004", undefined],
    ["ACT132", undefined],
    ["ACTS01", undefined],
    ["", undefined],
    [undefined, undefined],
  ])("%s → %s", (id, url) => {
    expect(activityImageUrl(id)).toBe(url);
  });
});
