import { getDeviceUuid } from "./deviceUuid";
import { toLocalId, toSyncId } from "./rowState";

// Sync ids of the rows keyed by a child: ratings (child, date, slot) and daily reports
// (child, date). The child part is itself a sync id, so ids are split from their end.

export const SYNC_ID_SEPARATOR = "#";

const DATE = /^\d{4}-\d{2}-\d{2}$/;

export async function syncIdDeLEnfant(enfantId: number): Promise<string> {
  return toSyncId("enfants", String(enfantId), await getDeviceUuid());
}

export async function enfantLocalIdDepuisSyncId(enfantSyncId: string): Promise<number | null> {
  const local = await toLocalId("enfants", enfantSyncId, await getDeviceUuid());
  if (local === null || local === "") return null;
  const id = Number(local);
  return Number.isFinite(id) ? id : null;
}

export async function syncIdDeLaNotation(enfantId: number, planningDate: string, plageId: number): Promise<string> {
  return [await syncIdDeLEnfant(enfantId), planningDate, String(plageId)].join(SYNC_ID_SEPARATOR);
}

export async function syncIdDuCarnet(enfantId: number, date: string): Promise<string> {
  return [await syncIdDeLEnfant(enfantId), date].join(SYNC_ID_SEPARATOR);
}

export interface SyncIdNotation {
  enfantSyncId: string;
  planningDate: string;
  plageId: number;
}

export function decomposerSyncIdNotation(syncId: string): SyncIdNotation | null {
  const parts = syncId.split(SYNC_ID_SEPARATOR);
  if (parts.length < 3) return null;
  const plage = parts[parts.length - 1]!;
  const planningDate = parts[parts.length - 2]!;
  const enfantSyncId = parts.slice(0, -2).join(SYNC_ID_SEPARATOR);
  if (enfantSyncId === "" || !DATE.test(planningDate) || !/^-?\d+$/.test(plage)) return null;
  return { enfantSyncId, planningDate, plageId: Number.parseInt(plage, 10) };
}

export interface SyncIdCarnet {
  enfantSyncId: string;
  date: string;
}

export function decomposerSyncIdCarnet(syncId: string): SyncIdCarnet | null {
  const parts = syncId.split(SYNC_ID_SEPARATOR);
  if (parts.length < 2) return null;
  const date = parts[parts.length - 1]!;
  const enfantSyncId = parts.slice(0, -1).join(SYNC_ID_SEPARATOR);
  if (enfantSyncId === "" || !DATE.test(date)) return null;
  return { enfantSyncId, date };
}
