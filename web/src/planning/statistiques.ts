import type { Activite } from "../catalogue/types";
import { TYPES_PLAGE_ACTIVITE, type JourPlanifie, type StatistiquesPlanning } from "./modele";

// Figures of a plan. The catalogue gives each placed activity its main theme and place; an
// activity no longer in it still counts in the totals.

type ActiviteComptee = Pick<Activite, "id" | "theme_principal" | "lieu">;

const parCatalogue = new WeakMap<
  object,
  { activites: readonly ActiviteComptee[]; ids: readonly string[]; parId: ReadonlyMap<string, ActiviteComptee> }
>();

/** Each id to its last activity in the catalogue; kept with the list while its records and ids stay. */
function activitesParId(catalogue: readonly ActiviteComptee[]): ReadonlyMap<string, ActiviteComptee> {
  const connu = parCatalogue.get(catalogue);
  if (
    connu &&
    connu.activites.length === catalogue.length &&
    catalogue.every((activite, i) => activite === connu.activites[i] && activite.id === connu.ids[i])
  ) {
    return connu.parId;
  }
  const parId = new Map<string, ActiviteComptee>();
  for (const activite of catalogue) parId.set(activite.id, activite);
  parCatalogue.set(catalogue, { activites: [...catalogue], ids: catalogue.map((a) => a.id), parId });
  return parId;
}

export function computeStatistiques(
  jours: readonly JourPlanifie[],
  catalogue: readonly ActiviteComptee[],
): StatistiquesPlanning {
  const parId = activitesParId(catalogue);
  const stats: StatistiquesPlanning = {
    totalActivitesPlanifiees: 0,
    totalPlagesOuvertes: 0,
    repartitionThemes: {},
    dureeMinutesActivites: 0,
    joursAvecExterieur: 0,
  };
  for (const jour of jours) {
    let dehors = false;
    for (const plage of jour.plages) {
      if (TYPES_PLAGE_ACTIVITE.has(plage.type)) stats.totalPlagesOuvertes += 1;
      if (!plage.activite) continue;
      stats.totalActivitesPlanifiees += 1;
      stats.dureeMinutesActivites += plage.activite.duree;
      const activite = parId.get(plage.activite.activiteId);
      if (!activite) continue;
      const theme = activite.theme_principal;
      stats.repartitionThemes[theme] = (stats.repartitionThemes[theme] ?? 0) + 1;
      if (activite.lieu === "exterieur" || activite.lieu === "les_deux") dehors = true;
    }
    if (dehors) stats.joursAvecExterieur += 1;
  }
  return stats;
}
