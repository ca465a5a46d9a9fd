import { getDb } from "../data/db";
import { getSettings, setSettings } from "../data/settings";
import { listEnfants, listEnfantsArchives } from "../children/enfants";
import { listMateriel } from "../materials/materiel";
import { loadProfilComplet, profilSyncPayload } from "../profile/profilAm";
import { getDeviceUuid } from "./deviceUuid";
import { REGLAGES_PARTAGES } from "./reglagesPartages";
import { getRowClock, toSyncId, type SyncTable } from "./rowState";
import { syncIdDeLaNotation, syncIdDeLEnfant } from "./syncIds";
import { trackWrite } from "./trackWrite";

// Puts the existing library into the outbox: once after an account is connected, and again
// (forced) when another device appears in the folder. Every row keeps its own clock, so a re-send
// never stamps an old version over newer edits another device made meanwhile.

export const SEEDED_KEY = "sync.seeded";
const PHOTO_DAYS = 30;

export interface SeedResult {
  enfants: number;
  materiel: number;
  planning: number;
  ratings: number;
  photos: number;
  skipped: boolean;
}

const dayKey = (d: Date) =>
  `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

function parsedList(json: string): unknown[] {
  try {
    const value: unknown = JSON.parse(json);
    return Array.isArray(value) ? value : [];
  } catch {
    return [];
  }
}

/**
 * The row's clock: its own time, or the clock of its last change recorded or applied here when
 * that is later (a child keeps only its creation time). Going back to the older time would let
 * another device's edit, older than that change, win here once it arrives.
 */
async function rowClock(tableName: SyncTable, rowId: string | number, own: string): Promise<string> {
  const recorded = await getRowClock(tableName, await toSyncId(tableName, String(rowId), await getDeviceUuid()));
  return recorded !== null && Date.parse(recorded) > Date.parse(own) ? recorded : own;
}

/**
 * The clock of a row that keeps no time of its own (the profile, a shared setting): that of its
 * last change recorded or applied here, else now. "Now" on a re-send would make this device's
 * version beat a newer edit of the other device that this cycle has not read yet.
 */
async function lastClock(tableName: SyncTable, syncId: string, now: string): Promise<string> {
  const recorded = await getRowClock(tableName, syncId);
  return recorded !== null && !Number.isNaN(Date.parse(recorded)) ? recorded : now;
}

export async function seedExistingRowsForSync(force = false): Promise<SeedResult> {
  const result: SeedResult = { enfants: 0, materiel: 0, planning: 0, ratings: 0, photos: 0, skipped: false };
  if (!force && (await getSettings(SEEDED_KEY))) return { ...result, skipped: true };
  const now = new Date().toISOString();
  const db = await getDb();

  try {
    const profil = await loadProfilComplet();
    if (profil.prenom || profil.nom) {
      const rowUpdatedAt = await lastClock("profil_am", "1", now);
      await trackWrite({ tableName: "profil_am", rowId: 1, op: "update", payload: profilSyncPayload(profil), rowUpdatedAt });
    }
  } catch (error) {
    console.warn("[sync] amorçage du profil KO (ignoré) :", error);
  }

  for (const enfant of [...(await listEnfants()), ...(await listEnfantsArchives())]) {
    const record = enfant as unknown as Record<string, unknown>;
    const clock = await rowClock("enfants", enfant.id, String(record.date_creation ?? now));
    await trackWrite({ tableName: "enfants", rowId: enfant.id, op: "insert", payload: record, forcePhoto: true, rowUpdatedAt: clock, asHeld: true });
    result.enfants += 1;
  }

  for (const materiel of await listMateriel()) {
    const record = materiel as unknown as Record<string, unknown>;
    const own = (record.date_modification as string | null) || (record.date_creation as string | null) || now;
    const clock = await rowClock("materiel", materiel.id, own);
    await trackWrite({ tableName: "materiel", rowId: materiel.id, op: "insert", payload: record, forcePhoto: true, rowUpdatedAt: clock });
    result.materiel += 1;
  }

  const plans = await db.select<{ date: string; profil_id: number; plages_json: string; date_generation: string }>(
    "SELECT p.date, p.profil_id, p.plages_json, p.date_generation FROM planning p " +
      "WHERE p.date_generation = (SELECT MAX(q.date_generation) FROM planning q WHERE q.date = p.date) GROUP BY p.date ORDER BY p.date",
  );
  for (const p of plans) {
    await trackWrite({
      tableName: "planning",
      rowId: p.date,
      op: "update",
      payload: { date: p.date, profil_id: p.profil_id, plages: parsedList(p.plages_json) },
      rowUpdatedAt: await rowClock("planning", p.date, p.date_generation),
    });
    result.planning += 1;
  }

  const ratings = await db.select<{
    enfant_id: number;
    planning_date: string;
    plage_id: number;
    activite_id: string;
    value: string;
    note: string | null;
    created_at: string;
    updated_at: string | null;
  }>("SELECT * FROM ratings ORDER BY planning_date, id");
  for (const r of ratings) {
    const rowId = await syncIdDeLaNotation(r.enfant_id, r.planning_date, r.plage_id);
    await trackWrite({
      tableName: "ratings",
      rowId,
      op: "update",
      payload: {
        enfant_sync_id: await syncIdDeLEnfant(r.enfant_id),
        planning_date: r.planning_date,
        plage_id: r.plage_id,
        activite_id: r.activite_id,
        value: r.value,
        note: r.note,
        created_at: r.created_at,
      },
      rowUpdatedAt: await rowClock("ratings", rowId, r.updated_at ?? r.created_at),
    });
    result.ratings += 1;
  }

  const since = new Date();
  since.setDate(since.getDate() - PHOTO_DAYS);
  const photos = await db.select<{
    id: number;
    enfant_id: number;
    date: string;
    plage_id: number | null;
    activite_id: string | null;
    photo_path: string;
    legende: string | null;
    inclure_compte_rendu: number;
    created_at: string;
    updated_at: string | null;
  }>("SELECT * FROM photos_moment WHERE date >= $1 ORDER BY id", [dayKey(since)]);
  for (const p of photos) {
    await trackWrite({
      tableName: "photos_moment",
      rowId: p.id,
      op: "insert",
      payload: {
        enfant_sync_id: await syncIdDeLEnfant(p.enfant_id),
        date: p.date,
        plage_id: p.plage_id,
        activite_id: p.activite_id,
        photo_path: p.photo_path,
        legende: p.legende,
        inclure_compte_rendu: p.inclure_compte_rendu ? 1 : 0,
        created_at: p.created_at,
      },
      forcePhoto: true,
      rowUpdatedAt: await rowClock("photos_moment", p.id, p.updated_at ?? p.created_at),
    });
    result.photos += 1;
  }

  try {
    for (const key of REGLAGES_PARTAGES) {
      const value = await getSettings(key);
      if (value === null) continue;
      await trackWrite({ tableName: "settings", rowId: key, op: "update", payload: { key, value }, rowUpdatedAt: await lastClock("settings", key, now) });
    }
  } catch (error) {
    console.warn("[sync/seed] réglages partagés non amorcés (ignoré) :", error);
  }

  await setSettings(SEEDED_KEY, now);
  return result;
}

export function describeSeed(r: SeedResult): string {
  return `${r.enfants} enfant(s), ${r.materiel} matériel(s), ${r.planning} planning(s), ${r.ratings} notation(s), ${r.photos} photo(s)`;
}
