// The materials ticked as prepared for a coming day, one local-storage item per day. Storage
// failures only make the ticks last while the screen is open.

export const PREP_MATERIEL_PREFIX = "grelune:prep-materiel:";

const cleDuJour = (jour: string) => PREP_MATERIEL_PREFIX + jour;

export function lireChecklist(jour: string): Set<number> {
  try {
    const valeur: unknown = JSON.parse(window.localStorage.getItem(cleDuJour(jour)) ?? "[]");
    if (!Array.isArray(valeur)) return new Set();
    return new Set(valeur.filter((id): id is number => typeof id === "number" && Number.isFinite(id)));
  } catch {
    return new Set();
  }
}

export function ecrireChecklist(jour: string, ids: ReadonlySet<number>): void {
  try {
    window.localStorage.setItem(cleDuJour(jour), JSON.stringify([...ids]));
  } catch {
    // kept in memory only
  }
}

/** Removes the checklists of every day before `jour` (YYYY-MM-DD keys sort as dates). */
export function purgerChecklistsAvant(jour: string): void {
  try {
    const storage = window.localStorage;
    const anciennes: string[] = [];
    for (let i = 0; i < storage.length; i++) {
      const cle = storage.key(i);
      if (cle?.startsWith(PREP_MATERIEL_PREFIX) && cle.slice(PREP_MATERIEL_PREFIX.length) < jour) anciennes.push(cle);
    }
    for (const cle of anciennes) storage.removeItem(cle);
  } catch {
    // nothing to clean without storage
  }
}
