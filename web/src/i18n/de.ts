// German: the same fourteen sections as the French table, in the same order, with the same keys
// and placeholders.
import type { StringTable } from "./fr";
import { appCommon } from "./de/s01-app-common";
import { aujourdhui } from "./de/s02-aujourdhui";
import { reglages } from "./de/s03-reglages";
import { materielFiches } from "./de/s04-materiel-fiches";
import { materielCategories } from "./de/s05-materiel-categories";
import { enfants } from "./de/s06-enfants";
import { planning } from "./de/s07-planning";
import { aide } from "./de/s08-aide";
import { pwa } from "./de/s09-pwa";
import { nav } from "./de/s10-nav";
import { wizard } from "./de/s11-wizard";
import { themes } from "./de/s12-themes";
import { pdf } from "./de/s13-pdf";
import { calendrier } from "./de/s14-calendrier";

export const de: StringTable = {
  ...appCommon,
  ...aujourdhui,
  ...reglages,
  ...materielFiches,
  ...materielCategories,
  ...enfants,
  ...planning,
  ...aide,
  ...pwa,
  ...nav,
  ...wizard,
  ...themes,
  ...pdf,
  ...calendrier,
};
