import { registerBootStep } from "../app/boot";

// The report's typefaces are registered at start, in the background: the layout engine comes
// with them, in its own part of the page.
registerBootStep("polices-rapport", () => import("./polices").then((m) => m.loadReportFonts()), { await: false });
