import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// The settings sections of the e-mail account and of the export folder, each loading its code
// when first shown. The report's typefaces register when a report is first made, not at start.
registerReglagesSection("email", lazyScreen(() => import("./EmailSection").then((m) => m.EmailSection)));
registerReglagesSection(
  "dossier-export",
  lazyScreen(() => import("./DossierExportSection").then((m) => m.DossierExportSection)),
);
