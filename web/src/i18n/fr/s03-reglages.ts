// Section 3: reglages — every settings section, in the order of the settings navigation.
import { reglagesCadre } from "./s03-reglages-cadre";
import { reglagesDonnees } from "./s03-reglages-donnees";
import { reglagesEnvoi } from "./s03-reglages-envoi";
import { reglagesJournee } from "./s03-reglages-journee";
import { reglagesPlanning } from "./s03-reglages-planning";
import { reglagesSync } from "./s03-reglages-sync";

export const reglages = {
  ...reglagesCadre,
  ...reglagesJournee,
  ...reglagesPlanning,
  ...reglagesEnvoi,
  ...reglagesDonnees,
  ...reglagesSync,
  "reglages.placeholder.title": "pas encore disponible",
  "reglages.placeholder.body": "cette version du programme ne contient pas encore cet espace.",
};
