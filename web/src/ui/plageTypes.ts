import {
  ArrowRightLeft,
  DoorOpen,
  LogOut,
  Moon,
  Music,
  Sparkles,
  ToyBrick,
  TreePine,
  Utensils,
  type LucideIcon,
} from "lucide-react";

// The visual vocabulary of slot types. Fills and edges given as theme colours follow them
// (the day's accent for meals and departures); the schedule timeline's colours are fixed.

export type TypePlage =
  | "accueil"
  | "activite_dirigee"
  | "activite_exterieure"
  | "rituel"
  | "repas"
  | "sieste"
  | "jeu_libre"
  | "transition"
  | "depart";

export const TYPES_PLAGE: readonly TypePlage[] = [
  "accueil",
  "activite_dirigee",
  "activite_exterieure",
  "rituel",
  "repas",
  "sieste",
  "jeu_libre",
  "transition",
  "depart",
];

export interface PlageTypeStyle {
  /** CSS colour of the slot's fill. */
  fond: string;
  /** CSS colour of the slot's edge. */
  bord: string;
  icone: LucideIcon;
}

const theme = (token: string, opacity?: number) =>
  opacity === undefined ? `hsl(var(--${token}))` : `hsl(var(--${token}) / ${opacity})`;

export const PLAGE_TYPE_ICONES: Record<TypePlage, LucideIcon> = {
  accueil: DoorOpen,
  activite_dirigee: Sparkles,
  activite_exterieure: TreePine,
  rituel: Music,
  repas: Utensils,
  sieste: Moon,
  jeu_libre: ToyBrick,
  transition: ArrowRightLeft,
  depart: LogOut,
};

export const PLAGE_TYPE_STYLES: Record<TypePlage, PlageTypeStyle> = {
  accueil: { fond: theme("success", 0.15), bord: theme("success"), icone: PLAGE_TYPE_ICONES.accueil },
  activite_dirigee: { fond: theme("warning", 0.2), bord: theme("warning"), icone: PLAGE_TYPE_ICONES.activite_dirigee },
  activite_exterieure: { fond: theme("exterieur"), bord: theme("success"), icone: PLAGE_TYPE_ICONES.activite_exterieure },
  rituel: { fond: theme("primary", 0.1), bord: theme("primary"), icone: PLAGE_TYPE_ICONES.rituel },
  repas: { fond: theme("accent", 0.15), bord: theme("accent"), icone: PLAGE_TYPE_ICONES.repas },
  sieste: { fond: theme("sieste"), bord: theme("sieste-bord"), icone: PLAGE_TYPE_ICONES.sieste },
  jeu_libre: { fond: theme("secondary"), bord: theme("muted-foreground"), icone: PLAGE_TYPE_ICONES.jeu_libre },
  transition: { fond: theme("secondary", 0.6), bord: theme("muted-foreground"), icone: PLAGE_TYPE_ICONES.transition },
  depart: { fond: theme("accent", 0.1), bord: theme("accent", 0.6), icone: PLAGE_TYPE_ICONES.depart },
};

export const PLAGE_TYPE_COULEURS: Record<TypePlage, { fond: string; lisere: string }> = {
  accueil: { fond: "#ECF2EC", lisere: "#7DAA80" },
  activite_dirigee: { fond: "#FCF5DB", lisere: "#F1CB4B" },
  activite_exterieure: { fond: "#D9EEDB", lisere: "#7DAA80" },
  rituel: { fond: "#EAEFF3", lisere: "#2E5A8A" },
  repas: { fond: "#FCEBE4", lisere: "#E97C49" },
  sieste: { fond: "#F3E8FF", lisere: "#C084FC" },
  jeu_libre: { fond: "#F0EBE6", lisere: "#6B7280" },
  transition: { fond: "#F6F3F0", lisere: "#6B7280" },
  depart: { fond: "#FDF2ED", lisere: "#F2B092" },
};

export interface FamillePlages {
  cle: string;
  representant: TypePlage;
  types: readonly TypePlage[];
}

/** The schedule legend's families, in order; each family's text is its `cle` under the legend keys. */
export const FAMILLES_PLAGES: readonly FamillePlages[] = [
  { cle: "accueil", representant: "activite_exterieure", types: ["accueil", "activite_exterieure"] },
  { cle: "activite", representant: "activite_dirigee", types: ["activite_dirigee"] },
  { cle: "rituel", representant: "rituel", types: ["rituel"] },
  { cle: "repas", representant: "repas", types: ["repas", "depart"] },
  { cle: "sieste", representant: "sieste", types: ["sieste"] },
  { cle: "libre", representant: "jeu_libre", types: ["jeu_libre", "transition"] },
];
