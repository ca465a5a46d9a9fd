import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// The calendar's place in the settings: "mon année", whose code loads when first shown.

registerReglagesSection(
  "mon-annee",
  lazyScreen(() => import("./MonAnneeSection").then((m) => m.MonAnneeSection)),
);
