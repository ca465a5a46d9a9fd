import { i18n } from "../../i18n";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";

// The section's texts join the interface tables when this module is first imported; a key
// the tables already hold keeps its text.

export const PROFIL_TEXTS = { fr, en, es, de } as const;

for (const [langue, table] of Object.entries(PROFIL_TEXTS)) {
  i18n.addResourceBundle(langue, "translation", table, true, false);
}
