// Work the user does not wait for, run once the page has nothing else to do: when the web view
// offers idle callbacks, in one; otherwise after a short delay.

type Rappel = () => void;

/** Runs `travail` when the page is idle, at the latest after `delaiMaxMs`. */
export function quandInactif(travail: Rappel, delaiMaxMs = 1000): void {
  const fenetre = globalThis as { requestIdleCallback?: (rappel: Rappel, options: { timeout: number }) => number };
  if (typeof fenetre.requestIdleCallback === "function") fenetre.requestIdleCallback(travail, { timeout: delaiMaxMs });
  else setTimeout(travail, Math.min(delaiMaxMs, 200));
}
