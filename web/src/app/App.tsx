import { Suspense, useEffect, useRef, useState } from "react";
import { createBrowserRouter, RouterProvider } from "react-router";
import { AppToaster } from "../ui/toast";
import { useAppStore } from "./appStore";
import { BootErrorScreen } from "./BootErrorScreen";
import { formatBootError, runBoot, type BootContext } from "./boot";
import { LoadingScreen } from "./LoadingScreen";
import { registeredOverlays, registeredWizard } from "./registry";
import { buildRoutes, preloadMenuScreens } from "./routes";

function RoutedApp() {
  const [router] = useState(() => createBrowserRouter(buildRoutes()));
  const overlays = registeredOverlays();
  useEffect(() => void preloadMenuScreens(), []);
  return (
    <>
      <RouterProvider router={router} />
      {overlays.map((Overlay, i) => (
        <Overlay key={i} />
      ))}
    </>
  );
}

interface AppProps {
  /** The boot, when the entry started it before the first render; otherwise the app starts it. */
  boot?: Promise<BootContext>;
  /** Its outcome, when it had already succeeded before the first render (see `bootReussi`). */
  booted?: BootContext;
  reload?: () => void;
}

/** What a boot that succeeded gives the whole page: the wizard's state, and the end of loading. */
export function bootReussi(context: BootContext): void {
  const store = useAppStore.getState();
  store.setWizardCompleted(context.wizard.completed);
  store.setReady(true);
}

export function App({ boot, booted, reload = () => window.location.reload() }: AppProps) {
  const ready = useAppStore((s) => s.ready);
  const wizardCompleted = useAppStore((s) => s.wizardCompleted);
  const [error, setError] = useState<string | null>(null);
  const [startStep, setStartStep] = useState(booted?.wizard.currentStep ?? 1);
  const started = useRef(false);

  useEffect(() => {
    // Once per load of the page; only the retry (a reload) runs it again.
    if (started.current) return;
    started.current = true;
    (boot ?? runBoot()).then(
      (context) => {
        setStartStep(context.wizard.currentStep);
        bootReussi(context);
      },
      (failure: unknown) => {
        console.error("[boot] failed:", failure);
        setError(formatBootError(failure));
      },
    );
  }, [boot]);

  if (error !== null) return <BootErrorScreen error={error} onRetry={reload} />;
  if (!ready) return <LoadingScreen />;
  const Wizard = registeredWizard();
  return (
    <>
      <Suspense fallback={<LoadingScreen />}>
        {!wizardCompleted && Wizard ? <Wizard startStep={startStep} /> : <RoutedApp />}
      </Suspense>
      <AppToaster />
    </>
  );
}
