import { createElement, lazy, Suspense, useState, type ComponentType } from "react";
import { Spinner } from "../ui/Spinner";

export type LazyScreen = ComponentType & { load: () => Promise<ComponentType> };

/**
 * A screen whose code loads the first time it is shown, with a calm spinner meanwhile. Once
 * its code is in (shown before, or loaded ahead with `load`), it draws at once: a lazy
 * component always suspends on its first showing, and the spinner it leaves is then held on
 * screen for a good while after the code has arrived.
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
  const Screen = lazy(async () => ({ default: await loadOnce() }));
  return Object.assign(LazyScreen, { load: loadOnce });
  function LazyScreen() {
    // Chosen once per showing, so the tree keeps its shape (and the screen its state).
    const [Loaded] = useState(() => loaded);
    if (Loaded) return createElement(Loaded);
    return (
      <Suspense
        fallback={
          <div className="flex justify-center p-10">
            <Spinner />
          </div>
        }
      >
        {createElement(Screen)}
      </Suspense>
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
