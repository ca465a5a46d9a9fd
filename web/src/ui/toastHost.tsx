import { CircleAlert, CircleCheck, Info, TriangleAlert } from "lucide-react";
import { useEffect, useRef } from "react";
import { Toaster } from "sonner";
import { hoteMonte, TOAST_DURATION_MS } from "./toast";

// A notification never takes a click meant for what lies under it: only its × is pressed. With
// the pointer over it, it fades, so what it covers can be read and reached.
const BASE =
  "pointer-events-none flex w-[356px] items-start gap-3 rounded-block border-2 bg-card p-4 text-card-foreground shadow-lift font-sans " +
  "transition-opacity duration-150 data-[survole=true]:opacity-20!";

// Notifications stand just under the current screen's title row, so that they hide neither its
// title nor the chips and buttons at its right end; the row sits lower under a seasonal banner,
// so it is measured. Without a title row, below the wizard's header.
const HAUT = "--toasts-haut";
const HAUT_PAR_DEFAUT = "7.5rem";
const ECART = 16;

function placerSousEntete() {
  const bas = document.querySelector("main header")?.getBoundingClientRect().bottom;
  const haut = bas === undefined ? HAUT_PAR_DEFAUT : `${Math.max(Math.round(bas), 0) + ECART}px`;
  document.documentElement.style.setProperty(HAUT, haut);
}

/** Marks the notifications the pointer is over, their × aside. */
function suivrePointeur(event: PointerEvent) {
  const sousLeX = event.target instanceof Element && event.target.closest("[data-close-button]");
  for (const t of document.querySelectorAll<HTMLElement>("[data-sonner-toast]")) {
    const r = t.getBoundingClientRect();
    const dessus = !sousLeX && event.clientX >= r.left && event.clientX <= r.right && event.clientY >= r.top && event.clientY <= r.bottom;
    if (dessus) t.dataset.survole = "true";
    else delete t.dataset.survole;
  }
}

/** The notification list; its own effects run first, so it listens before hoteMonte is told. */
export function ToastHost() {
  const liste = useRef<HTMLDivElement>(null);
  useEffect(() => {
    // Measured as a notification enters, before it is painted, so it never shows over the row;
    // and while one is shown, as the page scrolls, so it follows the row up and back.
    const observer = new MutationObserver(() => placerSousEntete());
    if (liste.current) observer.observe(liste.current, { childList: true, subtree: true });
    const defilement = () => {
      if (liste.current?.querySelector("[data-sonner-toast]")) placerSousEntete();
    };
    window.addEventListener("scroll", defilement, { capture: true, passive: true });
    window.addEventListener("pointermove", suivrePointeur, { passive: true });
    return () => {
      observer.disconnect();
      window.removeEventListener("scroll", defilement, { capture: true });
      window.removeEventListener("pointermove", suivrePointeur);
    };
  }, []);
  useEffect(() => hoteMonte(), []);
  return (
    <div ref={liste} className="contents">
      <Toaster
        position="top-right"
        offset={{ top: `var(${HAUT}, ${HAUT_PAR_DEFAUT})`, right: "2rem" }}
        // Laid out one under the other: folded, the notifications behind the first one would
        // still show their text through it (ours draw their own look).
        expand
        gap={10}
        closeButton
        duration={TOAST_DURATION_MS}
        icons={{
          success: <CircleCheck className="size-5 text-success" aria-hidden="true" />,
          error: <CircleAlert className="size-5 text-destructive" aria-hidden="true" />,
          info: <Info className="size-5 text-primary" aria-hidden="true" />,
          warning: <TriangleAlert className="size-5 text-warning" aria-hidden="true" />,
        }}
        toastOptions={{
          unstyled: true,
          classNames: {
            toast: BASE,
            // Clear of the close button in the corner.
            title: "pr-5 text-sm font-semibold",
            description: "mt-1 text-sm whitespace-pre-line text-muted-foreground",
            closeButton:
              "pointer-events-auto absolute top-2 right-2 inline-flex size-6 items-center justify-center rounded-full text-muted-foreground hover:bg-muted",
            success: "border-success",
            error: "border-destructive",
            info: "border-primary",
            warning: "border-warning",
          },
        }}
      />
    </div>
  );
}
