import { expect, it } from "vitest";
import { activiteFixture } from "../catalogue/testing";
import { filtreMateriel } from "./filtres";

// An activity read in English keeps its French texts beside the displayed ones.
const peinture = activiteFixture({
  id: "ACT900",
  materiel_texte: "glue sticks, large paper",
  textes_fr: {
    titre: "Peinture",
    materiel_texte: "bâtons de colle, grand papier",
    deroule: "",
    benefices: "",
    variations: "",
    conseils_securite: "",
  },
});

it.each([
  ["named in French", "colle", true],
  ["named in English", "Glue stick", true],
  ["named in neither", "ballon", false],
])("an overlaid activity's materials match an inventory %s", (_, nom, attendu) => {
  const inventaire = [{ id: 1, nom, saisons: [], est_disponible: true }];
  expect(filtreMateriel(peinture, inventaire)).toBe(attendu);
});
