// Section 3: reglages — every settings section, in the order of the settings navigation.
import type { reglages as fr } from "../fr/s03-reglages";
import { reglagesCadre } from "./s03-reglages-cadre";
import { reglagesDonnees } from "./s03-reglages-donnees";
import { reglagesEnvoi } from "./s03-reglages-envoi";
import { reglagesJournee } from "./s03-reglages-journee";
import { reglagesPlanning } from "./s03-reglages-planning";
import { reglagesSync } from "./s03-reglages-sync";

export const reglages: Record<keyof typeof fr, string> = {
  ...reglagesCadre,
  ...reglagesJournee,
  ...reglagesPlanning,
  ...reglagesEnvoi,
  ...reglagesDonnees,
  ...reglagesSync,
  "reglages.placeholder.title": "todavía no disponible",
  "reglages.placeholder.body": "esta versión del programa todavía no incluye este espacio.",
};
