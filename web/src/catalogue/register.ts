import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";

// The catalogue's place in the shell: the activity sheets page, whose code loads when first shown.

registerScreen(
  "fiches",
  lazyScreen(() => import("./FichesPage").then((m) => m.FichesPage)),
);
