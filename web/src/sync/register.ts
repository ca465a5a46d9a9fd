import { registerBootStep } from "../app/boot";

// Synchronisation at start-up: one cycle when a cloud account is connected, started without
// holding the boot (the runner's module loads then, and it never fails).

registerBootStep(
  "sync",
  async () => {
    const { runSyncIfConnected } = await import("./syncRunner");
    await runSyncIfConnected();
  },
  { await: false },
);
