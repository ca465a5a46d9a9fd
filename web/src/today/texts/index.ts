import { i18n } from "../../i18n";
import { de } from "./de";
import { en } from "./en";
import { es } from "./es";
import { fr } from "./fr";

// The today screen's texts join the interface tables when this module is first imported; a key
// the tables already hold keeps its text.

export const AUJOURDHUI_TEXTS = { fr, en, es, de } as const;

for (const [langue, table] of Object.entries(AUJOURDHUI_TEXTS)) {
  i18n.addResourceBundle(langue, "translation", table, true, false);
}
