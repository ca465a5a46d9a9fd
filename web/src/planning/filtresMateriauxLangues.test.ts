import { describe, expect, it } from "vitest";
import { materielPourActivite } from "../catalogue/materielActivite";
import { activiteFixture } from "../catalogue/testing";
import type { Activite } from "../catalogue/types";
import { materielFixture } from "../materials/testing";
import {
  correspondance,
  correspondancesDuCatalogue,
  filtreMateriel,
  idsServants,
  materielsCorrespondants,
  servieParLInventaire,
} from "./filtres";
import { indexInventaire, vocabulairesDuCatalogue } from "./preparation";

// Activities as the catalogue gives them in English: displayed texts, stored French texts,
// and the material text of each other language.
function lue(id: string, fr: string, traduit: { en: string; es: string; de: string }): Activite {
  const francaise = activiteFixture({ id, titre: id, materiel_texte: fr });
  return {
    ...francaise,
    materiel_texte: traduit.en,
    textes_fr: { titre: id, materiel_texte: fr, deroule: "", benefices: "", variations: "", conseils_securite: "" },
    materiel_traduit: traduit,
  };
}

const CATALOGUE = [
  lue("GLACONS", "Glaçons, bassine", { en: "Ice cubes, washing-up bowl", es: "Cubitos de hielo, barreño", de: "Eiswürfel, Schüssel" }),
  lue("CUBES", "Cubes en bois", { en: "Wooden building blocks", es: "Cubos de madera", de: "Holzbausteine" }),
  lue("BOITE", "Boîte en carton", { en: "Shoebox", es: "Caja de cartón", de: "Schuhkarton" }),
  lue("COLLAGE", "Bâtons de colle, papier", { en: "Glue sticks, paper", es: "Barras de pegamento, papel", de: "Klebestifte, Papier" }),
  lue("PEINTURE", "Peinture, pinceaux", { en: "Paint, brushes", es: "Pintura, pinceles", de: "Farbe, Pinsel" }),
];
const VOCABULAIRES = vocabulairesDuCatalogue(CATALOGUE);

const servies = (nom: string) =>
  CATALOGUE.filter((a) => filtreMateriel(a, [materielFixture(1, nom)], null, VOCABULAIRES)).map((a) => a.id);

describe("a material name is matched in its own language only", () => {
  it.each([
    // French names: the rule on the French texts, exactly
    ["cubes", ["CUBES"]], // not the ice cubes of the English text
    ["carton", []], // "en carton" says what the box is made of, in Spanish too
    ["Glaçons", ["GLACONS"]],
    ["pinceau", ["PEINTURE"]],
    ["papier", ["COLLAGE"]], // German "Papier" too: the same word, read as French
    // Names in the other languages find the activities they serve
    ["Ice cubes", ["GLACONS"]],
    ["Glue stick", ["COLLAGE"]],
    ["brushes", ["PEINTURE"]],
    ["pegamento", ["COLLAGE"]],
    ["pinceles", ["PEINTURE"]],
    ["Klebestift", ["COLLAGE"]],
    ["Pinsel", ["PEINTURE"]],
    ["Schüssel", ["GLACONS"]],
    // Nothing in any language
    ["ballon", []],
  ])("%s serves %j", (nom, attendues) => {
    expect(servies(nom)).toEqual(attendues);
  });

  it("gives the same answers whatever language the records are displayed in", () => {
    const enFrancais = CATALOGUE.map((a) => ({ ...a, ...a.textes_fr!, textes_fr: undefined }));
    const inventaire = ["cubes", "carton", "Glue stick", "Pinsel", "bassine"].map((nom, i) => materielFixture(i + 1, nom));
    const reponses = (catalogue: readonly Activite[]) => {
      const vocabulaires = vocabulairesDuCatalogue(catalogue);
      return catalogue.map((a) => [
        filtreMateriel(a, inventaire, null, vocabulaires),
        materielsCorrespondants(a, inventaire, null, vocabulaires),
      ]);
    };
    expect(reponses(CATALOGUE)).toEqual(reponses(enFrancais));
    expect(reponses(CATALOGUE).map(([, ids]) => ids)).toEqual([[5], [1], [], [3], [4]]);
  });
});

describe("a run's material answers", () => {
  it("are each activity's own, the whole catalogue looked up at once", () => {
    const catalogue = [
      ...CATALOGUE,
      activiteFixture({ id: "AUCUN", materiel_texte: "Aucun, ou des coussins" }),
      activiteFixture({ id: "VIDE", materiel_texte: "grands, petits" }),
      activiteFixture({ id: "MAPPEE", materiel_texte: "pinceaux" }),
      activiteFixture({ id: "DEUX", materiel_texte: "papier, papiers, pinceau" }),
    ];
    const noms = ["cubes", "Glue stick", "Pinsel", "papier crépon", "pinceaux", "coussins", "Klebestifte", "papier"];
    const index = indexInventaire(
      noms.map((nom, i) => materielFixture(i + 1, nom)),
      vocabulairesDuCatalogue(catalogue),
    );
    const mapping = new Map([["MAPPEE", [2, 9]], ["CUBES", []]]);
    const reponses = (liste: readonly ReturnType<typeof correspondance>[]) =>
      liste.map((c) => [servieParLInventaire(c, index), idsServants(c, index), c.sansBesoin, c.mappes]);
    const uneParUne = catalogue.map((a) => correspondance(a, index, mapping));
    expect(reponses(correspondancesDuCatalogue(catalogue, index, mapping))).toEqual(reponses(uneParUne));
    expect(reponses(uneParUne).map(([, ids]) => ids)).toEqual([[], [1], [], [2, 4, 7, 8], [3, 5], [], [], [2], [4, 5, 8]]);
  });
});

describe("the materials a plan matched", () => {
  const inventaire = [materielFixture(1, "Glue stick"), materielFixture(2, "pinceaux"), materielFixture(3, "papier")];

  it.each([
    ["kept with the plan", { materielIds: [3, 1] }, ["Glue stick", "papier"]],
    ["kept, and one item since removed", { materielIds: [9, 2] }, ["pinceaux"]],
    ["kept as none", { materielIds: [] }, []],
    // Plans stored before the ids were kept: matched by their words, as then.
    ["not kept, English words", { materielRequis: ["Glue sticks", "paper"] }, ["Glue stick"]],
    ["not kept, French words", { materielRequis: ["Bâtons de colle", "papier"] }, ["papier"]],
    ["kept as something unreadable", { materielIds: 7 as unknown as number[] }, ["Glue stick"]],
  ])("show in any language when %s", (_nom, champs, attendus) => {
    const activite = { activiteId: "COLLAGE", materielRequis: ["Glue sticks", "paper"], ...champs };
    expect(materielPourActivite(activite, inventaire).map((m) => m.nom)).toEqual(attendus);
  });
});

describe("the material answers of a catalogue", () => {
  it("are kept for the same needed words, inventory and mapping lists, even in another mapping", () => {
    const catalogue = [activiteFixture({ id: "M", materiel_texte: "papier" }), activiteFixture({ id: "N", materiel_texte: "colle" })];
    const index = indexInventaire([materielFixture(1, "papier"), materielFixture(2, "colle")], vocabulairesDuCatalogue(catalogue));
    const mapping = new Map([["M", [2]]]);
    const premieres = correspondancesDuCatalogue(catalogue, index, mapping);
    expect(correspondancesDuCatalogue(catalogue, index, new Map([["M", [2]]]))).toBe(premieres);
    mapping.set("M", [1]);
    expect(correspondancesDuCatalogue(catalogue, index, mapping).map((c) => idsServants(c, index))).toEqual([[1], [2]]);
    expect(correspondancesDuCatalogue(catalogue, index, null).map((c) => idsServants(c, index))).toEqual([[1], [2]]);
    expect(correspondancesDuCatalogue(catalogue, index, new Map([["N", [1]]])).map((c) => idsServants(c, index))).toEqual([[1], [1]]);
  });
});
