import { dateDeCle } from "../calendar/resolution";
import { addDays, toDateKey } from "../data/dates";
import { getDb } from "../data/db";
import type { PlagePlanifiee, ResultatPlanning } from "./modele";

// Stored plans. Every generation of a day is a new row; readers take the newest of each
// date, so a day can be regenerated, edited or made a holiday without losing history.
// Generations saved at the same instant are told apart by their id, the later row winning.

export interface PlanningEnregistre {
  id: number;
  date: string;
  profil_id: number;
  jour: { date: string; plages: PlagePlanifiee[] };
  date_generation: string;
}

interface PlanningRow {
  id: number;
  date: string;
  profil_id: number;
  plages_json: string;
  date_generation: string;
}

const JOURS_RECENTS = 30;
const GARDE_MS = 7 * 24 * 60 * 60 * 1000;

// Rows of a date, newest first: the first of each date is the one that counts.
const RANG_PAR_DATE = "ROW_NUMBER() OVER (PARTITION BY date ORDER BY date_generation DESC, id DESC)";

const NEWEST_IN_RANGE =
  `SELECT id, date, profil_id, plages_json, date_generation FROM (` +
  `SELECT id, date, profil_id, plages_json, date_generation, ${RANG_PAR_DATE} AS rang ` +
  `FROM planning WHERE date >= $1 AND date <= $2) WHERE rang = 1 ORDER BY date`;

const PURGE =
  `DELETE FROM planning WHERE date_generation < $1 AND id NOT IN (` +
  `SELECT id FROM (SELECT id, ${RANG_PAR_DATE} AS rang FROM planning) WHERE rang = 1)`;

const INSERT =
  "INSERT INTO planning (date, profil_id, plages_json, statistiques_json, contexte_json, date_generation) " +
  "VALUES ($1, $2, $3, $4, $5, $6)";

function plagesDe(row: PlanningRow): PlagePlanifiee[] {
  let valeur: unknown;
  try {
    valeur = JSON.parse(row.plages_json);
  } catch {
    valeur = undefined;
  }
  if (!Array.isArray(valeur)) throw new Error(`[planning.repo] plages illisibles pour le ${row.date} (id ${row.id})`);
  return valeur as PlagePlanifiee[];
}

function versEnregistre(row: PlanningRow): PlanningEnregistre {
  return {
    id: row.id,
    date: row.date,
    profil_id: row.profil_id,
    jour: { date: row.date, plages: plagesDe(row) },
    date_generation: row.date_generation,
  };
}

async function newestRows(debut: string, fin: string): Promise<PlanningRow[]> {
  const db = await getDb();
  return db.select<PlanningRow>(NEWEST_IN_RANGE, [debut, fin]);
}

function entreeJournal(profilId: number, date: string, plages: readonly PlagePlanifiee[], horloge: string) {
  return {
    tableName: "planning" as const,
    rowId: date,
    op: "update" as const,
    payload: { date, profil_id: profilId, plages },
    rowUpdatedAt: horloge,
  };
}

async function journaliser(profilId: number, date: string, plages: readonly PlagePlanifiee[], horloge: string): Promise<void> {
  // The journal's modules load with the first stored plan, outside the main script.
  const { trackWrite } = await import("../sync/trackWrite");
  return trackWrite(entreeJournal(profilId, date, plages, horloge));
}

/**
 * Stores a whole run as a new generation of each of its days, after purging old ones, with
 * its journal entries: one transaction, so a run stopped part-way leaves the previous plans
 * as they were and never half a period.
 */
export async function savePlanningRun(profilId: number, resultat: ResultatPlanning, contexte: object): Promise<void> {
  const instant = new Date();
  const horloge = instant.toISOString();
  const { trackWriteStatements } = await import("../sync/trackWrite");
  const journal = await trackWriteStatements(
    resultat.joursPlanifies.map((jour) => entreeJournal(profilId, jour.date, jour.plages, horloge)),
  );
  const statistiques = JSON.stringify(resultat.statistiques);
  const contexteJson = JSON.stringify(contexte);
  const db = await getDb();
  await db.batch([
    { query: PURGE, values: [new Date(instant.getTime() - GARDE_MS).toISOString()] },
    ...resultat.joursPlanifies.map((jour) => ({
      query: INSERT,
      values: [jour.date, profilId, JSON.stringify(jour.plages), statistiques, contexteJson, horloge],
    })),
    ...journal,
  ]);
}

/** Stores one day as a new generation; an empty list makes it a holiday. */
export async function savePlanningDay(profilId: number, date: string, plages: readonly PlagePlanifiee[]): Promise<void> {
  const horloge = new Date().toISOString();
  const db = await getDb();
  await db.execute(INSERT, [date, profilId, JSON.stringify(plages), null, null, horloge]);
  await journaliser(profilId, date, plages, horloge);
}

/** The newest generation of each date from `debut` to `fin` (both included), in date order. */
export async function listPlanningRange(debut: string, fin: string): Promise<PlanningEnregistre[]> {
  return (await newestRows(debut, fin)).map(versEnregistre);
}

export async function getPlanningDay(date: string): Promise<PlanningEnregistre | null> {
  const row = (await newestRows(date, date))[0];
  return row ? versEnregistre(row) : null;
}

/** The activities placed on the 30 days before `date`; a day that cannot be read is skipped. */
export async function recentActiviteIds(date: string): Promise<Set<string>> {
  const jour = dateDeCle(date);
  if (!jour) throw new Error(`[planning.repo] date invalide : ${date}`);
  const rows = await newestRows(toDateKey(addDays(jour, -JOURS_RECENTS)), toDateKey(addDays(jour, -1)));
  const ids = new Set<string>();
  for (const row of rows) {
    let plages: PlagePlanifiee[];
    try {
      plages = plagesDe(row);
    } catch {
      continue;
    }
    for (const plage of plages) {
      const id = plage?.activite?.activiteId;
      if (typeof id === "string") ids.add(id);
    }
  }
  return ids;
}
