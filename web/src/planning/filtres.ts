import type { Activite, MappingMateriel } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import { timeToMinutes } from "../profile/plages";
import {
  agesDuGroupe,
  allergenesDuGroupe,
  indexInventaire,
  LANGUES_MATERIEL,
  preparerActivite,
  requisEnLangue,
  type ActiviteFiltrable,
  type ActivitePreparee,
  type InventaireIndex,
  type Vocabulaires,
} from "./preparation";
import type { BornesPlage, EnfantPresent, HumeurGroupe, MeteoPlanning } from "./types";

// Whether an activity may fill a slot. Each filter answers true when the activity may stay.
// Allergies are matched on the stored French texts of the activity. A material's name is
// matched against the activity's texts in the language the name is written in (French unless
// the catalogue's texts say otherwise), never against the language the screen shows: the same
// inputs give the same plan in every interface language.

type Enfant = Pick<EnfantPresent, "date_naissance">;

/** Ages are taken at the moment of planning, not on the planned day. */
export function filtreAge(
  activite: Pick<Activite, "age_min_mois" | "age_max_mois">,
  enfants: readonly Enfant[],
  maintenant: Date = new Date(),
): boolean {
  return agesDuGroupe(enfants, maintenant).every(
    (age) => age === null || (age >= activite.age_min_mois && age <= activite.age_max_mois),
  );
}

export function filtreGroupe(
  activite: Partial<Pick<Activite, "nb_enfants_min" | "nb_enfants_max">>,
  enfants: readonly unknown[],
): boolean {
  const n = enfants.length;
  if (n === 0) return true;
  if (activite.nb_enfants_min != null && n < activite.nb_enfants_min) return false;
  return !(activite.nb_enfants_max != null && n > activite.nb_enfants_max);
}

/** The slot must hold the activity's shortest run; a longer one is shortened by the engine. */
export function filtreDuree(activite: Pick<Activite, "duree_min_min">, plage: BornesPlage): boolean {
  const longueur = timeToMinutes(plage.heure_fin) - timeToMinutes(plage.heure_debut);
  return longueur > 0 && activite.duree_min_min <= longueur;
}

export function filtreLieu(
  activite: Pick<Activite, "lieu">,
  meteo: MeteoPlanning,
  humeur: HumeurGroupe,
  interieurSiPluie = true,
): boolean {
  if (activite.lieu !== "exterieur") return true;
  if (humeur === "tout-dedans") return false;
  return !(interieurSiPluie && (meteo === "pluie" || meteo === "froid"));
}

export function filtreEnergie(activite: Pick<Activite, "energie_enfant">, humeur: HumeurGroupe): boolean {
  return !(activite.energie_enfant === "dynamique" && (humeur === "fatigues" || humeur === "patraque"));
}

/** Refuses an activity whose title, materials or steps name an allergen of a child's note. */
export function filtreAllergenes(
  activite: ActiviteFiltrable,
  enfants: readonly Pick<EnfantPresent, "allergies">[],
): boolean {
  const mots = allergenesDuGroupe(enfants);
  if (mots.length === 0) return true;
  const texte = preparerActivite(activite).texteAllergenes;
  return !mots.some((mot) => texte.includes(mot));
}

type MaterielDispo = Pick<Materiel, "id" | "nom">;
type ActiviteMateriel = ActiviteFiltrable & Pick<Activite, "id">;

/** Whether a name holds a needed word in its own language; the French text decides what is needed. */
function motsTrouves(preparee: ActivitePreparee, inventaire: InventaireIndex): boolean {
  if (preparee.requis.length === 0) return false;
  return LANGUES_MATERIEL.some((_, langue) =>
    requisEnLangue(preparee, langue).some((token) => inventaire.tokens[langue]!.has(token)),
  );
}

/**
 * By the mapping, every listed material must be at hand; else one needed word found in a
 * material's name is enough. A text that needs nothing, or only filler words, passes.
 * Without `vocabulaires` every name counts as French.
 */
export function filtreMateriel(
  activite: ActiviteMateriel,
  materiels: readonly MaterielDispo[],
  mapping?: MappingMateriel | null,
  vocabulaires?: Vocabulaires,
): boolean {
  return filtreMaterielIndexe(activite, indexInventaire(materiels, vocabulaires), mapping);
}

/** `filtreMateriel` on an inventory already indexed. */
export function filtreMaterielIndexe(
  activite: ActiviteMateriel,
  inventaire: InventaireIndex,
  mapping?: MappingMateriel | null,
): boolean {
  const ids = mapping?.get(activite.id);
  if (ids && ids.length > 0) return ids.every((id) => inventaire.ids.has(id));
  const preparee = preparerActivite(activite);
  if (preparee.aucunMateriel || preparee.requis.length === 0) return true;
  return motsTrouves(preparee, inventaire);
}

/**
 * The ids of the materials that serve the activity, as the material filter matched them: the
 * mapped ones at hand in mapping order, else those whose name holds a needed word, in list order.
 */
export function materielsCorrespondants(
  activite: ActiviteMateriel,
  materiels: readonly MaterielDispo[] | InventaireIndex,
  mapping?: MappingMateriel | null,
  vocabulaires?: Vocabulaires,
): number[] {
  const inventaire = "positions" in materiels ? materiels : indexInventaire(materiels, vocabulaires);
  const ids = mapping?.get(activite.id);
  if (ids && ids.length > 0) return [...new Set(ids.filter((id) => inventaire.ids.has(id)))];
  const preparee = preparerActivite(activite);
  if (preparee.aucunMateriel || preparee.requis.length === 0) return [];
  const trouvees = new Set<number>();
  LANGUES_MATERIEL.forEach((_, langue) => {
    for (const token of requisEnLangue(preparee, langue)) {
      for (const position of inventaire.positions[langue]!.get(token) ?? []) trouvees.add(position);
    }
  });
  return [...new Set([...trouvees].sort((a, b) => a - b).map((position) => inventaire.materiels[position]!.id))];
}

const pad2 = (n: number) => String(n).padStart(2, "0");

function moisJour(date: string | Date): string {
  return typeof date === "string" ? date.slice(5, 10) : `${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

/** A seasonal activity only inside its yearly window, which may run over the new year. */
export function filtreFenetreSaison(
  activite: Partial<Pick<Activite, "saison_debut" | "saison_fin">>,
  date: string | Date,
): boolean {
  const { saison_debut: debut, saison_fin: fin } = activite;
  if (!debut || !fin) return true;
  const jour = moisJour(date);
  return debut <= fin ? jour >= debut && jour <= fin : jour >= debut || jour <= fin;
}

/** Once a festive activity is placed in a week, others wait for a day that has a highlight. */
export function filtreSemaineFestive(
  activite: Partial<Pick<Activite, "fete_id">>,
  saisonDejaPlaceeCetteSemaine: boolean,
  jourDeTempsFort: boolean,
): boolean {
  return !(activite.fete_id && saisonDejaPlaceeCetteSemaine && !jourDeTempsFort);
}

/**
 * The activities that the season's materials call for (the materials given are the ones at
 * hand and tagged with the day's season). Computed once per season and run by the engine.
 */
export function activitesDeLaSaison(
  catalogue: readonly ActiviteMateriel[],
  materiels: readonly MaterielDispo[],
  mapping?: MappingMateriel | null,
  vocabulaires?: Vocabulaires,
): Set<string> {
  const ids = new Set<string>();
  if (materiels.length === 0) return ids;
  const inventaire = indexInventaire(materiels, vocabulaires);
  for (const activite of catalogue) {
    const mappes = mapping?.get(activite.id);
    const retenue =
      mappes && mappes.length > 0
        ? mappes.some((id) => inventaire.ids.has(id))
        : motsTrouves(preparerActivite(activite), inventaire);
    if (retenue) ids.add(activite.id);
  }
  return ids;
}
