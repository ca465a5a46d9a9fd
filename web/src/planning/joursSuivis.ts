import { getDb } from "../data/db";
import type { ResultatPlanning } from "./modele";

// Days that already hold what happened on them: a rating, a note or a daily report. A new plan
// of the period leaves them as they are, or the today screen and the next report would speak
// of activities that were not done.

/** The keys of the days from `debut` to `fin` (both included) with a rating, a note or a report. */
export async function joursAvecSuivi(debut: string, fin: string): Promise<Set<string>> {
  const db = await getDb();
  const rows = await db.select<{ jour: string }>(
    "SELECT planning_date AS jour FROM ratings WHERE planning_date BETWEEN $1 AND $2 " +
      "UNION SELECT date AS jour FROM comptes_rendus_jour WHERE date BETWEEN $1 AND $2",
    [debut, fin],
  );
  return new Set(rows.map((r) => r.jour));
}

/** The result without the days to keep. */
export function sansJoursGardes(resultat: ResultatPlanning, gardes: ReadonlySet<string>): ResultatPlanning {
  return { ...resultat, joursPlanifies: resultat.joursPlanifies.filter((j) => !gardes.has(j.date)) };
}
