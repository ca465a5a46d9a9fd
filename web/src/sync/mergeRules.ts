// Last-writer-wins and the keep-local comparison: pure rules, the same on every device, so two
// devices that see the same two changes decide the same way.

export type MergeDecision = "apply_remote" | "keep_local_and_record" | "noop";

export interface DecisionInput {
  remoteUpdatedAt: string;
  localUpdatedAt: string | null | undefined;
  remoteDeviceUuid?: string;
  localDeviceUuid?: string;
}

const instant = (text: string): number => Date.parse(text);

export function decideLastWriterWins(input: DecisionInput): MergeDecision {
  if (input.localUpdatedAt === null || input.localUpdatedAt === undefined) return "apply_remote";
  const remote = instant(input.remoteUpdatedAt);
  const local = instant(input.localUpdatedAt);
  // A clock that does not read never overwrites local data.
  if (Number.isNaN(remote)) return "keep_local_and_record";
  if (Number.isNaN(local)) return "apply_remote";
  if (remote > local) return "apply_remote";
  if (local > remote) return "keep_local_and_record";
  const { remoteDeviceUuid: r, localDeviceUuid: l } = input;
  if (r && l && r !== l) return r > l ? "apply_remote" : "keep_local_and_record";
  return "noop";
}

/** Fields that differ between devices by nature (ids, local times) and say nothing of content. */
export const IGNORED_COMPARE_FIELDS: ReadonlySet<string> = new Set([
  "id",
  "sync_id",
  "enfant_id",
  "enfant_sync_id",
  "photo_path",
  "date_creation",
  "date_modification",
  "date_generation",
  "created_at",
  "updated_at",
  "statistiques",
  "contexte",
]);

const isPlainObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);

/** A form in which equal content compares equal: booleans as 1/0, scalar lists sorted, keys sorted. */
export function canonicalValue(value: unknown): unknown {
  if (value === undefined || value === null) return null;
  if (value === true) return 1;
  if (value === false) return 0;
  if (Array.isArray(value)) {
    const items = value.map(canonicalValue);
    if (items.some((i) => typeof i === "object" && i !== null)) return items;
    return items
      .map((i) => ({ i, text: typeof i === "string" ? i : JSON.stringify(i) }))
      .sort((a, b) => (a.text < b.text ? -1 : a.text > b.text ? 1 : 0))
      .map((x) => x.i);
  }
  if (isPlainObject(value)) {
    const out: Record<string, unknown> = {};
    for (const key of Object.keys(value).sort()) out[key] = canonicalValue(value[key]);
    return out;
  }
  return value;
}

function comparableFields(row: Record<string, unknown>): Map<string, string> {
  const fields = new Map<string, string>();
  for (const [rawName, rawValue] of Object.entries(row)) {
    let name = rawName;
    let value = rawValue;
    if (name.endsWith("_json")) {
      name = name.slice(0, -"_json".length);
      if (typeof value === "string") {
        try {
          value = JSON.parse(value);
        } catch {
          // text that is not JSON is compared as text
        }
      }
    }
    if (IGNORED_COMPARE_FIELDS.has(name)) continue;
    fields.set(name, JSON.stringify(canonicalValue(value)));
  }
  return fields;
}

/** Whether the local row already says what the remote payload says (fields only local are not compared). */
export function payloadsEquivalent(local: unknown, remote: unknown): boolean {
  if (!isPlainObject(local) || !isPlainObject(remote)) {
    return JSON.stringify(canonicalValue(local)) === JSON.stringify(canonicalValue(remote));
  }
  const localFields = comparableFields(local);
  for (const [name, text] of comparableFields(remote)) {
    if ((localFields.get(name) ?? "null") !== text) return false;
  }
  return true;
}
