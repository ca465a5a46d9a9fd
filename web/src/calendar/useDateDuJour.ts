import { useEffect, useState } from "react";
import { toDateKey } from "../data/dates";

/** Milliseconds from `maintenant` to the next local midnight. */
export function delaiJusquAMinuit(maintenant: Date): number {
  const minuit = new Date(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate() + 1);
  return minuit.getTime() - maintenant.getTime();
}

/**
 * Today's local day key, kept current while the component stays shown: the
 * application layout is never unmounted, so a window left open overnight must
 * still move to the new day. A timer aims at the next midnight; since timers
 * stall while the computer sleeps, focus and visibility check the day again.
 */
export function useDateDuJour(): string {
  const [cle, setCle] = useState(() => toDateKey(new Date()));

  useEffect(() => {
    let minuterie: ReturnType<typeof setTimeout> | undefined;
    const verifier = () => {
      // Same text, same state: React skips the render.
      setCle(toDateKey(new Date()));
      clearTimeout(minuterie);
      // A timer that fires early finds the same day and is armed again for the rest.
      minuterie = setTimeout(verifier, delaiJusquAMinuit(new Date()));
    };
    const auRetour = () => {
      if (document.visibilityState !== "hidden") verifier();
    };
    verifier();
    window.addEventListener("focus", auRetour);
    document.addEventListener("visibilitychange", auRetour);
    return () => {
      clearTimeout(minuterie);
      window.removeEventListener("focus", auRetour);
      document.removeEventListener("visibilitychange", auRetour);
    };
  }, []);

  return cle;
}
