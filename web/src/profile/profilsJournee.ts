import { getDb, type SqlValue } from "../data/db";
import {
  buildSemaineStandardPlages,
  HEURE_ACCUEIL_DEFAUT,
  HEURE_DEPART_DEFAUT,
  NOM_SEMAINE_STANDARD,
  type PlageChamps,
  type PlageHoraire,
  type PlageInput,
  type ProfilJournee,
  type TypePlage,
} from "./plages";
import { texteOuNull } from "./semaine";

// Day profiles and their time slots (tables `profils_journee` and `plages`). Both stay on
// this device: nothing here is journalled.

interface PlageRow extends Omit<PlageHoraire, "est_protegee" | "type"> {
  type: string;
  est_protegee: number;
}

const PLAGE_COLUMNS = "id, profil_id, nom, type, heure_debut, heure_fin, contenu, est_protegee";

export async function listProfilsJournee(): Promise<ProfilJournee[]> {
  const db = await getDb();
  const rows = await db.select<{ id: number; nom: string; is_default: number }>(
    "SELECT id, nom, is_default FROM profils_journee ORDER BY id ASC",
  );
  return rows.map((r) => ({ id: r.id, nom: r.nom, is_default: r.is_default === 1 }));
}

export async function createProfilJournee(nom: string, isDefault = false): Promise<number> {
  const db = await getDb();
  const { lastInsertId } = await db.execute("INSERT INTO profils_journee (nom, is_default) VALUES ($1, $2)", [
    nom.trim(),
    isDefault ? 1 : 0,
  ]);
  return lastInsertId;
}

export async function renameProfilJournee(id: number, nom: string): Promise<void> {
  const db = await getDb();
  await db.execute("UPDATE profils_journee SET nom = $1 WHERE id = $2", [nom.trim(), id]);
}

/**
 * Its slots go with it (ON DELETE CASCADE). When it was the default, the lowest remaining id
 * becomes the default, so that one profile is always flagged while any is left.
 */
export async function deleteProfilJournee(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM profils_journee WHERE id = $1", [id]);
  await db.execute(
    "UPDATE profils_journee SET is_default = 1 WHERE id = (SELECT MIN(id) FROM profils_journee) " +
      "AND NOT EXISTS (SELECT 1 FROM profils_journee WHERE is_default = 1)",
  );
}

/** The profile flagged default, else the lowest id, else null. */
export async function getDefaultProfilJourneeId(): Promise<number | null> {
  const db = await getDb();
  const flagged = await db.select<{ id: number }>("SELECT id FROM profils_journee WHERE is_default = 1 LIMIT 1");
  if (flagged[0]) return flagged[0].id;
  const first = await db.select<{ id: number | null }>("SELECT MIN(id) AS id FROM profils_journee");
  return first[0]?.id ?? null;
}

export async function listPlages(profilId: number): Promise<PlageHoraire[]> {
  const db = await getDb();
  const rows = await db.select<PlageRow>(
    `SELECT ${PLAGE_COLUMNS} FROM plages WHERE profil_id = $1 ORDER BY heure_debut ASC, id ASC`,
    [profilId],
  );
  return rows.map((r) => ({ ...r, type: r.type as TypePlage, est_protegee: r.est_protegee === 1 }));
}

/** The six columns a slot's form writes, normalised: name and content trimmed, empty content as NULL. */
function plageValues(p: PlageChamps | Omit<PlageInput, "profil_id">): SqlValue[] {
  return [p.nom.trim(), p.type, p.heure_debut, p.heure_fin, texteOuNull(p.contenu), p.est_protegee ? 1 : 0];
}

export async function createPlage(plage: PlageInput): Promise<number> {
  const db = await getDb();
  const { lastInsertId } = await db.execute(
    "INSERT INTO plages (profil_id, nom, type, heure_debut, heure_fin, contenu, est_protegee) " +
      "VALUES ($1, $2, $3, $4, $5, $6, $7)",
    [plage.profil_id, ...plageValues(plage)],
  );
  return lastInsertId;
}

export async function updatePlage(id: number, plage: PlageChamps): Promise<void> {
  const db = await getDb();
  await db.execute(
    "UPDATE plages SET nom = $1, type = $2, heure_debut = $3, heure_fin = $4, contenu = $5, est_protegee = $6 WHERE id = $7",
    [...plageValues(plage), id],
  );
}

export async function deletePlage(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM plages WHERE id = $1", [id]);
}

/** Copies every slot of the source, in its order, as one statement: all of them or none. */
export async function copyPlages(sourceProfilId: number, targetProfilId: number): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO plages (profil_id, nom, type, heure_debut, heure_fin, contenu, est_protegee) " +
      "SELECT $2, nom, type, heure_debut, heure_fin, contenu, est_protegee FROM plages " +
      "WHERE profil_id = $1 ORDER BY heure_debut ASC, id ASC",
    [sourceProfilId, targetProfilId],
  );
}

/** Inserts the slots into a profile as one statement: all of them or none. */
async function insertPlages(profilId: number, plages: readonly PlageChamps[]): Promise<void> {
  if (plages.length === 0) return;
  const values: SqlValue[] = [];
  const rows = plages.map((p) => {
    const start = values.length;
    values.push(profilId, ...plageValues(p));
    return `(${Array.from({ length: 7 }, (_, i) => `$${start + i + 1}`).join(", ")})`;
  });
  const db = await getDb();
  await db.execute(
    `INSERT INTO plages (profil_id, nom, type, heure_debut, heure_fin, contenu, est_protegee) VALUES ${rows.join(", ")}`,
    values,
  );
}

/**
 * Creates a profile and fills it; when filling fails, the new profile is removed again so
 * that no half-made profile is left behind, and the failure reaches the caller.
 */
async function createProfilRempli(nom: string, isDefault: boolean, remplir: (id: number) => Promise<void>): Promise<number> {
  const id = await createProfilJournee(nom, isDefault);
  try {
    await remplir(id);
  } catch (error) {
    await deleteProfilJournee(id).catch((cleanup: unknown) =>
      console.error("[profils-journee] removing the unfinished profile failed:", cleanup),
    );
    throw error;
  }
  return id;
}

/** A new profile (not default) that starts as a copy of the source's slots, or empty without a source. */
export function createProfilJourneeCopie(nom: string, sourceProfilId: number | null): Promise<number> {
  return createProfilRempli(nom, false, (id) =>
    sourceProfilId === null ? Promise.resolve() : copyPlages(sourceProfilId, id),
  );
}

/** The childminder's first arrival and last departure, with their defaults. */
export async function loadHorairesProfil(): Promise<{ accueil: string; depart: string }> {
  const db = await getDb();
  const rows = await db.select<{ heure_accueil: string | null; heure_dernier_depart: string | null }>(
    "SELECT heure_accueil, heure_dernier_depart FROM profil_am WHERE id = 1",
  );
  return {
    accueil: rows[0]?.heure_accueil ?? HEURE_ACCUEIL_DEFAUT,
    depart: rows[0]?.heure_dernier_depart ?? HEURE_DEPART_DEFAUT,
  };
}

let seedingEnCours: Promise<void> | null = null;

/**
 * Creates "semaine standard" with its eight slots when there is no day profile at all.
 * Callers that overlap (the wizard and the schedule section) share one run, so the check
 * and the creation cannot interleave into two defaults. `profilsLus`: the profiles already
 * being read (the boot reads them with its first reads), rather than a read of its own.
 */
export function seedDefaultProfilJournee(profilsLus?: Promise<ProfilJournee[]>): Promise<void> {
  seedingEnCours ??= seedUneFois(profilsLus).finally(() => {
    seedingEnCours = null;
  });
  return seedingEnCours;
}

async function seedUneFois(profilsLus = listProfilsJournee()): Promise<void> {
  if ((await profilsLus).length > 0) return;
  const { accueil, depart } = await loadHorairesProfil();
  await createProfilRempli(NOM_SEMAINE_STANDARD, true, (id) =>
    insertPlages(id, buildSemaineStandardPlages(accueil, depart)),
  );
}
