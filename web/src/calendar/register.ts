import { registerStartupTask } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";
import { loadChoixFetes } from "./choixStore";

// The calendar's place in the settings: "mon année", whose code loads when first shown.

registerReglagesSection(
  "mon-annee",
  lazyScreen(() => import("./MonAnneeSection").then((m) => m.MonAnneeSection)),
);

// The festive-day choices that colour the layout and the today screen's banner are read from
// the start, so that the first screens draw with them.
registerStartupTask("choix-fetes", loadChoixFetes);
