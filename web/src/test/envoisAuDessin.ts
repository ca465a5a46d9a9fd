import { vi } from "vitest";

/**
 * Counts the messages carrying `fragment` that had left for the host when an element matching
 * `selecteur` was first put in the page (the test host itself takes them up a moment later).
 */
export function envoisAuDessin(selecteur: string, fragment: string) {
  const envoi = vi.spyOn(window.webkit!.messageHandlers!.grelune!, "postMessage");
  let compte: number | null = null;
  const observer = new MutationObserver(() => {
    if (compte === null && document.querySelector(selecteur)) compte = envoi.mock.calls.filter(([m]) => String(m).includes(fragment)).length;
  });
  observer.observe(document.body, { childList: true, subtree: true });
  return {
    /** The count, or null while the element has not come. */
    compte: () => compte,
    /** Stops listening and counting. */
    arreter() {
      observer.disconnect();
      envoi.mockRestore();
    },
  };
}
