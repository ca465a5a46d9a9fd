// The French texts of the screens, joined to the start's (section 1) before the first screen is
// drawn: fetched while the boot waits on the host, they keep the entry script small.
import { aujourdhui } from "./fr/s02-aujourdhui";
import { reglages } from "./fr/s03-reglages";
import { materielFiches } from "./fr/s04-materiel-fiches";
import { materielCategories } from "./fr/s05-materiel-categories";
import { enfants } from "./fr/s06-enfants";
import { planning } from "./fr/s07-planning";
import { aide } from "./fr/s08-aide";
import { nav } from "./fr/s10-nav";
import { wizard } from "./fr/s11-wizard";
import { themes } from "./fr/s12-themes";
import { pdf } from "./fr/s13-pdf";
import { calendrier } from "./fr/s14-calendrier";

export const ecrans = {
  ...aujourdhui,
  ...reglages,
  ...materielFiches,
  ...materielCategories,
  ...enfants,
  ...planning,
  ...aide,
  ...nav,
  ...wizard,
  ...themes,
  ...pdf,
  ...calendrier,
};
