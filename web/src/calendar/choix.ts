// Lenient reading of the two choice objects kept in settings.
import { estIdCalendrier } from "./actifs";
import type { ChoixFete, ChoixFetes, FetesDemandees } from "./types";

export const CLE_CHOIX_FETES = "saison.fetes";
export const CLE_FETES_DEMANDEES = "saison.fetes_demandees";

export function estChoixFete(valeur: unknown): valeur is ChoixFete {
  return valeur === "oui" || valeur === "non";
}

export function estAnneeDemandee(valeur: unknown): valeur is number {
  return Number.isInteger(valeur) && (valeur as number) > 1900 && (valeur as number) < 3000;
}

/**
 * The entries of a stored JSON object whose value passes the test, in stored order. Anything
 * unreadable reads as empty: the value may have come from the other device. Ids this version
 * does not know are kept (a newer device may have written them, and a save must hand them
 * back); the result has no prototype, so keys such as "__proto__" are plain entries.
 */
export function lireChoixJson<T>(
  texte: string | null | undefined,
  test: (valeur: unknown) => valeur is T,
): Record<string, T> {
  const resultat = Object.create(null) as Record<string, T>;
  if (texte === null || texte === undefined) return resultat;
  let brut: unknown;
  try {
    brut = JSON.parse(texte);
  } catch {
    return resultat;
  }
  if (typeof brut !== "object" || brut === null || Array.isArray(brut)) return resultat;
  for (const [id, valeur] of Object.entries(brut)) {
    if (id !== "" && test(valeur)) resultat[id] = valeur;
  }
  return resultat;
}

/** The entries whose id this version does not know, in their order. */
export function choixInconnus<T>(choix: Readonly<Record<string, T>>): Record<string, T> {
  const resultat = Object.create(null) as Record<string, T>;
  for (const [id, valeur] of Object.entries(choix)) if (!estIdCalendrier(id)) resultat[id] = valeur;
  return resultat;
}

export function lireChoixFetes(texte: string | null | undefined): ChoixFetes {
  return lireChoixJson(texte, estChoixFete);
}

export function lireFetesDemandees(texte: string | null | undefined): FetesDemandees {
  return lireChoixJson(texte, estAnneeDemandee);
}
