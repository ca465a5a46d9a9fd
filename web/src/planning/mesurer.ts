/** Runs one step and records its duration as a User Timing measure; a measurement is only a help. */
export async function mesurer<T>(nom: string, etape: () => T | Promise<T>): Promise<T> {
  const debut = performance.now();
  const resultat = await etape();
  try {
    performance.measure(nom, { start: debut, end: performance.now() });
  } catch {
    // no User Timing: nothing recorded
  }
  return resultat;
}
