import { describe, expect, it } from "vitest";
import { materielFixture } from "../materials/testing";
import { besoinsMateriel, listMaterielDuJour, materielPourActivite } from "./materielActivite";

const materiel = (id: number, nom: string) => materielFixture(id, nom);

const coussin = materiel(1, "Coussin rouge");
const tapis = materiel(2, "Tapis de sol");
const pinceau = materiel(3, "Pinceau");
const eponge = materiel(4, "Éponges");
const abaque = materiel(5, "abaque");

type Langue = "fr" | "en" | "es" | "de";
const LANGUES: Langue[] = ["fr", "en", "es", "de"];

/** An activity's material text in the four languages of the catalogue. */
const DANSE: Record<Langue, string> = {
  fr: "foulards de danse légers, enceinte, musique douce, musique rythmée",
  en: "light dance scarves, speaker, gentle music, lively music",
  es: "pañuelos de baile ligeros, altavoz, música suave, música rítmica",
  de: "Leichte Chiffontücher, Lautsprecher, ruhige Musik, rhythmische Musik",
};
const PARCOURS: Record<Langue, string> = {
  fr: "5 à 8 coussins de tailles variées, tapis de sol",
  en: "5 to 8 cushions of various sizes, floor mat",
  es: "de 5 a 8 cojines de distintos tamaños, colchoneta",
  de: "5 bis 8 Kissen in verschiedenen Größen, Bodenmatte",
};

/** Her scarves and her cushions, named in one language. */
const INVENTAIRES: Record<Langue, [string, string]> = {
  fr: ["Foulards", "Coussin rouge"],
  en: ["Scarves", "Cushions"],
  es: ["Pañuelo", "Cojín"],
  de: ["Chiffontücher", "Kissen"],
};

/** The record as the sheet gets it in `langue`: the shown text, the French one and the others. */
const fiche = (textes: Record<Langue, string>, langue: Langue) => ({
  materiel_texte: textes[langue],
  ...(langue === "fr" ? {} : { textes_fr: { materiel_texte: textes.fr } as never }),
  materiel_traduit: { en: textes.en, es: textes.es, de: textes.de },
});

/** Chips as the sheet shows them: "✓ " and her item's name, or the listed material. */
const puces = (besoins: ReturnType<typeof besoinsMateriel>) => besoins.map((b) => (b.materiel ? `✓ ${b.materiel.nom}` : b.libelle));

describe("the materials of an activity's sheet", () => {
  const cas = LANGUES.flatMap((interfaceLangue) => LANGUES.map((inventaire) => [interfaceLangue, inventaire] as const));

  it.each(cas)("in %s with an inventory named in %s: one chip per listed material, hers ticked", (langue, nommee) => {
    const [foulards, coussins] = INVENTAIRES[nommee];
    const inventaire = [materiel(1, foulards), materiel(2, coussins)];
    expect(puces(besoinsMateriel(fiche(DANSE, langue), inventaire))).toEqual([`✓ ${foulards}`, ...DANSE[langue].split(", ").slice(1)]);
    expect(puces(besoinsMateriel(fiche(PARCOURS, langue), inventaire))).toEqual([`✓ ${coussins}`, PARCOURS[langue].split(", ")[1]]);
  });

  it.each<[string, string]>([
    ["balles, de tailles variées", "balles"],
    ["balls, various sizes, etc.", "balls"],
    ["pelotas; distintos tamaños", "pelotas"],
    ["Bälle, verschiedene Größen", "Bälle"],
  ])("makes no chip of filler words: %j", (texte, seul) => {
    expect(puces(besoinsMateriel({ materiel_texte: texte }, []))).toEqual([seul]);
  });

  it("finds a Spanish singular for its plural in -es, and the other way round", () => {
    expect(puces(besoinsMateriel({ materiel_texte: "cojines, lápices" }, [materiel(1, "Lápiz"), materiel(2, "cojín")]))).toEqual([
      "✓ cojín",
      "✓ Lápiz",
    ]);
    expect(puces(besoinsMateriel({ materiel_texte: "un cojín" }, [materiel(3, "Cojines grandes")]))).toEqual(["✓ Cojines grandes"]);
  });

  it("shows what the plan matched: only those items, and those the text does not name after it", () => {
    const inventaire = [materiel(1, "Foulards"), materiel(2, "Enceinte"), materiel(3, "Tapis de sol")];
    const planifiee = fiche(DANSE, "en");
    expect(puces(besoinsMateriel(planifiee, inventaire, [1]))).toEqual(["✓ Foulards", "speaker", "gentle music", "lively music"]);
    expect(puces(besoinsMateriel(planifiee, inventaire, [3, 2]))).toEqual([
      "light dance scarves",
      "✓ Enceinte",
      "gentle music",
      "lively music",
      "✓ Tapis de sol",
    ]);
    expect(puces(besoinsMateriel(planifiee, inventaire, []))).toEqual(DANSE.en.split(", "));
  });

  it("gives an item to one listed material only, the first", () => {
    expect(puces(besoinsMateriel({ materiel_texte: "brosses, pinceaux" }, [materiel(9, "Pinceau brosse")]))).toEqual([
      "✓ Pinceau brosse",
      "pinceaux",
    ]);
  });

  it.each([["Aucun"], ["None"], ["Ninguno"], ["Nichts"], [""]])("needs nothing for %j", (texte) => {
    expect(besoinsMateriel({ materiel_texte: texte }, [coussin])).toEqual([]);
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
