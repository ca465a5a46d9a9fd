import { afterFirstScreen, registerBootStep } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// Synchronisation at start-up: one cycle when a cloud account is connected, started without
// holding the boot, once the first screen is drawn (the runner's module loads then, and it never fails).

registerBootStep(
  "sync",
  async () => {
    await afterFirstScreen();
    const { runSyncIfConnected } = await import("./syncRunner");
    await runSyncIfConnected();
  },
  { await: false },
);

// The "synchronisation" settings section; its code loads when first shown.
registerReglagesSection("synchronisation", lazyScreen(() => import("./SynchronisationSection").then((m) => m.SynchronisationSection)));
