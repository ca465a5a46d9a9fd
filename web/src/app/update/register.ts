import { createElement, lazy, Suspense } from "react";
import { afterFirstScreen, registerBootStep } from "../boot";
import { lazyScreen } from "../lazyScreen";
import { registerOverlay, registerReglagesSection } from "../registry";
import { useUpdateStore } from "./updateStore";

// The update check at start-up (its module loads then, without holding the boot), the dialog
// that tells of a new version, and the about section of the settings.

registerBootStep(
  "update-check",
  async () => {
    await afterFirstScreen();
    const { checkForUpdateAtStartup } = await import("./updateCheck");
    const update = await checkForUpdateAtStartup();
    if (update) useUpdateStore.getState().setUpdate(update);
  },
  { await: false },
);
// The dialog's code loads only when there is an update to tell of.
const UpdateOverlay = lazy(() => import("./UpdateDialog").then((m) => ({ default: m.UpdateOverlay })));
function UpdateOverlayQuandIlYALieu() {
  const update = useUpdateStore((s) => s.update);
  return update ? createElement(Suspense, { fallback: null }, createElement(UpdateOverlay)) : null;
}
registerOverlay(UpdateOverlayQuandIlYALieu);
registerReglagesSection("a-propos", lazyScreen(() => import("./AProposSection").then((m) => m.AProposSection)));
