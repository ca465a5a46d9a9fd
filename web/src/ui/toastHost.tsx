import { CircleAlert, CircleCheck, Info, TriangleAlert } from "lucide-react";
import { useEffect } from "react";
import { Toaster } from "sonner";
import { hoteMonte, TOAST_DURATION_MS } from "./toast";

const BASE =
  "flex w-[356px] items-start gap-3 rounded-block border-2 bg-card p-4 text-card-foreground shadow-lift font-sans";

// Below the row of each screen's title, so a notification never hides the day's header (the
// weather and children chips sit at its right end).
const DECALAGE_HAUT = "7.5rem";

/** The notification list; its own effects run first, so it listens before hoteMonte is told. */
export function ToastHost() {
  useEffect(() => hoteMonte(), []);
  return (
    <Toaster
      position="top-right"
      offset={{ top: DECALAGE_HAUT, right: "2rem" }}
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
            "absolute top-2 right-2 inline-flex size-6 items-center justify-center rounded-full text-muted-foreground hover:bg-muted",
          success: "border-success",
          error: "border-destructive",
          info: "border-primary",
          warning: "border-warning",
        },
      }}
    />
  );
}
