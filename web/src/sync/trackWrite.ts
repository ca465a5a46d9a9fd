export type SyncOp = "insert" | "update" | "delete";

export interface TrackWriteInput {
  tableName: string;
  /** The local id or natural key of the row. */
  rowId: number | string;
  op: SyncOp;
  /** The row in snake_case, as the other device's merge reads it. */
  payload: Record<string, unknown>;
  /** The row's clock as ISO-8601 text; now when absent. */
  rowUpdatedAt?: string;
  /** Keep the row's picture in the payload even when it was already recorded. */
  forcePhoto?: boolean;
}

/** Records a change of a shared table in the outbox; never rejects. */
export async function trackWrite(input: TrackWriteInput): Promise<void> {
  // Recording lands with synchronisation; until then nothing is kept.
  void input;
}
