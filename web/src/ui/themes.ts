// The visuals of the pedagogical themes, found by id or by French label.

export interface ThemeVisuel {
  label: string;
  /** Text key of the short label; absent for the neutral visual. */
  key?: string;
  fond: string;
  texte: string;
  point: string;
}

const theme = (token: string, opacity?: number) =>
  opacity === undefined ? `hsl(var(--${token}))` : `hsl(var(--${token}) / ${opacity})`;

export const THEME_VISUELS: readonly ThemeVisuel[] = [
  { label: "motricité globale", key: "themes.short.motricite_globale", fond: theme("success", 0.15), texte: theme("success"), point: theme("success") },
  { label: "motricité fine", key: "themes.short.motricite_fine", fond: theme("warning", 0.2), texte: theme("foreground"), point: theme("warning") },
  { label: "langage", key: "themes.short.langage", fond: theme("primary", 0.15), texte: theme("primary"), point: theme("primary") },
  { label: "sensoriel", key: "themes.short.sensoriel", fond: "#F3E8FF", texte: "#7E22CE", point: "#A855F7" },
  { label: "jeu symbolique", key: "themes.short.jeu_symbolique", fond: "#FCE7F3", texte: "#BE185D", point: "#EC4899" },
  { label: "créatif", key: "themes.short.creatif", fond: theme("accent", 0.15), texte: theme("accent"), point: theme("accent") },
  { label: "musical", key: "themes.short.musical", fond: "#E0E7FF", texte: "#4338CA", point: "#6366F1" },
  { label: "logique", key: "themes.short.logique", fond: "#CFFAFE", texte: "#0E7490", point: "#06B6D4" },
  { label: "nature", key: "themes.short.nature", fond: "#D1FAE5", texte: "#047857", point: "#059669" },
];

export const THEME_LABELS: readonly string[] = THEME_VISUELS.map((v) => v.label);

/** Accents dropped, "_" read as a blank, lower case, trimmed. */
export function plierTexte(text: string): string {
  return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/_/g, " ").toLowerCase().trim();
}

const PAR_LABEL = new Map(THEME_VISUELS.map((v) => [plierTexte(v.label), v]));

export function getThemeVisuel(labelOrId: string): ThemeVisuel {
  return (
    PAR_LABEL.get(plierTexte(labelOrId)) ?? {
      label: labelOrId,
      fond: theme("secondary"),
      texte: theme("muted-foreground"),
      point: theme("muted-foreground"),
    }
  );
}
