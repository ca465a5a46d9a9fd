import { registerBootStep } from "../boot";
import { registerOverlay, registerReglagesSection } from "../registry";
import { AProposSection } from "./AProposSection";
import { UpdateOverlay } from "./UpdateDialog";
import { useUpdateStore } from "./updateStore";

// The update check at start-up (its module loads then, without holding the boot), the dialog
// that tells of a new version, and the about section of the settings.

registerBootStep(
  "update-check",
  async () => {
    const { checkForUpdateAtStartup } = await import("./updateCheck");
    const update = await checkForUpdateAtStartup();
    if (update) useUpdateStore.getState().setUpdate(update);
  },
  { await: false },
);
registerOverlay(UpdateOverlay);
registerReglagesSection("a-propos", AProposSection);
