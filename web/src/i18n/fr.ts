// French: the reference table. It is assembled from its fourteen sections in their fixed
// order; every language holds the same keys, in the same order, with the same placeholders.
import { appCommon } from "./fr/s01-app-common";
import { aujourdhui } from "./fr/s02-aujourdhui";
import { reglages } from "./fr/s03-reglages";
import { materielFiches } from "./fr/s04-materiel-fiches";
import { materielCategories } from "./fr/s05-materiel-categories";
import { enfants } from "./fr/s06-enfants";
import { planning } from "./fr/s07-planning";
import { aide } from "./fr/s08-aide";
import { pwa } from "./fr/s09-pwa";
import { nav } from "./fr/s10-nav";
import { wizard } from "./fr/s11-wizard";
import { themes } from "./fr/s12-themes";
import { pdf } from "./fr/s13-pdf";
import { calendrier } from "./fr/s14-calendrier";

/** The sections in table order, with the namespaces (key prefixes) each one holds. */
export const FR_SECTIONS = [
  { espaces: ["app.", "common."], textes: appCommon },
  { espaces: ["rating.", "preferences.", "aujourdhui."], textes: aujourdhui },
  { espaces: ["reglages."], textes: reglages },
  { espaces: ["materiel.", "fiches."], textes: materielFiches },
  { espaces: ["materiel.categories."], textes: materielCategories },
  { espaces: ["enfants."], textes: enfants },
  { espaces: ["planning."], textes: planning },
  { espaces: ["aide."], textes: aide },
  { espaces: ["pwa."], textes: pwa },
  { espaces: ["nav."], textes: nav },
  { espaces: ["wizard."], textes: wizard },
  { espaces: ["themes."], textes: themes },
  { espaces: ["pdf."], textes: pdf },
  { espaces: ["calendrier."], textes: calendrier },
] as const;

export const fr = {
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

export type TranslationKey = keyof typeof fr;
export type StringTable = Record<TranslationKey, string>;
