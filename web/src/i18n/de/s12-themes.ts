// Section 12: themes — the pedagogical themes by id, then the labels of their chips.
// The wizard says "eveil_nature" where the catalogue says "nature": both read the same.
import type { themes as fr } from "../fr/s12-themes";

export const themes: Record<keyof typeof fr, string> = {
  "themes.motricite_globale": "Grobmotorik",
  "themes.motricite_fine": "Feinmotorik",
  "themes.langage": "Sprache",
  "themes.sensoriel": "Sinneswahrnehmung",
  "themes.jeu_symbolique": "Rollenspiel",
  "themes.creatif": "Kreatives Gestalten",
  "themes.musical": "Musik",
  "themes.logique": "Logik",
  "themes.nature": "Naturerfahrung",
  "themes.eveil_nature": "Naturerfahrung",

  "themes.short.motricite_globale": "Grobmotorik",
  "themes.short.motricite_fine": "Feinmotorik",
  "themes.short.langage": "Sprache",
  "themes.short.sensoriel": "Sinne",
  "themes.short.jeu_symbolique": "Rollenspiel",
  "themes.short.creatif": "Kreativ",
  "themes.short.musical": "Musik",
  "themes.short.logique": "Logik",
  "themes.short.nature": "Natur",
};
