// Section 12: themes — the pedagogical themes by id, then the labels of their chips.
// The wizard says "eveil_nature" where the catalogue says "nature": both read the same.
import type { themes as fr } from "../fr/s12-themes";

export const themes: Record<keyof typeof fr, string> = {
  "themes.motricite_globale": "gross motor skills",
  "themes.motricite_fine": "fine motor skills",
  "themes.langage": "language",
  "themes.sensoriel": "sensory",
  "themes.jeu_symbolique": "pretend play",
  "themes.creatif": "creative",
  "themes.musical": "music",
  "themes.logique": "logic",
  "themes.nature": "exploring nature",
  "themes.eveil_nature": "exploring nature",

  "themes.short.motricite_globale": "gross motor",
  "themes.short.motricite_fine": "fine motor",
  "themes.short.langage": "language",
  "themes.short.sensoriel": "sensory",
  "themes.short.jeu_symbolique": "pretend play",
  "themes.short.creatif": "creative",
  "themes.short.musical": "music",
  "themes.short.logique": "logic",
  "themes.short.nature": "nature",
};
