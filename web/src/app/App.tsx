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
  reload?: () => void;
}

export function App({ boot, reload = () => window.location.reload() }: AppProps) {
  const ready = useAppStore((s) => s.ready);
  const wizardCompleted = useAppStore((s) => s.wizardCompleted);
  const [error, setError] = useState<string | null>(null);
  const [startStep, setStartStep] = useState(1);
  const started = useRef(false);

  useEffect(() => {
    // Once per load of the page; only the retry (a reload) runs it again.
    if (started.current) return;
    started.current = true;
    (boot ?? runBoot()).then(
      (context) => {
        const store = useAppStore.getState();
        setStartStep(context.wizard.currentStep);
        store.setWizardCompleted(context.wizard.completed);
        store.setReady(true);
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
