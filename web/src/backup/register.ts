import { afterFirstScreen, registerStartupTask } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// The daily copy starts once the first screen is drawn and is never waited for.
// Its module (with the archive writer) is fetched then, outside the main script.
registerStartupTask("backup-auto", () =>
  afterFirstScreen()
    .then(() => import("./autoBackup"))
    .then((m) => m.runAutoBackup()),
);

// The sections load their code when first shown.
registerReglagesSection("sauvegarde", lazyScreen(() => import("./SauvegardeSection").then((m) => m.SauvegardeSection)));
registerReglagesSection(
  "reinitialiser",
  lazyScreen(() => import("./ReinitialisationSection").then((m) => m.ReinitialisationSection)),
);
