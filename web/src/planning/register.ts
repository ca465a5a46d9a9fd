import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection, registerScreen } from "../app/registry";
import { ReglesSection } from "./ReglesSection";

// The planning subsystem's place in the shell: the planning page (its code loads when first
// shown) and the rules section of the settings.

registerScreen(
  "planning",
  lazyScreen(() => import("./PlanningPage").then((m) => m.PlanningPage)),
);
registerReglagesSection("regles", ReglesSection);
