import { CircleAlert, CircleCheck, Info, TriangleAlert } from "lucide-react";
import { toast as sonner, Toaster } from "sonner";

// The program's notifications: one host at the top right, 4,000 ms unless the caller says more.

export const TOAST_DURATION_MS = 4000;

export interface ToastOptions {
  description?: string;
  duration?: number;
}

type Kind = "success" | "error" | "info" | "warning";

function show(kind: Kind, title: string, options: ToastOptions = {}) {
  return sonner[kind](title, { duration: TOAST_DURATION_MS, ...options });
}

export const toast = {
  success: (title: string, options?: ToastOptions) => show("success", title, options),
  error: (title: string, options?: ToastOptions) => show("error", title, options),
  info: (title: string, options?: ToastOptions) => show("info", title, options),
  warning: (title: string, options?: ToastOptions) => show("warning", title, options),
};

const BASE =
  "flex w-[356px] items-start gap-3 rounded-block border-2 bg-card p-4 text-card-foreground shadow-lift font-sans";

// Below the row of each screen's title, so a notification never hides the day's header (the
// weather and children chips sit at its right end).
const DECALAGE_HAUT = "7.5rem";

export function AppToaster() {
  return (
    <Toaster
      position="top-right"
      offset={{ top: DECALAGE_HAUT, right: "2rem" }}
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
          title: "text-sm font-semibold",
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
