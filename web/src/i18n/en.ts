// English: the fourteen sections in the order of the French table, each one holding the same
// keys, in the same order, with the same placeholders.
import type { StringTable } from "./fr";
import { appCommon } from "./en/s01-app-common";
import { aujourdhui } from "./en/s02-aujourdhui";
import { reglages } from "./en/s03-reglages";
import { materielFiches } from "./en/s04-materiel-fiches";
import { materielCategories } from "./en/s05-materiel-categories";
import { enfants } from "./en/s06-enfants";
import { planning } from "./en/s07-planning";
import { aide } from "./en/s08-aide";
import { pwa } from "./en/s09-pwa";
import { nav } from "./en/s10-nav";
import { wizard } from "./en/s11-wizard";
import { themes } from "./en/s12-themes";
import { pdf } from "./en/s13-pdf";
import { calendrier } from "./en/s14-calendrier";

export const en: StringTable = {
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
