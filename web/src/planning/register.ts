import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection, registerScreen } from "../app/registry";

// The planning subsystem's place in the shell: the planning page and the rules section of the
// settings, each loading its code when first shown.

registerScreen(
  "planning",
  lazyScreen(() => import("./PlanningPage").then((m) => m.PlanningPage)),
);
registerReglagesSection(
  "regles",
  lazyScreen(() => import("./ReglesSection").then((m) => m.ReglesSection)),
);
