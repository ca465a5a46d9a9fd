import type { ResolveursDeCle } from "../calendar/jour";
import { listActivites, loadActiviteMaterielMapping } from "../catalogue/activites";
import { listEnfants } from "../children/enfants";
import type { Activite, MappingMateriel } from "../catalogue/types";
import { listMateriel } from "../materials/materiel";
import type { Materiel } from "../materials/types";
import type { ContextePlanning } from "../planning/modele";
import { recentActiviteIds } from "../planning/planningStore";
import { loadPreferencesPlanning } from "../planning/regles";
import { loadProfilComplet } from "../profile/profilAm";
import { getDefaultProfilJourneeId, listPlages } from "../profile/profilsJournee";
import type { EnfantDuJour } from "./types";

// What the today screen reads from the database: the data of the day when it opens, and the
// planner's context of one day when it plans. The catalogue (a few hundred kilobytes of text)
// is read on its own, when first asked for: the day's first frame has no use for it.

export interface DonneesDuJour {
  prenom: string;
  adresse: string;
  /** The active children. */
  enfants: EnfantDuJour[];
  materiel: Materiel[];
  mapping: MappingMateriel;
  profilId: number | null;
  /** The whole catalogue, read at the first call and shared by every later one. */
  catalogue: () => Promise<Activite[]>;
}

function uneFois<T>(lire: () => Promise<T>): () => Promise<T> {
  let lecture: Promise<T> | null = null;
  return () => (lecture ??= lire());
}

export async function chargerDonneesDuJour(): Promise<DonneesDuJour> {
  const [profil, enfants, materiel, profilId, mapping] = await Promise.all([
    loadProfilComplet(),
    listEnfants(),
    listMateriel(),
    getDefaultProfilJourneeId(),
    loadActiviteMaterielMapping(),
  ]);
  return {
    prenom: profil.prenom,
    adresse: profil.adresse,
    enfants: enfants.map(({ id, prenom, date_naissance, photo_path, jours_presence, demi_journees, allergies }) => ({
      id,
      prenom,
      date_naissance,
      photo_path,
      jours_presence,
      demi_journees,
      allergies,
    })),
    materiel,
    mapping,
    profilId,
    catalogue: uneFois(listActivites),
  };
}

/** The planner's context for one day; a day is planned whatever its weekday. */
export async function construireContexte(
  profilId: number,
  cle: string,
  donnees: Pick<DonneesDuJour, "catalogue" | "materiel" | "mapping">,
  resolveurs: ResolveursDeCle,
): Promise<ContextePlanning> {
  const [profilPlages, preferences, idsRecemmentUsees, catalogue] = await Promise.all([
    listPlages(profilId),
    loadPreferencesPlanning(),
    recentActiviteIds(cle),
    donnees.catalogue(),
  ]);
  return {
    catalogue,
    profilPlages,
    materielDispo: donnees.materiel.filter((m) => m.est_disponible),
    // The mapping read when the day opened: the cards and the planner see the same one.
    mappingMateriel: donnees.mapping,
    idsRecemmentUsees,
    preferences: { ...preferences, inclureSamedi: true, inclureDimanche: true },
    feteActive: resolveurs.resolveurFete,
    saisonActive: resolveurs.resolveurSaison,
    tempsFort: resolveurs.resolveurTempsFort,
  };
}
