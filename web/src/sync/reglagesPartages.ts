// The settings keys that travel to the other device; every other key stays here.

export const REGLAGES_PARTAGES: readonly string[] = ["saison.fetes"];

export function estReglagePartage(key: string): boolean {
  return REGLAGES_PARTAGES.includes(key);
}
