import { createElement, useEffect, useState, type ComponentType } from "react";
import { Spinner } from "../ui/Spinner";

export type LazyScreen = ComponentType & { load: () => Promise<ComponentType> };

/**
 * A screen whose code loads the first time it is shown, with a calm spinner meanwhile. Once
 * its code is in (shown before, or loaded ahead with `load`), it draws at once. The wait is
 * plain state rather than a suspended lazy component: React holds a suspended screen's spinner
 * on screen for 300 ms even when its code arrives in a few.
 */
export function lazyScreen(load: () => Promise<ComponentType>): LazyScreen {
  let loaded: ComponentType | null = null;
  let pending: Promise<ComponentType> | null = null;
  const loadOnce = () =>
    (pending ??= load().then(
      (component) => (loaded = component),
      (error: unknown) => {
        pending = null; // a failed fetch is tried again on the next showing
        throw error;
      },
    ));
  return Object.assign(LazyScreen, { load: loadOnce });
  function LazyScreen() {
    // Chosen once per showing, so the tree keeps its shape (and the screen its state).
    const [Loaded, setLoaded] = useState(() => loaded);
    const [failure, setFailure] = useState<{ error: unknown } | null>(null);
    // Asked for as the spinner is drawn, not once it is on the screen; the effect below hears the end.
    if (!Loaded && !failure) loadOnce().catch(() => undefined);
    useEffect(() => {
      if (Loaded) return;
      let current = true;
      loadOnce().then(
        (component) => current && setLoaded(() => component),
        (error: unknown) => current && setFailure({ error }),
      );
      return () => {
        current = false;
      };
    }, [Loaded]);
    // A failed load goes to the error boundary, as a failed lazy component would.
    if (failure) throw failure.error;
    if (Loaded) return createElement(Loaded);
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }
}

/** Loads the code of screens ahead, one per idle moment, so their first showing draws at once. */
export function preloadScreens(screens: readonly (ComponentType | undefined)[], whenIdle: (work: () => void) => void): void {
  const queue = screens.filter((s): s is LazyScreen => typeof (s as Partial<LazyScreen> | undefined)?.load === "function");
  const next = () => {
    const screen = queue.shift();
    if (!screen) return;
    whenIdle(() => {
      screen.load().then(next, next);
    });
  };
  next();
}
