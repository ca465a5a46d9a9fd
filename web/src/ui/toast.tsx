import { lazy, Suspense } from "react";

// The program's notifications: one host at the top right, 4,000 ms unless the caller says more.
// The notification library is fetched with the host, after the first screen; a notification
// asked for before a host is on screen waits for it.

export const TOAST_DURATION_MS = 4000;

export interface ToastOptions {
  description?: string;
  duration?: number;
}

type Kind = "success" | "error" | "info" | "warning";

let hosts = 0;
const enAttente: (() => void)[] = [];

/** Called by the host once its notification list listens, and when it goes away. */
export function hoteMonte(): () => void {
  hosts++;
  for (const envoyer of enAttente.splice(0)) envoyer();
  return () => {
    hosts--;
  };
}

function show(kind: Kind, title: string, options: ToastOptions = {}): void {
  const envoyer = () =>
    void import("sonner").then(({ toast }) => toast[kind](title, { duration: TOAST_DURATION_MS, ...options }));
  if (hosts > 0) envoyer();
  else enAttente.push(envoyer);
}

export const toast = {
  success: (title: string, options?: ToastOptions) => show("success", title, options),
  error: (title: string, options?: ToastOptions) => show("error", title, options),
  info: (title: string, options?: ToastOptions) => show("info", title, options),
  warning: (title: string, options?: ToastOptions) => show("warning", title, options),
};

const Hote = lazy(() => import("./toastHost").then((m) => ({ default: m.ToastHost })));

export function AppToaster() {
  return (
    <Suspense fallback={null}>
      <Hote />
    </Suspense>
  );
}
