import type { Activite } from "../catalogue/types";
import { presenceDuJour } from "../children/presence";
import type { NomJour } from "../data/dates";
import { timeToMinutes } from "../profile/plages";
import type { ActiviteChoisie, PlagePlanifiee, PlageProfil } from "./modele";
import type { EnfantPresent } from "./types";

// The pieces of a planned day: who is there for a slot, and what a slot keeps of the
// slot of the day profile and of the activity chosen for it.

export type DemiJournee = "matin" | "aprem";

export function enfantsPresentsLeJour(enfants: readonly EnfantPresent[], jour: NomJour): EnfantPresent[] {
  return enfants.filter((enfant) => presenceDuJour(enfant, jour) !== null);
}

/** The children of the day who come for that half. */
export function enfantsDeLaDemiJournee(
  enfants: readonly EnfantPresent[],
  jour: NomJour,
  demi: DemiJournee,
): EnfantPresent[] {
  return enfants.filter((enfant) => presenceDuJour(enfant, jour)?.[demi] === true);
}

/** The afternoon starts at 12:00; hours are zero-padded HH:MM, so texts compare as times. */
export const demiJourneeDe = (heureDebut: string): DemiJournee => (heureDebut < "12:00" ? "matin" : "aprem");

export function plagePlanifiee(plage: PlageProfil): PlagePlanifiee {
  const { id, heure_debut, heure_fin, type, nom } = plage;
  return { plageHoraireId: id, heureDebut: heure_debut, heureFin: heure_fin, type, nom };
}

/** A material text cut at "," and ";", pieces trimmed, empty ones dropped. */
export function decouperMateriel(texte: string | null | undefined): string[] {
  return (texte ?? "")
    .split(/[,;]/)
    .map((morceau) => morceau.trim())
    .filter((morceau) => morceau !== "");
}

/** Each material text already cut, for the activities placed again and again. */
const morceauxParTexte = new Map<string, readonly string[]>();

/** `decouperMateriel`, a new list each time. */
function morceauxDuMateriel(texte: string | null | undefined): string[] {
  if (!texte) return decouperMateriel(texte);
  let morceaux = morceauxParTexte.get(texte);
  if (!morceaux) {
    // A catalogue's texts in a few languages; the bound guards against many edits.
    if (morceauxParTexte.size >= 2000) morceauxParTexte.clear();
    morceauxParTexte.set(texte, (morceaux = decouperMateriel(texte)));
  }
  return [...morceaux];
}

/** The activity as the day keeps it: its length fitted to the slot, empty texts left out. */
export function activiteChoisie(
  activite: Activite,
  plage: PlageProfil,
  enfants: readonly EnfantPresent[],
  raisons: string[],
  materielIds: number[],
): ActiviteChoisie {
  const longueur = timeToMinutes(plage.heure_fin) - timeToMinutes(plage.heure_debut);
  const choisie: ActiviteChoisie = {
    activiteId: activite.id,
    titre: activite.titre,
    themes: [activite.theme_principal, ...activite.themes_secondaires],
    enfantsConcernes: enfants.map((enfant) => enfant.id),
    duree: Math.min(Math.max(longueur, activite.duree_min_min), activite.duree_max_min),
    materielRequis: morceauxDuMateriel(activite.materiel_texte),
    materielIds,
    raisonsDuChoix: raisons,
  };
  if (activite.deroule) choisie.deroule = activite.deroule;
  if (activite.variations) choisie.variations = activite.variations;
  if (activite.benefices) choisie.benefices = activite.benefices;
  if (activite.conseils_securite) choisie.conseilsSecurite = activite.conseils_securite;
  if (activite.lieu) choisie.lieu = activite.lieu;
  if (activite.energie_enfant) choisie.energieEnfant = activite.energie_enfant;
  if (activite.fete_id) choisie.feteId = activite.fete_id;
  return choisie;
}
