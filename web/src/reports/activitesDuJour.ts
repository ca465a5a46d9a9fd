import type { PlagePlanifiee } from "../planning/modele";
import type { ActiviteDuRapport, RessentiActivite } from "./documentTypes";

/** A child's rating of one slot, as the day's ratings give it. */
export interface NotationDuJour {
  activiteId: string;
  value: RessentiActivite | null;
  note: string | null;
}

/** The child's activities of the day, in the day's order, with how the child liked them. */
export function activitesPourCompteRendu(
  plages: readonly PlagePlanifiee[],
  enfantId: number,
  notations: ReadonlyMap<string, NotationDuJour>,
): ActiviteDuRapport[] {
  return plages.flatMap((plage) => {
    const activite = plage.activite;
    if (!activite || !activite.enfantsConcernes.includes(enfantId)) return [];
    const stockee = notations.get(`${plage.plageHoraireId}:${enfantId}`);
    // A rating left by the activity the slot held before "another idea" is not this one's.
    const notation = stockee?.activiteId === activite.activiteId ? stockee : undefined;
    return [{ titre: activite.titre, ressenti: notation?.value ?? null, note: notation?.note ?? null }];
  });
}
