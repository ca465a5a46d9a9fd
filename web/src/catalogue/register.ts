import { afterFirstScreen, registerStartupTask } from "../app/boot";
import { quandInactif } from "../app/inactif";
import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";
import { getNouveautesDepuis } from "../data/nouveautes";

// The catalogue's place in the shell: the activity sheets page, and the start of the novelty
// window, read from the start so that the menu draws its "new" badge at once. The page's code
// comes with its first reading, made ahead once the first screen is drawn: its first showing,
// even one asked for before either was made, draws the cards with its first frame. A failed
// reading leaves the page to read, and to say so, itself.
const fiches = lazyScreen(() =>
  Promise.all([
    import("./FichesPage"),
    import("./lectureFiches").then(({ lireFiches }) => lireFiches()).catch(() => null),
  ]).then(([{ FichesPage }]) => FichesPage),
);

registerStartupTask("nouveautes", getNouveautesDepuis);
registerStartupTask("fiches-prelues", async () => {
  await afterFirstScreen();
  await new Promise<void>((fait) => quandInactif(fait));
  await fiches.load();
});

registerScreen("fiches", fiches);
