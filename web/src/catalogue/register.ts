import { afterFirstScreen, registerStartupTask } from "../app/boot";
import { quandInactif } from "../app/inactif";
import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";
import { getNouveautesDepuis } from "../data/nouveautes";

// The catalogue's place in the shell: the activity sheets page, whose code loads when first
// shown, and the start of the novelty window, read from the start so that the menu draws its
// "new" badge at once. The page's reads are made ahead once the first screen is drawn, so that
// its first opening draws the cards at once.
registerStartupTask("nouveautes", getNouveautesDepuis);
registerStartupTask("fiches-prelues", async () => {
  await afterFirstScreen();
  await new Promise<void>((fait) => quandInactif(fait));
  const { lireFiches } = await import("./lectureFiches");
  await lireFiches();
});

registerScreen(
  "fiches",
  lazyScreen(() => import("./FichesPage").then((m) => m.FichesPage)),
);
