import { describe, expect, it } from "vitest";
import {
  agesDuGroupe,
  allergenesDuGroupe,
  indexInventaire,
  LANGUES_MATERIEL,
  motsRequisDuCatalogue,
  preparerActivite,
  tokensDuMateriel,
  vocabulairesDuCatalogue,
} from "./preparation";

describe("prepared texts", () => {
  it("are made once per activity and again when its texts change", () => {
    const activite = { titre: "Semis", materiel_texte: "Graines, arrosoirs", deroule: "" };
    const premiere = preparerActivite(activite);
    expect(preparerActivite(activite)).toBe(premiere);
    expect(premiere.requis).toEqual(["graine", "arrosoir"]);
    activite.materiel_texte = "Aucune graine";
    expect(preparerActivite(activite)).toMatchObject({ aucunMateriel: true });
  });

  it("read the stored French texts beside an overlay, and each language's material words apart", () => {
    const activite = {
      titre: "Sowing",
      materiel_texte: "Seeds",
      deroule: "",
      textes_fr: { titre: "Semis", materiel_texte: "Graines", deroule: "1. Semer le blé." },
      materiel_traduit: { en: "Seeds, watering can", de: "  " },
    };
    expect(preparerActivite(activite)).toMatchObject({
      requis: ["graine"],
      requisParLangue: [["graine"], ["seed", "watering"], null, null],
      texteAllergenes: "semis graines 1. semer le ble.",
    });
    activite.materiel_traduit = { en: "Seeds", de: "Samen" };
    expect(preparerActivite(activite).requisParLangue).toEqual([["graine"], ["seed"], null, ["samen"]]);
  });

  it("follow a renamed material", () => {
    const m = { id: 1, nom: "Pinceaux" };
    expect(tokensDuMateriel(m)).toEqual(["pinceau"]);
    m.nom = "Éponge";
    expect(tokensDuMateriel(m)).toEqual(["eponge"]);
  });
});

describe("indexInventaire", () => {
  it("is kept with its list, and rebuilt when an item, its id or its name changed, even in place", () => {
    const liste = [{ id: 1, nom: "Bassine" }];
    const index = indexInventaire(liste);
    expect(indexInventaire(liste)).toBe(index);
    liste.push({ id: 2, nom: "Cerceaux" });
    expect(indexInventaire(liste).tokens[0]).toEqual(new Set(["bassine", "cerceau"]));
    liste[1]!.nom = "Foulards";
    expect(indexInventaire(liste).tokens[0]).toEqual(new Set(["bassine", "foulard"]));
    liste[0] = { id: 3, nom: "Bassine" };
    expect([...indexInventaire(liste).ids]).toEqual([3, 2]);
    liste[0].id = 4;
    expect([...indexInventaire(liste).ids]).toEqual([4, 2]);
  });

  it("keeps the catalogue's words with its list until an activity or one of its material texts changes", () => {
    const activite = { titre: "Bulles", materiel_texte: "Flacon", deroule: "", materiel_traduit: { en: "Bottle" } };
    const catalogue = [activite];
    const premiers = vocabulairesDuCatalogue(catalogue);
    expect(vocabulairesDuCatalogue(catalogue)).toBe(premiers);
    activite.materiel_traduit = { en: "Wand" };
    expect(vocabulairesDuCatalogue(catalogue)[1]).toEqual(new Set(["wand"]));
    catalogue.push({ titre: "Eau", materiel_texte: "Bassine", deroule: "", materiel_traduit: { en: "" } });
    expect(vocabulairesDuCatalogue(catalogue)[0]).toEqual(new Set(["flacon", "bassine"]));
  });

  it("puts each name under the language whose catalogue words it holds most, French on a tie or none", () => {
    const vocabulaires = vocabulairesDuCatalogue([
      {
        titre: "Collage",
        materiel_texte: "Bâtons de colle, papier, ciseaux",
        deroule: "",
        materiel_traduit: { en: "Glue sticks, paper, scissors", es: "Barras de pegamento, papel", de: "Klebestifte, Papier" },
      },
    ]);
    const index = indexInventaire(
      [
        { id: 1, nom: "colle" },
        { id: 2, nom: "Glue stick" },
        { id: 3, nom: "Papier" },
        { id: 4, nom: "pegamento" },
        { id: 5, nom: "Klebestift" },
        { id: 6, nom: "Lego" },
      ],
      vocabulaires,
    );
    expect(index.materiels.map((m) => LANGUES_MATERIEL[m.langue])).toEqual(["fr", "en", "fr", "es", "de", "fr"]);
  });
});

describe("a slot's children", () => {
  it("have their ages worked out per day and again when a birth date changes", () => {
    const enfants = [{ date_naissance: "2025-01-20" }, { date_naissance: null }];
    expect(agesDuGroupe(enfants, new Date(2025, 11, 19, 8))).toEqual([10, null]);
    expect(agesDuGroupe(enfants, new Date(2025, 11, 19, 18))).toEqual([10, null]);
    expect(agesDuGroupe(enfants, new Date(2025, 11, 20))).toEqual([11, null]);
    enfants[1]!.date_naissance = "2024-12-20";
    expect(agesDuGroupe(enfants, new Date(2025, 11, 20))).toEqual([11, 12]);
  });

  it("have their allergen words gathered once each, and again when a note changes", () => {
    const enfants: { allergies?: string | null }[] = [{ allergies: "lait, œufs" }, { allergies: "Lait" }, {}];
    expect(allergenesDuGroupe(enfants)).toEqual(["oeuf", "lait"]);
    enfants[2]!.allergies = "soja";
    expect(allergenesDuGroupe(enfants)).toEqual(["oeuf", "lait", "soja"]);
    expect(allergenesDuGroupe([])).toEqual([]);
  });
});

describe("a catalogue and materials read again", () => {
  const lecture = () => [
    { id: "A1", titre: "Bulles", materiel_texte: "Flacon, paille", deroule: "Souffler.", materiel_traduit: { en: "Bottle, straw" } },
    { id: "A2", titre: "Pâte", materiel_texte: "Farine, sel", deroule: "Pétrir.", materiel_traduit: {} },
  ];
  const materiels = () => [
    { id: 1, nom: "paille" },
    { id: 2, nom: "farine" },
  ];

  it("reuse the work done on the same texts and names, and only on them", () => {
    const premiere = lecture();
    const preparees = premiere.map(preparerActivite);
    const vocabulaires = vocabulairesDuCatalogue(premiere);
    const index = indexInventaire(materiels(), vocabulaires);
    const relue = lecture();
    expect(relue.map(preparerActivite)).toEqual(preparees);
    relue.forEach((a, i) => expect(preparerActivite(a)).toBe(preparees[i]));
    expect(vocabulairesDuCatalogue(relue)).toBe(vocabulaires);
    const requis = motsRequisDuCatalogue(premiere);
    expect(motsRequisDuCatalogue(relue)).toBe(requis);
    relue[1]!.materiel_texte = "Farine, rouleau";
    expect(motsRequisDuCatalogue(relue).mots[0]!.get("rouleau")).toEqual([1]);
    relue[1]!.materiel_texte = "Farine, sel";
    expect(motsRequisDuCatalogue(relue).mots[0]!.get("rouleau")).toBeUndefined();
    expect(indexInventaire(materiels(), vocabulaires)).toBe(index);

    const changees: [string, (c: ReturnType<typeof lecture>) => void, (c: ReturnType<typeof lecture>) => void][] = [
      ["steps", (c) => (c[1]!.deroule = "Ajouter du lait."), (c) => expect(preparerActivite(c[1]!).texteAllergenes).toContain("lait")],
      ["material", (c) => (c[0]!.materiel_texte = "Bassine"), (c) => expect(vocabulairesDuCatalogue(c)[0]).toContain("bassine")],
      ["translation", (c) => (c[0]!.materiel_traduit = { en: "Bowl" }), (c) => expect(preparerActivite(c[0]!).requisParLangue[1]).toEqual(["bowl"])],
    ];
    for (const [, changer, verifier] of changees) {
      const catalogue = lecture();
      changer(catalogue);
      verifier(catalogue);
    }
    const renommes = materiels();
    renommes[0]!.nom = "bassine";
    expect(indexInventaire(renommes, vocabulaires).tokens[0]).toEqual(new Set(["bassine", "farine"]));
  });
});
