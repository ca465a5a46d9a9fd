import { getDb, type Row, type SqlValue, type Statement } from "../data/db";
import { dropAwaitingStatement, holdEntryStatement, type AwaitedRow } from "./heldEntries";
import type { JournalEntry } from "./journalFormat";
import {
  CARNET_FIELDS,
  ENFANT_FIELDS,
  fieldsOf,
  has,
  isPlainObject,
  listJson,
  MATERIEL_FIELDS,
  PHOTO_MOMENT_FIELDS,
  PROFIL_FIELDS,
  sqlValue,
  withoutNulls,
  type Payload,
} from "./mergeFields";
import { estReglagePartage } from "./reglagesPartages";
import { FIELD_CLOCK_TABLES, receivedVersions, type FieldClocks } from "./fieldClocks";
import { getRowClock, getRowVersion, localIdOf, rowStateUpsert, toLocalId, type RowVersion } from "./rowState";
import { decomposerSyncIdCarnet, decomposerSyncIdNotation } from "./syncIds";

// The only writer of other devices' changes into the local tables. Each entry becomes one list
// of statements run in one transaction with its identity entry (and whatever the caller joins,
// such as the read cursor), so an interruption never leaves half an entry applied. Nothing
// written here is journalled again.

/** The local id an applier gives: a known one, the row it just inserted, or none (refused). */
type AppliedId = string | { lastInsert: true } | null;
interface Plan {
  statements: Statement[];
  localId: AppliedId;
  /** Set when the entry is about a row not here yet: it is kept until that row arrives. */
  awaits?: AwaitedRow;
}

/** The version a row holds once an entry is applied, when it is not simply the entry's. */
export interface VersionAfter {
  clock: string;
  holder: string;
  fieldClocks: FieldClocks;
}

/** What became of an entry: written, kept until its row arrives, or refused. */
export type ApplyResult = "applied" | "held" | "refused";

const REFUSED: Plan = { statements: [], localId: null };
const awaiting = (table: string, syncId: string, message: string): Plan => {
  console.info(`${message} — gardée jusqu'à son arrivée.`);
  return { statements: [], localId: null, awaits: { table, syncId } };
};
const nowIso = () => new Date().toISOString();
const warn = (message: string) => console.warn(message);

/** Tables whose rows are named by their creator's local id. */
export const ID_TABLES: ReadonlySet<string> = new Set(["enfants", "materiel", "photos_moment"]);

function updateById(table: string, fields: Map<string, SqlValue>, id: string): Statement {
  const columns = [...fields.keys()];
  return {
    query: `UPDATE ${table} SET ${columns.map((c, i) => `${c} = $${i + 1}`).join(", ")} WHERE id = $${columns.length + 1}`,
    values: [...fields.values(), Number(id)],
  };
}

function insertRow(table: string, fields: Map<string, SqlValue>, id?: string): Statement {
  const columns = [...fields.keys()];
  const values = [...fields.values()];
  if (id !== undefined) {
    columns.unshift("id");
    values.unshift(Number(id));
  }
  return {
    query: `INSERT INTO ${table} (${columns.join(", ")}) VALUES (${columns.map((_, i) => `$${i + 1}`).join(", ")})`,
    values,
  };
}

async function rowExists(table: string, id: string): Promise<boolean> {
  const db = await getDb();
  return (await db.select(`SELECT 1 FROM ${table} WHERE id = $1`, [Number(id)])).length > 0;
}

/** A partial update cannot build the row: it waits for the row's creation, read from another file. */
function partialUpdateOfUnknownRow(table: string, syncId: string, payload: Payload): Plan {
  const label = table === "photos_moment" ? payload.date : payload.id;
  return awaiting(
    table,
    syncId,
    `[repo-merge] ${table} : update distant sur une ligne inconnue (${label === undefined || label === null ? "?" : String(label)})`,
  );
}

/**
 * Writes the fields onto the local row, or creates it (under its known id when it has one).
 * `canCreate` says why a creation would be refused, or null when it may go ahead.
 */
async function upsertById(
  table: string,
  localId: string | null,
  fields: Map<string, SqlValue>,
  canCreate: () => string | null,
  createdColumn: string,
  createDefaults: Record<string, SqlValue> = {},
): Promise<Plan> {
  if (localId !== null && fields.size === 0) return { statements: [], localId };
  if (localId !== null && (await rowExists(table, localId))) {
    return { statements: [updateById(table, fields, localId)], localId };
  }
  const refusal = canCreate();
  if (refusal) {
    warn(refusal);
    return REFUSED;
  }
  if (!fields.has(createdColumn) || fields.get(createdColumn) === null) fields.set(createdColumn, nowIso());
  for (const [column, value] of Object.entries(createDefaults)) if (!fields.has(column)) fields.set(column, value);
  return {
    statements: [insertRow(table, fields, localId ?? undefined)],
    localId: localId ?? { lastInsert: true },
  };
}

/**
 * Statements of several entries gathered for one transaction, the rows that arrived with them,
 * and the local ids of the rows read so far (no two entries of one transaction change one row).
 */
export interface Gathering {
  statements: Statement[];
  arrived: AwaitedRow[];
  localIds: Map<string, string | null>;
}

export class RepoMergeHandler {
  /** While set, each entry's statements are gathered here rather than run at once. */
  gathering: Gathering | null = null;

  constructor(readonly myUuid: string) {}

  /** Runs one entry's statements as a transaction, or gathers them with the other entries'. */
  async run(statements: readonly Statement[]): Promise<void> {
    if (this.gathering) this.gathering.statements.push(...statements);
    else await runTogether(statements);
  }

  getLocalUpdatedAt(tableName: string, syncId: string): Promise<string | null> {
    return getRowClock(tableName, syncId);
  }

  /** The version of the row held here (clock, writer, delete), or null. */
  async getLocalVersion(tableName: string, syncId: string): Promise<RowVersion | null> {
    const version = await getRowVersion(tableName, syncId);
    this.gathering?.localIds.set(`${tableName}\n${syncId}`, localIdOf(tableName, syncId, this.myUuid, version?.localId ?? null));
    return version;
  }

  /** The local id of a row, as already read for this transaction or from the map. */
  private localIdFor(tableName: string, syncId: string): Promise<string | null> {
    const known = this.gathering?.localIds.get(`${tableName}\n${syncId}`);
    return known !== undefined ? Promise.resolve(known) : toLocalId(tableName, syncId, this.myUuid);
  }

  /**
   * Applies one entry; `joined` statements (a cursor) commit in the same transaction. With the
   * device it came from (`source`), an entry about a row not here yet is kept until the row
   * arrives, and the version applied is recorded as that device's (or as `after` says).
   */
  async applyRemote(
    entry: JournalEntry,
    joined: readonly Statement[] = [],
    source?: string,
    after?: VersionAfter,
  ): Promise<ApplyResult> {
    const { tableName, rowId, rowUpdatedAt } = entry;
    const localId = await this.localIdFor(tableName, rowId);
    const statements: Statement[] = [];
    let result: ApplyResult = "applied";
    if (entry.op === "delete") {
      if (localId !== null && localId !== "") statements.push(...(await this.deleteLocalRow(tableName, localId, rowId)));
      statements.push(
        rowStateUpsert({ tableName, syncId: rowId, localId: localId ?? "", rowUpdatedAt, deleted: true, holderUuid: source }),
        dropAwaitingStatement({ table: tableName, syncId: rowId }),
      );
    } else {
      const payload = isPlainObject(entry.payload) ? entry.payload : {};
      const plan = await this.planUpsert(tableName, rowId, localId, payload, entry);
      statements.push(...plan.statements);
      if (plan.localId !== null) {
        const version = after ?? {
          clock: rowUpdatedAt,
          holder: source ?? "",
          fieldClocks: FIELD_CLOCK_TABLES.has(tableName) ? receivedVersions(entry, source ?? "") : null,
        };
        statements.push(this.identity(tableName, rowId, plan.localId, version));
      }
      else if (plan.awaits && source !== undefined) {
        statements.push(holdEntryStatement(entry, source, plan.awaits, "row not here yet"));
        result = "held";
      } else result = "refused";
    }
    await this.run([...statements, ...joined]);
    return result;
  }

  private identity(
    tableName: string,
    syncId: string,
    localId: Exclude<AppliedId, null>,
    { clock, holder, fieldClocks }: { clock: string; holder: string; fieldClocks: FieldClocks | null },
  ): Statement {
    if (typeof localId === "string") {
      return rowStateUpsert({ tableName, syncId, localId, rowUpdatedAt: clock, deleted: false, holderUuid: holder, fieldClocks });
    }
    // The new row's id, read inside the same transaction right after its insert.
    return {
      query:
        "INSERT INTO sync_row_state (table_name, sync_id, local_id, row_updated_at, deleted, holder_uuid, field_clocks) " +
        "VALUES ($1, $2, CAST(last_insert_rowid() AS TEXT), $3, 0, $4, $5) ON CONFLICT(table_name, sync_id) DO UPDATE SET " +
        "local_id = excluded.local_id, row_updated_at = excluded.row_updated_at, deleted = 0, holder_uuid = excluded.holder_uuid, " +
        "field_clocks = excluded.field_clocks",
      values: [tableName, syncId, clock, holder, fieldClocks ? JSON.stringify(fieldClocks) : null],
    };
  }

  private planUpsert(table: string, syncId: string, localId: string | null, payload: Payload, entry: JournalEntry): Promise<Plan> {
    switch (table) {
      case "enfants":
        return this.applyEnfant(localId, payload, entry);
      case "materiel":
        return this.applyMateriel(localId, payload, entry);
      case "photos_moment":
        return this.applyPhotoMoment(localId, payload, entry);
      case "planning":
        return Promise.resolve(applyPlanning(syncId, payload, entry));
      case "profil_am":
        return Promise.resolve(applyProfil(payload));
      case "ratings":
        return this.applyRating(syncId, payload, entry.rowUpdatedAt);
      case "comptes_rendus_jour":
        return this.applyCompteRendu(syncId, payload);
      case "settings":
        return Promise.resolve(applySharedSetting(syncId, payload));
      default:
        warn(`[repo-merge] table non gérée, op ignorée : ${table}`);
        return Promise.resolve(REFUSED);
    }
  }

  private async adoptEnfant(payload: Payload): Promise<string | null> {
    const prenom = typeof payload.prenom === "string" ? payload.prenom.trim() : "";
    const creation = payload.date_creation;
    if (typeof creation !== "string" || creation === "" || prenom === "") return null;
    const db = await getDb();
    const rows = await db.select<{ id: number }>(
      "SELECT id FROM enfants WHERE TRIM(prenom) = $1 AND date_creation = $2 AND date_naissance IS $3 ORDER BY id ASC LIMIT 1",
      [prenom, creation, sqlValue(payload.date_naissance)],
    );
    const id = rows[0]?.id;
    if (id === undefined) return null;
    console.info(
      `[repo-merge] enfants : identité neuve reconnue comme la fiche locale #${id} (${prenom}, créée le ${creation}) — adoptée au lieu d'un doublon.`,
    );
    return String(id);
  }

  private async applyEnfant(localId: string | null, payload: Payload, entry: JournalEntry): Promise<Plan> {
    const id = localId ?? (await this.adoptEnfant(payload));
    if (id === null && entry.op !== "insert") return partialUpdateOfUnknownRow("enfants", entry.rowId, payload);
    const fields = withoutNulls(fieldsOf(ENFANT_FIELDS, payload), ["prenom", "date_creation"]);
    return upsertById(
      "enfants",
      id,
      fields,
      () =>
        fields.get("prenom") == null
          ? "[repo-merge] enfants : création refusée, le payload distant n'a pas de prénom (payload partiel — l'insert d'origine n'est pas encore arrivé)."
          : null,
      "date_creation",
      // A child created here starts with these empty structures; one received does too.
      { jours_presence_json: "[]", demi_journees_json: "{}" },
    );
  }

  private applyMateriel(localId: string | null, payload: Payload, entry: JournalEntry): Promise<Plan> {
    if (localId === null && entry.op !== "insert") return Promise.resolve(partialUpdateOfUnknownRow("materiel", entry.rowId, payload));
    const fields = withoutNulls(fieldsOf(MATERIEL_FIELDS, payload), ["date_creation"]);
    return upsertById(
      "materiel",
      localId,
      fields,
      () =>
        has(payload, "nom")
          ? null
          : "[repo-merge] materiel : création refusée, le payload distant n'a pas de nom (payload partiel — l'insert d'origine n'est pas encore arrivé).",
      "date_creation",
    );
  }

  /**
   * The local child of a sync id: its id; "unknown" when it has not arrived yet; "gone" when it
   * is deleted here (a change about it has nothing left to apply to).
   */
  private async childOf(childSyncId: string): Promise<number | "unknown" | "gone"> {
    if (childSyncId === "") return "gone";
    const local = await toLocalId("enfants", childSyncId, this.myUuid);
    if (local === null) return "unknown";
    const id = Number(local);
    if (local === "" || !Number.isFinite(id) || !(await rowExists("enfants", local))) return "gone";
    return id;
  }

  private async applyPhotoMoment(localId: string | null, payload: Payload, entry: JournalEntry): Promise<Plan> {
    if (localId === null && entry.op !== "insert") return partialUpdateOfUnknownRow("photos_moment", entry.rowId, payload);
    const childSyncId = typeof payload.enfant_sync_id === "string" ? payload.enfant_sync_id : "";
    const child = await this.childOf(childSyncId);
    if (child === "unknown") return awaiting("enfants", childSyncId, `[repo-merge] photos_moment : enfant inconnu ici (${childSyncId})`);
    if (child === "gone") {
      warn(`[repo-merge] photos_moment : enfant supprimé ici (${childSyncId}) - op ignorée.`);
      return REFUSED;
    }
    const fields = withoutNulls(fieldsOf(PHOTO_MOMENT_FIELDS, payload), ["date", "photo_path", "inclure_compte_rendu", "created_at"]);
    fields.set("enfant_id", child);
    return upsertById(
      "photos_moment",
      localId,
      fields,
      () => {
        if (fields.get("photo_path") == null) return "[repo-merge] photos_moment : création refusée, payload sans photo.";
        if (fields.get("date") == null) return "[repo-merge] photos_moment : création refusée, payload sans date.";
        return null;
      },
      "created_at",
    );
  }

  private async ratingTarget(
    syncId: string,
    label: "ratings" | "comptes_rendus_jour",
  ): Promise<{ child: number } | { awaits: Plan } | null> {
    const parts = label === "ratings" ? decomposerSyncIdNotation(syncId) : decomposerSyncIdCarnet(syncId);
    if (!parts) {
      warn(
        label === "ratings"
          ? `[repo-merge] ratings : identité illisible, op ignorée (${syncId})`
          : `[repo-merge] comptes_rendus_jour : identité illisible (${syncId})`,
      );
      return null;
    }
    const child = await this.childOf(parts.enfantSyncId);
    if (child === "unknown") {
      return { awaits: awaiting("enfants", parts.enfantSyncId, `[repo-merge] ${label} : enfant inconnu ici (${parts.enfantSyncId})`) };
    }
    if (child === "gone") {
      warn(`[repo-merge] ${label} : enfant supprimé ici (${parts.enfantSyncId}) - op ignorée.`);
      return null;
    }
    return { child };
  }

  /**
   * The rating's time is that of its change, wherever it was made: the time it arrived here would
   * later be sent again (a re-sent library) as a newer change than one made meanwhile elsewhere.
   */
  private async applyRating(syncId: string, payload: Payload, clock: string): Promise<Plan> {
    const target = await this.ratingTarget(syncId, "ratings");
    if (!target) return REFUSED;
    if ("awaits" in target) return target.awaits;
    const parts = decomposerSyncIdNotation(syncId)!;
    const value = payload.value;
    if (typeof value !== "string" || !["LOVED", "OK", "PASSED"].includes(value)) {
      warn(`[repo-merge] ratings : valeur distante invalide (${String(value)})`);
      return REFUSED;
    }
    const now = nowIso();
    return {
      statements: [
        {
          query:
            "INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at, updated_at) " +
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT(enfant_id, planning_date, plage_id) DO UPDATE SET " +
            "activite_id = excluded.activite_id, value = excluded.value, note = excluded.note, updated_at = excluded.updated_at",
          values: [
            target.child,
            parts.planningDate,
            parts.plageId,
            typeof payload.activite_id === "string" ? payload.activite_id : "",
            value,
            typeof payload.note === "string" ? payload.note : null,
            typeof payload.created_at === "string" ? payload.created_at : now,
            Number.isNaN(Date.parse(clock)) ? now : clock,
          ],
        },
      ],
      localId: syncId,
    };
  }

  private async applyCompteRendu(syncId: string, payload: Payload): Promise<Plan> {
    const target = await this.ratingTarget(syncId, "comptes_rendus_jour");
    if (!target) return REFUSED;
    if ("awaits" in target) return target.awaits;
    const { date } = decomposerSyncIdCarnet(syncId)!;
    const fields = withoutNulls(fieldsOf(CARNET_FIELDS, payload), ["inclure_activites"]);
    const now = nowIso();
    const columns = [...fields.keys()];
    const insertColumns = ["enfant_id", "date", ...columns, "created_at", "updated_at"];
    const values: SqlValue[] = [target.child, date, ...fields.values(), typeof payload.created_at === "string" ? payload.created_at : now, now];
    const updates = [...columns, "updated_at"].map((c) => `${c} = excluded.${c}`).join(", ");
    return {
      statements: [
        {
          query:
            `INSERT INTO comptes_rendus_jour (${insertColumns.join(", ")}) VALUES (${insertColumns.map((_, i) => `$${i + 1}`).join(", ")}) ` +
            `ON CONFLICT(enfant_id, date) DO UPDATE SET ${updates}`,
          values,
        },
      ],
      localId: syncId,
    };
  }

  private async deleteLocalRow(table: string, localId: string, syncId: string): Promise<Statement[]> {
    switch (table) {
      case "enfants":
      case "materiel":
      case "photos_moment":
        return [{ query: `DELETE FROM ${table} WHERE id = $1`, values: [Number(localId)] }];
      case "planning":
        return [{ query: "DELETE FROM planning WHERE date = $1", values: [syncId] }];
      case "profil_am":
        warn("[repo-merge] delete ignoré sur profil_am (singleton)");
        return [];
      case "ratings": {
        const target = await this.ratingTarget(syncId, "ratings");
        if (!target || "awaits" in target) return [];
        const { planningDate, plageId } = decomposerSyncIdNotation(syncId)!;
        return [
          {
            query: "DELETE FROM ratings WHERE enfant_id = $1 AND planning_date = $2 AND plage_id = $3",
            values: [target.child, planningDate, plageId],
          },
        ];
      }
      case "comptes_rendus_jour": {
        const target = await this.ratingTarget(syncId, "comptes_rendus_jour");
        if (!target || "awaits" in target) return [];
        return [
          {
            query: "DELETE FROM comptes_rendus_jour WHERE enfant_id = $1 AND date = $2",
            values: [target.child, decomposerSyncIdCarnet(syncId)!.date],
          },
        ];
      }
      case "settings":
        return [];
      default:
        warn(`[repo-merge] delete sur table non gérée : ${table}`);
        return [];
    }
  }

  /** The local row as selected (all its columns), or null. */
  async getLocalPayload(tableName: string, syncId: string): Promise<Row | null> {
    const localId = await toLocalId(tableName, syncId, this.myUuid);
    if (localId === null || localId === "") return null;
    const db = await getDb();
    const first = async (query: string, values: SqlValue[]) => (await db.select<Row>(query, values))[0] ?? null;
    switch (tableName) {
      case "enfants":
      case "materiel":
      case "photos_moment":
        return first(`SELECT * FROM ${tableName} WHERE id = $1`, [Number(localId)]);
      case "planning":
        return first("SELECT * FROM planning WHERE date = $1 ORDER BY date_generation DESC, id DESC LIMIT 1", [syncId]);
      case "profil_am":
        return first("SELECT * FROM profil_am WHERE id = 1", []);
      case "ratings": {
        const target = await this.ratingTarget(syncId, "ratings");
        if (!target || "awaits" in target) return null;
        const { planningDate, plageId } = decomposerSyncIdNotation(syncId)!;
        return first("SELECT * FROM ratings WHERE enfant_id = $1 AND planning_date = $2 AND plage_id = $3", [
          target.child,
          planningDate,
          plageId,
        ]);
      }
      case "comptes_rendus_jour": {
        const target = await this.ratingTarget(syncId, "comptes_rendus_jour");
        if (!target || "awaits" in target) return null;
        return first("SELECT * FROM comptes_rendus_jour WHERE enfant_id = $1 AND date = $2", [
          target.child,
          decomposerSyncIdCarnet(syncId)!.date,
        ]);
      }
      case "settings":
        return estReglagePartage(syncId) ? first("SELECT key, value FROM settings WHERE key = $1", [syncId]) : null;
      default:
        return null;
    }
  }
}

function applyPlanning(syncId: string, payload: Payload, entry: JournalEntry): Plan {
  const date = typeof payload.date === "string" && payload.date !== "" ? payload.date : syncId;
  if (payload.profil_id === undefined || payload.profil_id === null) {
    // The table requires a day profile; failing here would stop every later entry too.
    warn(`[repo-merge] planning : jour ${date} sans profil_id — ignoré.`);
    return REFUSED;
  }
  return {
    statements: [
      {
        query:
          "INSERT INTO planning (date, profil_id, plages_json, statistiques_json, contexte_json, date_generation) " +
          "VALUES ($1, $2, $3, NULL, NULL, $4)",
        values: [date, sqlValue(payload.profil_id), listJson(payload.plages), entry.rowUpdatedAt],
      },
      {
        // One generation per date: the latest one (ties: the highest id) stays.
        query:
          "DELETE FROM planning WHERE date = $1 AND id <> " +
          "(SELECT id FROM planning WHERE date = $1 ORDER BY date_generation DESC, id DESC LIMIT 1)",
        values: [date],
      },
    ],
    localId: date,
  };
}

function applyProfil(payload: Payload): Plan {
  const fields = fieldsOf(PROFIL_FIELDS, payload);
  if (fields.size === 0) {
    return { statements: [{ query: "INSERT OR IGNORE INTO profil_am (id) VALUES (1)" }], localId: "1" };
  }
  const columns = [...fields.keys()];
  return {
    statements: [
      {
        query:
          `INSERT INTO profil_am (id, ${columns.join(", ")}) VALUES (1, ${columns.map((_, i) => `$${i + 1}`).join(", ")}) ` +
          `ON CONFLICT(id) DO UPDATE SET ${columns.map((c) => `${c} = excluded.${c}`).join(", ")}`,
        values: [...fields.values()],
      },
    ],
    localId: "1",
  };
}

function applySharedSetting(key: string, payload: Payload): Plan {
  if (!estReglagePartage(key) || typeof payload.value !== "string") return REFUSED;
  return {
    statements: [
      {
        query: "INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        values: [key, payload.value],
      },
    ],
    localId: key,
  };
}

/** Runs statements as one transaction; nothing to run, nothing sent. */
export async function runTogether(statements: readonly Statement[]): Promise<void> {
  if (statements.length === 0) return;
  await (await getDb()).batch(statements);
}
