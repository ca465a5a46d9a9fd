// Section 12: themes — the pedagogical themes by id, then the labels of their chips.
// The wizard says "eveil_nature" where the catalogue says "nature": both read the same.

export const themes = {
  "themes.motricite_globale": "motricité globale",
  "themes.motricite_fine": "motricité fine",
  "themes.langage": "langage",
  "themes.sensoriel": "sensoriel",
  "themes.jeu_symbolique": "jeu symbolique",
  "themes.creatif": "créatif",
  "themes.musical": "musical",
  "themes.logique": "logique",
  "themes.nature": "éveil à la nature",
  "themes.eveil_nature": "éveil à la nature",

  "themes.short.motricite_globale": "motricité globale",
  "themes.short.motricite_fine": "motricité fine",
  "themes.short.langage": "langage",
  "themes.short.sensoriel": "sensoriel",
  "themes.short.jeu_symbolique": "jeu symbolique",
  "themes.short.creatif": "créatif",
  "themes.short.musical": "musical",
  "themes.short.logique": "logique",
  "themes.short.nature": "nature",
};
