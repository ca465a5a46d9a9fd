import { CLINS_DOEIL } from "./clinsDoeil";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { LangueCalendrier, TempsFort } from "./types";

// The name key and colour of a day's highlight, for the planning grid. The ids of seasons,
// themed periods and festive days never collide, so the id alone finds the entry.

export interface LibelleTempsFort {
  cle: string;
  couleur: string | null;
}

export function libelleTempsFort(tempsFort: TempsFort | null | undefined, langue: LangueCalendrier): LibelleTempsFort | null {
  if (!tempsFort) return null;
  const { id } = tempsFort;
  const saison = SAISONS.find((s) => s.id === id);
  if (saison) return { cle: `calendrier.saison.${id}`, couleur: saison.palette.couleurs[0] ?? null };
  const theme = THEMES_SAISON.find((t) => t.id === id);
  if (theme) {
    const palette = theme.palettes[langue] ?? theme.palettes.defaut;
    return { cle: `calendrier.theme.${id}`, couleur: palette.couleurs[0] ?? null };
  }
  const clin = CLINS_DOEIL.find((c) => c.id === id);
  if (clin) return { cle: `calendrier.clin_oeil.${id}`, couleur: clin.palette?.couleurs[0] ?? null };
  return null;
}
