import { vi } from "vitest";

/**
 * Counts the messages carrying `fragment` as they leave the page for the host (the test host
 * itself takes them up a moment later).
 */
export function compterEnvois(fragment: string) {
  const envoi = vi.spyOn(window.webkit!.messageHandlers!.grelune!, "postMessage");
  return {
    compte: () => envoi.mock.calls.filter(([m]) => String(m).includes(fragment)).length,
    arreter: () => envoi.mockRestore(),
  };
}

/** The same count, taken when an element matching `selecteur` is first put in the page. */
export function envoisAuDessin(selecteur: string, fragment: string) {
  const envois = compterEnvois(fragment);
  let compte: number | null = null;
  const observer = new MutationObserver(() => {
    if (compte === null && document.querySelector(selecteur)) compte = envois.compte();
  });
  observer.observe(document.body, { childList: true, subtree: true });
  return {
    /** The count, or null while the element has not come. */
    compte: () => compte,
    /** Stops listening and counting. */
    arreter() {
      observer.disconnect();
      envois.arreter();
    },
  };
}
