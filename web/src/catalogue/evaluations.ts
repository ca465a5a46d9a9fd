import { getDb } from "../data/db";
import { lireListeJson } from "../data/jsonList";

// How an activity went, as the childminder says it. Rows are only ever added: the latest of
// an activity and day is the one in force. They stay on this device.

export type ValeurEvaluation = "super" | "bien" | "pas_adapte" | "non_fait";

export interface Evaluation {
  id: number;
  activite_id: string;
  /** The planned day, YYYY-MM-DD. */
  date: string;
  evaluation: ValeurEvaluation;
  enfants_concernes: number[];
  /** The instant of recording, ISO-8601 UTC. */
  date_evaluation: string;
}

export type EvaluationInput = Pick<Evaluation, "activite_id" | "date" | "evaluation" | "enfants_concernes">;

interface EvaluationRow {
  id: number;
  activite_id: string;
  date: string;
  evaluation: string;
  enfants_concernes_json: string | null;
  date_evaluation: string;
}

export async function addEvaluation(input: EvaluationInput): Promise<void> {
  const db = await getDb();
  await db.execute(
    `INSERT INTO evaluations (activite_id, date, evaluation, enfants_concernes_json, date_evaluation)
     VALUES ($1, $2, $3, $4, $5)`,
    [input.activite_id, input.date, input.evaluation, JSON.stringify(input.enfants_concernes), new Date().toISOString()],
  );
}

/** The evaluation in force; two recorded in the same instant are settled by the later row. */
export async function getEvaluation(activiteId: string, date: string): Promise<Evaluation | undefined> {
  const db = await getDb();
  const [row] = await db.select<EvaluationRow>(
    `SELECT id, activite_id, date, evaluation, enfants_concernes_json, date_evaluation FROM evaluations
     WHERE activite_id = $1 AND date = $2 ORDER BY date_evaluation DESC, id DESC LIMIT 1`,
    [activiteId, date],
  );
  if (!row) return undefined;
  return {
    id: row.id,
    activite_id: row.activite_id,
    date: row.date,
    evaluation: row.evaluation as ValeurEvaluation,
    enfants_concernes: lireListeJson(row.enfants_concernes_json).filter(
      (id): id is number => typeof id === "number" && Number.isFinite(id),
    ),
    date_evaluation: row.date_evaluation,
  };
}
