import type { SaisonId } from "../calendar/types";
import type { Activite, MappingMateriel } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import { timeToMinutes } from "../profile/plages";
import {
  agesDuGroupe,
  allergenesDuGroupe,
  indexInventaire,
  LANGUES_MATERIEL,
  motsRequisDuCatalogue,
  nommeUnAllergene,
  preparerActivite,
  requisEnLangue,
  type ActiviteFiltrable,
  type ActivitePreparee,
  type InventaireIndex,
  type MotsRequis,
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
  return agesDansLesBornes(activite, agesDuGroupe(enfants, maintenant));
}

const agesDansLesBornes = (activite: Pick<Activite, "age_min_mois" | "age_max_mois">, ages: readonly (number | null)[]) =>
  ages.every((age) => age === null || (age >= activite.age_min_mois && age <= activite.age_max_mois));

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
  return tientDans(activite, longueurDe(plage));
}

export const longueurDe = (plage: BornesPlage) => timeToMinutes(plage.heure_fin) - timeToMinutes(plage.heure_debut);

/** `filtreDuree` for a slot of that many minutes. */
export const tientDans = (activite: Pick<Activite, "duree_min_min">, longueur: number) =>
  longueur > 0 && activite.duree_min_min <= longueur;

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
  return sansAllergene(activite, allergenesDuGroupe(enfants));
}

const sansAllergene = (activite: ActiviteFiltrable, mots: readonly string[], preparee?: ActivitePreparee) =>
  !nommeUnAllergene(activite, mots, preparee);

type ActiviteDuGroupe = ActiviteFiltrable & Pick<Activite, "age_min_mois" | "age_max_mois" | "nb_enfants_min" | "nb_enfants_max">;

/**
 * The age, group and allergy filters of one group of children, their ages and words read once.
 * A caller holding the activity's prepared texts passes them.
 */
export function filtreEnfants(
  enfants: readonly Pick<EnfantPresent, "date_naissance" | "allergies">[],
  maintenant: Date,
): (activite: ActiviteDuGroupe, preparee?: ActivitePreparee) => boolean {
  const ages = agesDuGroupe(enfants, maintenant);
  const mots = allergenesDuGroupe(enfants);
  return (activite, preparee) =>
    agesDansLesBornes(activite, ages) && filtreGroupe(activite, enfants) && sansAllergene(activite, mots, preparee);
}

type MaterielDispo = Pick<Materiel, "id" | "nom">;
type ActiviteMateriel = ActiviteFiltrable & Pick<Activite, "id">;

/**
 * What the materials at hand say of an activity: the ids the mapping lists for it, else the
 * items whose name holds one of its needed words (in the name's own language; the French text
 * decides what is needed). A run works it out once per activity.
 */
export interface Correspondance {
  /** The mapping's ids for the activity; null when it lists none. */
  mappes: readonly number[] | null;
  /** The text needs nothing, or only filler words. */
  sansBesoin: boolean;
  /** Per needed word found in a name, the positions of the items holding it; none when mapped. */
  parMots: readonly (readonly number[])[];
}

export function correspondance(
  activite: ActiviteMateriel,
  inventaire: InventaireIndex,
  mapping?: MappingMateriel | null,
): Correspondance {
  const ids = mapping?.get(activite.id);
  if (ids && ids.length > 0) return { mappes: ids, sansBesoin: false, parMots: [] };
  const preparee = preparerActivite(activite);
  const parMots: (readonly number[])[] = [];
  if (preparee.requis.length > 0) {
    LANGUES_MATERIEL.forEach((_, langue) => {
      for (const token of requisEnLangue(preparee, langue)) {
        const positions = inventaire.positions[langue]!.get(token);
        if (positions) parMots.push(positions);
      }
    });
  }
  return { mappes: null, sansBesoin: preparee.aucunMateriel || preparee.requis.length === 0, parMots };
}

/** Whether `valeurs` holds what `lire` reads from each of `elements`, in order. */
const memesListes = <T, E>(valeurs: readonly T[], elements: readonly E[], lire: (e: E) => T) =>
  valeurs.length === elements.length && elements.every((e, i) => lire(e) === valeurs[i]);

/** Whether two mappings list the same ids for the same activities. */
function memesMappings(a: MappingMateriel | null | undefined, b: MappingMateriel | null | undefined): boolean {
  if (a === b) return true;
  if ((a?.size ?? 0) !== (b?.size ?? 0)) return false;
  if (!a || !b) return true;
  for (const [id, ids] of a) {
    const autres = b.get(id);
    if (!autres || autres.length !== ids.length || ids.some((x, i) => x !== autres[i])) return false;
  }
  return true;
}

interface EntreeCorrespondances {
  mots: MotsRequis;
  /** The activities' ids, which the mapping is read by. */
  ids: readonly string[];
  mapping: MappingMateriel | null | undefined;
  liste: readonly Correspondance[];
}

const correspondancesParInventaire = new WeakMap<InventaireIndex, EntreeCorrespondances>();

/**
 * `correspondance` of every activity of the catalogue, by position: each word of the
 * inventory's names is looked up among the catalogue's needed words, once. Kept with the
 * inventory's index (the same while the items' ids and names are) for as long as the
 * catalogue's needed words and the mapping's lists stay the same.
 */
export function correspondancesDuCatalogue(
  catalogue: readonly ActiviteMateriel[],
  inventaire: InventaireIndex,
  mapping?: MappingMateriel | null,
  /** The catalogue's needed words, when the caller has just asked for them. */
  requis: MotsRequis = motsRequisDuCatalogue(catalogue),
): readonly Correspondance[] {
  const connue = correspondancesParInventaire.get(inventaire);
  if (
    connue &&
    connue.mots === requis &&
    memesListes(connue.ids, catalogue, (a) => a.id) &&
    memesMappings(connue.mapping, mapping)
  ) {
    return connue.liste;
  }
  const liste = calculerCorrespondances(catalogue, requis, inventaire, mapping);
  // A copy: a mapping changed in place afterwards must not be taken for the one seen here.
  const copie = mapping ? new Map([...mapping].map(([id, ids]) => [id, [...ids]])) : mapping;
  correspondancesParInventaire.set(inventaire, { mots: requis, ids: catalogue.map((a) => a.id), mapping: copie, liste });
  return liste;
}

function calculerCorrespondances(
  catalogue: readonly ActiviteMateriel[],
  { preparees, mots }: MotsRequis,
  inventaire: InventaireIndex,
  mapping: MappingMateriel | null | undefined,
): Correspondance[] {
  const parMots = catalogue.map((): (readonly number[])[] => []);
  inventaire.positions.forEach((parMot, langue) => {
    for (const [mot, positions] of parMot) {
      for (const activite of mots[langue]!.get(mot) ?? []) parMots[activite]!.push(positions);
    }
  });
  return catalogue.map((activite, position) => {
    const ids = mapping?.get(activite.id);
    if (ids && ids.length > 0) return { mappes: ids, sansBesoin: false, parMots: [] };
    const preparee = preparees[position]!;
    return { mappes: null, sansBesoin: preparee.aucunMateriel || preparee.requis.length === 0, parMots: parMots[position]! };
  });
}

/** By the mapping, every listed material must be at hand; else one named item is enough. */
export const servieParLInventaire = (c: Correspondance, inventaire: InventaireIndex): boolean =>
  c.mappes ? c.mappes.every((id) => inventaire.ids.has(id)) : c.sansBesoin || c.parMots.length > 0;

const servants = new WeakMap<Correspondance, { inventaire: InventaireIndex; ids: readonly number[] }>();

/**
 * The ids of the items that serve it: the mapped ones at hand in mapping order, else the named
 * ones in list order. Kept with the answer, which the engine asks again each time it places
 * the activity; each caller gets its own list.
 */
export function idsServants(c: Correspondance, inventaire: InventaireIndex): number[] {
  const connus = servants.get(c);
  if (connus?.inventaire === inventaire) return [...connus.ids];
  const ids = calculerIdsServants(c, inventaire);
  servants.set(c, { inventaire, ids: [...ids] });
  return ids;
}

function calculerIdsServants(c: Correspondance, inventaire: InventaireIndex): number[] {
  if (c.mappes) return [...new Set(c.mappes.filter((id) => inventaire.ids.has(id)))];
  if (c.sansBesoin) return [];
  const positions: number[] = [];
  for (const liste of c.parMots) positions.push(...liste);
  positions.sort((a, b) => a - b);
  const ids: number[] = [];
  positions.forEach((position, i) => {
    if (position !== positions[i - 1]) ids.push(inventaire.materiels[position]!.id);
  });
  return ids.length > 1 ? [...new Set(ids)] : ids;
}

/**
 * Whether some of the items picked (by id, and by position in the inventory) are ones the
 * activity calls for; a text that needs nothing still calls for the items its words name.
 */
export const appeleePar = (c: Correspondance, ids: ReadonlySet<number>, retenu: (position: number) => boolean): boolean =>
  c.mappes ? c.mappes.some((id) => ids.has(id)) : c.parMots.some((positions) => positions.some(retenu));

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
  return servieParLInventaire(correspondance(activite, inventaire, mapping), inventaire);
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
  return idsServants(correspondance(activite, inventaire, mapping), inventaire);
}

const pad2 = (n: number) => String(n).padStart(2, "0");

/** "MM-DD" of a day key or a date. */
export function moisJour(date: string | Date): string {
  return typeof date === "string" ? date.slice(5, 10) : `${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

type Fenetre = Partial<Pick<Activite, "saison_debut" | "saison_fin">>;

/** A seasonal activity only inside its yearly window, which may run over the new year. */
export function filtreFenetreSaison(activite: Fenetre, date: string | Date): boolean {
  return dansSaFenetre(activite, moisJour(date));
}

/** `filtreFenetreSaison` on a day already written "MM-DD". */
export function dansSaFenetre(activite: Fenetre, jour: string): boolean {
  const { saison_debut: debut, saison_fin: fin } = activite;
  if (!debut || !fin) return true;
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
 * The activities that the season's materials call for: the items at hand (`materiels`, on
 * which `correspondances` were worked out, one per activity) tagged with the season.
 * Computed once per season and run by the engine.
 */
export function activitesDeLaSaison(
  catalogue: readonly Pick<Activite, "id">[],
  correspondances: readonly Correspondance[],
  materiels: readonly Pick<Materiel, "id" | "nom" | "saisons">[],
  saison: SaisonId,
): ReadonlySet<string> {
  const enSaison = materiels.map((m) => m.saisons.includes(saison));
  let parSaison = saisonsParCorrespondances.get(correspondances);
  if (!parSaison) saisonsParCorrespondances.set(correspondances, (parSaison = new Map()));
  const connue = parSaison.get(saison);
  if (
    connue &&
    memesListes(connue.activites, catalogue, (a) => a.id) &&
    memesListes(connue.materiels, materiels, (m) => m.id) &&
    memesListes(connue.enSaison, enSaison, (x) => x)
  ) {
    return connue.reponse;
  }
  const reponse = calculerActivitesDeLaSaison(catalogue, correspondances, materiels, enSaison);
  parSaison.set(saison, {
    activites: catalogue.map((a) => a.id),
    materiels: materiels.map((m) => m.id),
    enSaison,
    reponse,
  });
  return reponse;
}

/**
 * A season's answer, kept with the material answers it was worked out from (the planning
 * screens ask again at every plan) while the activities' ids, the items' ids and which of them
 * are tagged with the season stay the same.
 */
const saisonsParCorrespondances = new WeakMap<
  readonly Correspondance[],
  Map<SaisonId, { activites: string[]; materiels: number[]; enSaison: boolean[]; reponse: ReadonlySet<string> }>
>();

function calculerActivitesDeLaSaison(
  catalogue: readonly Pick<Activite, "id">[],
  correspondances: readonly Correspondance[],
  materiels: readonly Pick<Materiel, "id">[],
  enSaison: readonly boolean[],
): ReadonlySet<string> {
  const deSaison = (position: number) => enSaison[position]!;
  const ids = new Set(materiels.filter((_, position) => enSaison[position]).map((m) => m.id));
  const activites = new Set<string>();
  if (ids.size === 0) return activites;
  catalogue.forEach((activite, position) => {
    if (appeleePar(correspondances[position]!, ids, deSaison)) activites.add(activite.id);
  });
  return activites;
}
