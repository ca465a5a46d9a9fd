import { addDays, toDateKey } from "../data/dates";
import { getDb } from "../data/db";
import { trackWrite } from "../sync/trackWrite";

// Photos of the moment: taken on the phone, tied to one child (the permission to photograph is
// given child by child), to one of the day's slots or to the day as a whole. At most two per
// child, day and slot.

export interface PhotoMoment {
  id: number;
  enfantId: number;
  date: string;
  plageId: number | null;
  activiteId: string | null;
  photoPath: string;
  legende: string | null;
  inclureCompteRendu: boolean;
  createdAt: string;
  updatedAt: string | null;
}

export const MAX_PHOTOS_PAR_PLAGE = 2;
export const JOURS_RETENTION_PHOTOS = 30;

export class TropDePhotosError extends Error {
  override name = "TropDePhotosError";
  constructor(readonly max: number) {
    super(`[photos-moment.repo] ${max} photos maximum pour cette activité`);
  }
}

const DATE = /^\d{4}-\d{2}-\d{2}$/;

/** The two shapes a picture reference may take: a stored file or an inline JPEG/PNG/WebP. */
const REFERENCE_PHOTO =
  /^(photos\/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.jpg|data:image\/(jpeg|png|webp);base64,[A-Za-z0-9+/=\s]+)$/;

export function isReferencePhoto(ref: string): boolean {
  return REFERENCE_PHOTO.test(ref);
}

function verifierDate(date: string): void {
  if (!DATE.test(date)) throw new Error(`[photos-moment.repo] date format invalide : ${date}`);
}

const COLONNES =
  "id, enfant_id, date, plage_id, activite_id, photo_path, legende, inclure_compte_rendu, created_at, updated_at";

type Ligne = Record<string, unknown>;

const nombreOuNull = (v: unknown) => (v === null || v === undefined ? null : Number(v));
const texteOuNull = (v: unknown) => (typeof v === "string" ? v : null);

function lireLigne(l: Ligne): PhotoMoment {
  return {
    id: Number(l.id),
    enfantId: Number(l.enfant_id),
    date: String(l.date),
    plageId: nombreOuNull(l.plage_id),
    activiteId: texteOuNull(l.activite_id),
    photoPath: String(l.photo_path ?? ""),
    legende: texteOuNull(l.legende),
    inclureCompteRendu: Number(l.inclure_compte_rendu) !== 0,
    createdAt: String(l.created_at),
    updatedAt: texteOuNull(l.updated_at),
  };
}

async function lire(id: number): Promise<PhotoMoment | null> {
  const db = await getDb();
  const rows = await db.select<Ligne>(`SELECT ${COLONNES} FROM photos_moment WHERE id = $1`, [id]);
  return rows[0] ? lireLigne(rows[0]) : null;
}

async function journaliser(photo: PhotoMoment, op: "insert" | "update"): Promise<void> {
  try {
    const { syncIdDeLEnfant } = await import("../sync/syncIds");
    await trackWrite({
      tableName: "photos_moment",
      rowId: photo.id,
      op,
      rowUpdatedAt: photo.updatedAt ?? photo.createdAt,
      payload: {
        enfant_sync_id: await syncIdDeLEnfant(photo.enfantId),
        date: photo.date,
        plage_id: photo.plageId,
        activite_id: photo.activiteId,
        photo_path: photo.photoPath,
        legende: photo.legende,
        inclure_compte_rendu: photo.inclureCompteRendu ? 1 : 0,
        created_at: photo.createdAt,
      },
    });
  } catch (error) {
    console.warn("[photos-moment.repo] journal non écrit (ignoré) :", error);
  }
}

export interface NouvellePhoto {
  enfantId: number;
  date: string;
  plageId: number | null;
  activiteId: string | null;
  photoPath: string;
  legende?: string | null;
}

async function relireEtJournaliser(id: number): Promise<void> {
  const photo = await lire(id);
  if (photo) await journaliser(photo, "update");
}

export const photosMomentRepo = {
  async listPourEnfantEtJour(enfantId: number, date: string): Promise<PhotoMoment[]> {
    verifierDate(date);
    const db = await getDb();
    const rows = await db.select<Ligne>(
      `SELECT ${COLONNES} FROM photos_moment WHERE enfant_id = $1 AND date = $2 ORDER BY id`,
      [enfantId, date],
    );
    return rows.map(lireLigne);
  },

  async listPourJour(date: string): Promise<PhotoMoment[]> {
    verifierDate(date);
    const db = await getDb();
    const rows = await db.select<Ligne>(`SELECT ${COLONNES} FROM photos_moment WHERE date = $1 ORDER BY enfant_id, id`, [
      date,
    ]);
    return rows.map(lireLigne);
  },

  async ajouterPhoto(input: NouvellePhoto): Promise<PhotoMoment> {
    verifierDate(input.date);
    const ref = input.photoPath.trim();
    if (!ref) throw new Error("[photos-moment.repo] photo vide");
    // Only a stored file or an inline picture: anything else would be read or shown as a path.
    if (!isReferencePhoto(ref)) throw new Error("[photos-moment.repo] référence de photo refusée");
    const db = await getDb();
    const compte = await db.select<{ n: number }>(
      "SELECT COUNT(*) AS n FROM photos_moment WHERE enfant_id = $1 AND date = $2 AND plage_id IS $3",
      [input.enfantId, input.date, input.plageId],
    );
    if (Number(compte[0]?.n ?? 0) >= MAX_PHOTOS_PAR_PLAGE) throw new TropDePhotosError(MAX_PHOTOS_PAR_PLAGE);
    const { lastInsertId } = await db.execute(
      "INSERT INTO photos_moment (enfant_id, date, plage_id, activite_id, photo_path, legende, inclure_compte_rendu, " +
        "created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6, 1, $7, NULL)",
      [input.enfantId, input.date, input.plageId, input.activiteId, ref, input.legende ?? null, new Date().toISOString()],
    );
    const photo = await lire(lastInsertId);
    if (!photo) throw new Error("[photos-moment.repo] photo introuvable après insertion");
    await journaliser(photo, "insert");
    return photo;
  },

  async setLegende(id: number, legende: string | null): Promise<void> {
    const db = await getDb();
    await db.execute("UPDATE photos_moment SET legende = $1, updated_at = $2 WHERE id = $3", [
      legende?.trim() || null,
      new Date().toISOString(),
      id,
    ]);
    await relireEtJournaliser(id);
  },

  async setInclusion(id: number, inclure: boolean): Promise<void> {
    const db = await getDb();
    await db.execute("UPDATE photos_moment SET inclure_compte_rendu = $1, updated_at = $2 WHERE id = $3", [
      inclure ? 1 : 0,
      new Date().toISOString(),
      id,
    ]);
    await relireEtJournaliser(id);
  },

  async supprimer(id: number): Promise<void> {
    const db = await getDb();
    await db.execute("DELETE FROM photos_moment WHERE id = $1", [id]);
    await trackWrite({ tableName: "photos_moment", rowId: id, op: "delete", payload: {} });
  },

  /** Removes the photos dated before the day, on this device only; answers how many. */
  async purgePhotosAvant(date: string): Promise<number> {
    verifierDate(date);
    const db = await getDb();
    const compte = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM photos_moment WHERE date < $1", [date]);
    const n = Number(compte[0]?.n ?? 0);
    if (n > 0) await db.execute("DELETE FROM photos_moment WHERE date < $1", [date]);
    return n;
  },

  purgeRetention(aujourdhui: Date = new Date()): Promise<number> {
    return photosMomentRepo.purgePhotosAvant(toDateKey(addDays(aujourdhui, -JOURS_RETENTION_PHOTOS)));
  },
};
