import { evenementsDeLAnnee } from "./annee";
import { CLINS_DOEIL } from "./clinsDoeil";
import { porteeConvient } from "./langue";
import { evaluerRegleDate } from "./regles";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { LangueCalendrier, NatureRepere, Repere } from "./types";

// The year month by month for the "mon année" settings: every entry that applies in the
// language, listed under the month it starts in, with its two badges.

export interface EntreeAnnee extends Repere {
  /** Shown only in this language. */
  propreLangue: boolean;
  /** Its date comes from a yearly table. */
  dateRevisable: boolean;
}

export interface MoisAnnee {
  mois: number;
  reperes: EntreeAnnee[];
}

const RANG: Record<NatureRepere, number> = { saison: 0, theme: 1, clin_oeil: 2 };

function informations(repere: Repere, annee: number, langue: LangueCalendrier): Pick<EntreeAnnee, "propreLangue" | "dateRevisable"> {
  if (repere.nature === "saison") {
    const saison = SAISONS.find((s) => s.id === repere.id);
    return { propreLangue: false, dateRevisable: saison?.debut.type === "table" };
  }
  if (repere.nature === "clin_oeil") {
    const clin = CLINS_DOEIL.find((c) => c.id === repere.id);
    return { propreLangue: !!clin && clin.portee !== "socle", dateRevisable: clin?.date.type === "table" };
  }
  const theme = THEMES_SAISON.find((t) => t.id === repere.id);
  if (!theme) return { propreLangue: false, dateRevisable: false };
  const fenetre = theme.fenetres.find(
    (f) => porteeConvient(f.portee ?? theme.portee, langue) && evaluerRegleDate(f.debut, annee).getTime() === repere.debut.getTime(),
  );
  if (fenetre) return { propreLangue: (fenetre.portee ?? theme.portee) !== "socle", dateRevisable: fenetre.debut.type === "table" };
  return { propreLangue: theme.portee !== "socle", dateRevisable: theme.fenetres[0]?.debut.type === "table" };
}

export function moisDeLAnnee(annee: number, langue: LangueCalendrier): MoisAnnee[] {
  const mois: MoisAnnee[] = Array.from({ length: 12 }, (_, i) => ({ mois: i, reperes: [] }));
  for (const repere of evenementsDeLAnnee(annee, langue)) {
    const cible = mois[repere.debut.getMonth()]!;
    if (cible.reperes.some((r) => r.id === repere.id)) continue;
    cible.reperes.push({ ...repere, ...informations(repere, annee, langue) });
  }
  for (const m of mois) {
    m.reperes.sort((a, b) => RANG[a.nature] - RANG[b.nature] || a.debut.getTime() - b.debut.getTime());
  }
  return mois;
}

/** The distinct ids of all months, in order of first appearance. */
export function idsVisibles(mois: readonly MoisAnnee[]): string[] {
  return [...new Set(mois.flatMap((m) => m.reperes.map((r) => r.id)))];
}
