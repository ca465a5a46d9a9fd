import { expect, it } from "vitest";
import { FAMILLES_PLAGES, PLAGE_TYPE_STYLES, TYPES_PLAGE } from "./plageTypes";
import { getThemeVisuel, THEME_LABELS } from "./themes";

it.each([
  ["motricite_globale", "motricité globale"],
  ["Motricité globale", "motricité globale"],
  ["jeu_symbolique", "jeu symbolique"],
  ["Nature ", "nature"],
  ["CRÉATIF", "créatif"],
])("finds the visual of %j", (text, label) => {
  expect(getThemeVisuel(text).label).toBe(label);
});

it("gives the pink visual to jeu_symbolique and the neutral one to an unknown theme", () => {
  expect(getThemeVisuel("jeu_symbolique")).toMatchObject({ fond: "#FCE7F3", texte: "#BE185D", point: "#EC4899" });
  expect(getThemeVisuel("cuisine")).toEqual({
    label: "cuisine",
    fond: "hsl(var(--secondary))",
    texte: "hsl(var(--muted-foreground))",
    point: "hsl(var(--muted-foreground))",
  });
  expect(THEME_LABELS).toHaveLength(9);
});

it("gives every slot type a style and puts each in exactly one legend family", () => {
  expect(Object.keys(PLAGE_TYPE_STYLES).sort()).toEqual([...TYPES_PLAGE].sort());
  const members = FAMILLES_PLAGES.flatMap((f) => f.types);
  expect([...members].sort()).toEqual([...TYPES_PLAGE].sort());
  for (const famille of FAMILLES_PLAGES) expect(famille.types).toContain(famille.representant);
  // Meals and departures follow the day's accent.
  expect(PLAGE_TYPE_STYLES.repas.bord).toBe("hsl(var(--accent))");
  expect(PLAGE_TYPE_STYLES.depart.bord).toBe("hsl(var(--accent) / 0.6)");
});
