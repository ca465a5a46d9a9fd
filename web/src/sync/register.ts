import { registerBootStep } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// Synchronisation at start-up: one cycle when a cloud account is connected, started without
// holding the boot (the runner's module loads then, and it never fails). Not deferred: a page
// opened again must not meet a cycle of its own start in the middle of what she asks.

registerBootStep(
  "sync",
  async () => {
    const { runSyncIfConnected } = await import("./syncRunner");
    await runSyncIfConnected();
  },
  { await: false },
);

// The "synchronisation" settings section; its code loads when first shown.
registerReglagesSection("synchronisation", lazyScreen(() => import("./SynchronisationSection").then((m) => m.SynchronisationSection)));
