import activites from "./data/catalogue-activites.json";
import nouveautes from "./data/catalogue-nouveautes.json";
import saison from "./data/catalogue-saison.json";
import type { Activite } from "./types";

// The three built-in lists, in French, as stored. Imported only where they are needed (the
// seeder loads this module on demand), so the main script stays small.

export const CATALOGUE_ACTIVITES = activites as unknown as readonly Activite[];
export const CATALOGUE_SAISON = saison as unknown as readonly Activite[];
export const CATALOGUE_NOUVEAUTES = nouveautes as unknown as readonly Activite[];
