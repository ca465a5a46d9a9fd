// Section 12: themes — the pedagogical themes by id, then the labels of their chips.
// The wizard says "eveil_nature" where the catalogue says "nature": both read the same.
import type { themes as fr } from "../fr/s12-themes";

export const themes: Record<keyof typeof fr, string> = {
  "themes.motricite_globale": "motricidad gruesa",
  "themes.motricite_fine": "motricidad fina",
  "themes.langage": "lenguaje",
  "themes.sensoriel": "sensorial",
  "themes.jeu_symbolique": "juego simbólico",
  "themes.creatif": "creativo",
  "themes.musical": "musical",
  "themes.logique": "lógica",
  "themes.nature": "descubrimiento de la naturaleza",
  "themes.eveil_nature": "descubrimiento de la naturaleza",

  "themes.short.motricite_globale": "motricidad gruesa",
  "themes.short.motricite_fine": "motricidad fina",
  "themes.short.langage": "lenguaje",
  "themes.short.sensoriel": "sensorial",
  "themes.short.jeu_symbolique": "juego simbólico",
  "themes.short.creatif": "creativo",
  "themes.short.musical": "musical",
  "themes.short.logique": "lógica",
  "themes.short.nature": "naturaleza",
};
