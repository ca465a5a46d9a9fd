import { describe, expect, it } from "vitest";
import { materielFixture } from "../materials/testing";
import { listMaterielDuJour, matchMaterielRequis, materielPourActivite } from "./materielActivite";

const materiel = (id: number, nom: string) => materielFixture(id, nom);

const coussin = materiel(1, "Coussin rouge");
const tapis = materiel(2, "Tapis de sol");
const pinceau = materiel(3, "Pinceau");
const eponge = materiel(4, "Éponges");
const abaque = materiel(5, "abaque");

describe("matchMaterielRequis", () => {
  it("lists each needed word with the item that provides it", () => {
    expect(matchMaterielRequis("5 à 8 coussins de tailles variées, tapis de sol", [coussin, tapis])).toEqual([
      { token: "coussins", mot: "coussins", materiel: coussin },
      { token: "tapis", mot: "tapis", materiel: tapis },
    ]);
  });

  it("gives an item to one word only, the first", () => {
    const grosPinceau = materiel(9, "Pinceau brosse");
    expect(matchMaterielRequis("brosses, pinceaux", [grosPinceau])).toEqual([
      { token: "brosses", mot: "brosses", materiel: grosPinceau },
      { token: "pinceaux", mot: "pinceaux" },
    ]);
  });

  it.each([["Aucun"], ["None"], ["Ninguno"], ["Nichts"]])("needs nothing for %s", (texte) => {
    expect(matchMaterielRequis(texte, [coussin])).toEqual([]);
  });

  it.each([
    ["Botellas de plástico, cinta adhesiva", ["botellas", "plástico", "cinta", "adhesiva"]],
    ["Pâte à sel, bœuf en carton", ["pâte", "bœuf"]],
    ["Holzlöffel, Schüssel", ["holzlöffel", "schüssel"]],
    ["Gießkanne, Maßband", ["gießkanne", "maßband"]],
  ])("names each missing word of %j as the text writes it", (texte, mots) => {
    expect(matchMaterielRequis(texte, []).map((m) => m.mot)).toEqual(mots);
  });

  it("lists missing words with an empty inventory and nothing for no text", () => {
    expect(matchMaterielRequis("Éponges, peinture", [])).toEqual([
      { token: "eponges", mot: "éponges" },
      { token: "peinture", mot: "peinture" },
    ]);
    expect(matchMaterielRequis(undefined, [coussin])).toEqual([]);
  });
});

describe("materielPourActivite", () => {
  const inventaire = [coussin, tapis, pinceau, eponge];

  it("returns exactly the mapped items still in the inventory, in mapping order", () => {
    const mapping = new Map([["ACT001", [4, 99, 1]]]);
    expect(materielPourActivite({ activiteId: "ACT001", materielRequis: ["pinceaux"] }, inventaire, mapping)).toEqual([eponge, coussin]);
  });

  it("matches words, in inventory order, when the mapping has nothing for the activity", () => {
    const mapping = new Map([["AUTRE", [1]]]);
    expect(materielPourActivite({ activiteId: "ACT001", materielRequis: ["éponge", "Gros pinceaux", "tapis"] }, inventaire, mapping)).toEqual([
      tapis,
      pinceau,
      eponge,
    ]);
    expect(materielPourActivite({ activiteId: "ACT001", materielRequis: ["pinceaux"] }, inventaire, new Map([["ACT001", []]]))).toEqual([pinceau]);
  });

  it.each<[string, string[]]>([
    ["nothing needed", ["Aucun"]],
    ["only filler words", ["petits", "grand"]],
    ["no words", []],
    ["words no item has", ["gouache"]],
  ])("gives nothing for %s", (_, requis) => {
    expect(materielPourActivite({ activiteId: "ACT001", materielRequis: requis }, inventaire)).toEqual([]);
  });
});

describe("listMaterielDuJour", () => {
  it("lists each needed item once, sorted as French sorts", () => {
    const plages = [
      { activite: { activiteId: "A", materielRequis: ["pinceaux", "éponges"] } },
      {},
      { activite: null },
      { activite: { activiteId: "B", materielRequis: ["tapis", "pinceau"] } },
      { activite: { activiteId: "C", materielRequis: [] } },
    ];
    const mapping = new Map([["C", [5]]]);
    expect(listMaterielDuJour(plages, [tapis, pinceau, eponge, abaque], mapping).map((m) => m.nom)).toEqual([
      "abaque",
      "Éponges",
      "Pinceau",
      "Tapis de sol",
    ]);
  });

  it("is empty for a day without activities", () => {
    expect(listMaterielDuJour([{}, { activite: null }], [tapis])).toEqual([]);
  });
});
