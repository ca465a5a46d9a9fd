import { registerBootStep } from "../app/boot";
import { registerReglagesSection } from "../app/registry";
import { DossierExportSection } from "./DossierExportSection";
import { EmailSection } from "./EmailSection";

// The report's typefaces are registered at start, in the background: the layout engine comes
// with them, in its own part of the page.
registerBootStep("polices-rapport", () => import("./polices").then((m) => m.loadReportFonts()), { await: false });

// The settings sections of the e-mail account and of the export folder.
registerReglagesSection("email", EmailSection);
registerReglagesSection("dossier-export", DossierExportSection);
