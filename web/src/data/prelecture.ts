import { writeCount } from "./db";

// A screen's reads made ahead (on idle, or at its last opening), so that its next opening can
// draw at once. What was read is handed over only while the page has written nothing since the
// read began, and only under the same key (the language of translated records): never data a
// write may have changed. The screen reads again on opening all the same.

export interface Prelecture<T> {
  /** Reads now; the answer is kept for `fraiche`. */
  lire(): Promise<T>;
  /** The last answer when no write has begun or ended since its read began, under the same key; else null. */
  fraiche(): T | null;
}

export function prelecture<T>(lecture: () => Promise<T>, cle: () => string = () => ""): Prelecture<T> {
  let gardee: { ecritures: number; cle: string; valeur: T } | null = null;
  return {
    async lire() {
      gardee = null;
      const avant = { ecritures: writeCount(), cle: cle() };
      const valeur = await lecture();
      // A write begun during the read may or may not be in it: such an answer is not kept.
      gardee = writeCount() === avant.ecritures ? { ...avant, valeur } : null;
      return valeur;
    },
    fraiche() {
      if (gardee && (gardee.ecritures !== writeCount() || gardee.cle !== cle())) gardee = null;
      return gardee?.valeur ?? null;
    },
  };
}
