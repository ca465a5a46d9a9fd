import { CLINS_DOEIL } from "./clinsDoeil";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { ChoixFetes, EnsembleActif } from "./types";

const TOUS_LES_IDS: ReadonlySet<string> = new Set([
  ...SAISONS.map((s) => s.id),
  ...THEMES_SAISON.map((t) => t.id),
  ...CLINS_DOEIL.map((c) => c.id),
]);

/** True for the id of a season, a themed period or a festive day. */
export function estIdCalendrier(id: string): boolean {
  return TOUS_LES_IDS.has(id);
}

/** The ids on by default: themed periods, then festive days, then seasons, each in table order. */
export function idsActifsParDefaut(): string[] {
  return [...THEMES_SAISON, ...CLINS_DOEIL, ...SAISONS]
    .filter((entree) => entree.actifParDefaut)
    .map((entree) => entree.id);
}

/** Defaults not answered "non", then every id answered "oui". */
export function ensembleActif(choix: ChoixFetes, defauts: readonly string[]): EnsembleActif {
  const actifs = new Set<string>();
  for (const id of defauts) if (choix[id] !== "non") actifs.add(id);
  for (const [id, valeur] of Object.entries(choix)) if (valeur === "oui" && estIdCalendrier(id)) actifs.add(id);
  return actifs;
}
