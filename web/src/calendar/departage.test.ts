import { describe, expect, it, vi } from "vitest";
import { toDateKey } from "../data/dates";
import { fixe } from "./regles";
import { finDuThemeDuJour, themeDuJour } from "./resolution";
import type { Palette, ThemeSaison } from "./types";

// Two made-up themes with windows of equal length decide ties; the real
// tables have none on any day.
vi.mock("./tables", async (original) => {
  const vrai = await original<typeof import("./tables")>();
  const p: Palette = { couleurs: ["#000000"], texte: "clair" };
  const t = (id: string, fenetres: ThemeSaison["fenetres"]): ThemeSaison => ({
    id,
    portee: "socle",
    actifParDefaut: true,
    fenetres,
    palettes: { defaut: p },
  });
  return {
    ...vrai,
    THEMES_SAISON: [
      t("premier", [{ debut: fixe(5, 1), fin: fixe(5, 10) }]),
      t("second", [
        { debut: fixe(5, 3), fin: fixe(5, 12) },
        { debut: fixe(5, 5), fin: fixe(5, 6) },
        { debut: fixe(5, 6), fin: fixe(5, 7) },
      ]),
      // Ends before it starts: runs into the next year.
      t("hiver_long", [{ debut: fixe(12, 30), fin: fixe(1, 3) }]),
    ],
  };
});

const actifs = new Set(["premier", "second", "hiver_long"]);
const jour = (a: number, m: number, j: number) => new Date(a, m - 1, j);

describe("ties and windows", () => {
  it.each([
    [jour(2026, 5, 4), "premier", "2026-05-10"], // 10 days each: table order wins
    [jour(2026, 5, 5), "second", "2026-05-06"], // a shorter window of the later theme
    [jour(2026, 5, 6), "second", "2026-05-06"], // two 2-day windows: the first met wins
    [jour(2026, 5, 11), "second", "2026-05-12"],
    [jour(2026, 12, 31), "hiver_long", "2027-01-03"],
    [jour(2027, 1, 2), "hiver_long", "2027-01-03"], // found through the previous year's window
  ])("%s lives %s until %s", (date, id, fin) => {
    expect(themeDuJour(date, "fr", actifs)?.id).toBe(id);
    expect(toDateKey(finDuThemeDuJour(date, "fr", actifs)!)).toBe(fin);
  });
});
