import type { TFunction } from "i18next";

// The default day profile and its slots are stored with their French names. Each is shown in
// the interface's language while it still holds that name; a name she typed is shown as typed.

const CLES: Readonly<Record<string, string>> = {
  "semaine standard": "reglages.horaires.semis.semaine_standard",
  "accueil échelonné": "reglages.horaires.semis.accueil_echelonne",
  "activité du matin": "reglages.horaires.semis.activite_matin",
  "sortie / jeu libre extérieur": "reglages.horaires.semis.sortie_jeu_exterieur",
  repas: "reglages.horaires.semis.repas",
  sieste: "reglages.horaires.semis.sieste",
  goûter: "reglages.horaires.semis.gouter",
  "activité de l'après-midi": "reglages.horaires.semis.activite_apres_midi",
  "jeu libre puis départs échelonnés": "reglages.horaires.semis.jeu_libre_departs",
};

type Traduire = TFunction | ((cle: string) => string);

/** A stored profile or slot name as she reads it. */
export function nomAffiche(nom: string, t: Traduire): string {
  const cle = Object.hasOwn(CLES, nom.trim()) ? CLES[nom.trim()] : undefined;
  return cle ? (t as (cle: string) => string)(cle) : nom;
}

/** What a form saves: the stored name again when she left its shown form untouched. */
export function nomAEnregistrer(saisi: string, stocke: string | null | undefined, t: Traduire): string {
  return stocke != null && saisi.trim() === nomAffiche(stocke, t).trim() ? stocke : saisi;
}
