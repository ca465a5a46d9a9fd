// Spanish (castellano de España): the same fourteen sections, keys, order and placeholders as
// the French table, assembled the same way. Each section module is typed by its French
// counterpart, so a key missing or added there fails the build.
import type { StringTable } from "./fr";
import { appCommon } from "./es/s01-app-common";
import { aujourdhui } from "./es/s02-aujourdhui";
import { reglages } from "./es/s03-reglages";
import { materielFiches } from "./es/s04-materiel-fiches";
import { materielCategories } from "./es/s05-materiel-categories";
import { enfants } from "./es/s06-enfants";
import { planning } from "./es/s07-planning";
import { aide } from "./es/s08-aide";
import { pwa } from "./es/s09-pwa";
import { nav } from "./es/s10-nav";
import { wizard } from "./es/s11-wizard";
import { themes } from "./es/s12-themes";
import { pdf } from "./es/s13-pdf";
import { calendrier } from "./es/s14-calendrier";

export const es: StringTable = {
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
