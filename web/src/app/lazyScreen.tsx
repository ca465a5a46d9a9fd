import { createElement, lazy, Suspense, type ComponentType } from "react";
import { Spinner } from "../ui/Spinner";

/** A screen whose code loads the first time it is shown, with a calm spinner meanwhile. */
export function lazyScreen(load: () => Promise<ComponentType>): ComponentType & { load: typeof load } {
  const Screen = lazy(async () => ({ default: await load() }));
  return Object.assign(LazyScreen, { load });
  function LazyScreen() {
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
