import { registerStartupTask } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";
import { getNouveautesDepuis } from "../data/nouveautes";

// The catalogue's place in the shell: the activity sheets page, whose code loads when first
// shown, and the start of the novelty window, read from the start so that the menu draws its
// "new" badge at once.
registerStartupTask("nouveautes", getNouveautesDepuis);

registerScreen(
  "fiches",
  lazyScreen(() => import("./FichesPage").then((m) => m.FichesPage)),
);
