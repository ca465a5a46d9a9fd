// Work the user does not wait for, run once the page has nothing else to do. It never begins
// before the next frame is painted, so that a screen asking for it as it opens is drawn first;
// then it waits for an idle callback when the web view offers them, otherwise a short delay.

type Rappel = () => void;

/** Runs `travail` once the page's next frame has been painted. */
export function apresLaProchaineImage(travail: Rappel): void {
  // A task queued from the frame's callback runs after that frame is painted.
  if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => setTimeout(travail, 0));
  else setTimeout(travail, 0);
}

/** Runs `travail` after the next frame, when the page is idle, at the latest `delaiMaxMs` after that frame. */
export function quandInactif(travail: Rappel, delaiMaxMs = 1000): void {
  const fenetre = globalThis as { requestIdleCallback?: (rappel: Rappel, options: { timeout: number }) => number };
  apresLaProchaineImage(() => {
    if (typeof fenetre.requestIdleCallback === "function") fenetre.requestIdleCallback(travail, { timeout: delaiMaxMs });
    else setTimeout(travail, Math.min(delaiMaxMs, 200));
  });
}
