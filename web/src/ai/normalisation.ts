import type { SaisonId } from "../calendar/types";
import type { Lieu } from "../materials/types";
import type { MaterialSuggestion } from "./aiClient";

// Turns the model's answer into values the material form can take: theme ids from the stored
// labels, season ids from words in any of the four languages, an age within bounds, a place id,
// and texts without Markdown emphasis. It never fails: what matches nothing is dropped.

export interface SuggestionMateriel {
  nom: string | null;
  themes: string[];
  age_min_mois: number;
  lieu: Lieu | null;
  notes: string | null;
  justification: string;
  saisons: SaisonId[];
}

export const AGE_MIN = 6;
export const AGE_MAX = 60;
export const AGE_DEFAUT = 12;

const LIEUX = new Map<string, Lieu>(Object.entries({
  "intérieur": "interieur",
  interieur: "interieur",
  "extérieur": "exterieur",
  exterieur: "exterieur",
  "les deux": "les_deux",
  les_deux: "les_deux",
} as const));

const SAISONS = new Map<string, SaisonId>(Object.entries({
  printemps: "printemps",
  spring: "printemps",
  primavera: "printemps",
  fruhling: "printemps",
  ete: "ete",
  summer: "ete",
  verano: "ete",
  sommer: "ete",
  automne: "automne",
  autumn: "automne",
  fall: "automne",
  otono: "automne",
  herbst: "automne",
  hiver: "hiver",
  winter: "hiver",
  invierno: "hiver",
} as const));

function plier(text: string): string {
  return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase().trim();
}

/** Removes **bold**, __bold__ and `code` marks, keeping their text; then trims. */
export function nettoyerTexte(text: string): string {
  return text
    .replace(/\*\*(.+?)\*\*/gs, "$1")
    .replace(/__(.+?)__/gs, "$1")
    .replace(/`([^`]+?)`/g, "$1")
    .trim();
}

function texteOuNull(text: string | null | undefined): string | null {
  if (text == null) return null;
  const propre = nettoyerTexte(text);
  return propre === "" ? null : propre;
}

function sansRepetition<T>(values: (T | undefined)[]): T[] {
  const out: T[] = [];
  for (const v of values) if (v !== undefined && !out.includes(v)) out.push(v);
  return out;
}

export function normalizeMaterielSuggestion(
  suggestion: Partial<MaterialSuggestion>,
  themes: readonly { id: string; label: string }[],
): SuggestionMateriel {
  const parLabel = new Map<string, string>();
  for (const theme of themes) parLabel.set(theme.label.toLowerCase(), theme.id);

  const age = suggestion.age_min_mois || AGE_DEFAUT;
  return {
    nom: texteOuNull(suggestion.nom),
    themes: sansRepetition((suggestion.themes ?? []).map((t) => parLabel.get(t.trim().toLowerCase()))),
    saisons: sansRepetition((suggestion.saisons ?? []).map((s) => SAISONS.get(plier(s)))),
    age_min_mois: Math.min(AGE_MAX, Math.max(AGE_MIN, age)),
    lieu: LIEUX.get((suggestion.lieu ?? "").trim().toLowerCase()) ?? null,
    notes: texteOuNull(suggestion.notes),
    justification: nettoyerTexte(suggestion.justification ?? ""),
  };
}
