import { getDb } from "../data/db";
import { deletePhoto } from "../data/photos";

// Erasing families of records on this device only: nothing is journalled for the other device.
// Categories run in a fixed order whatever the order asked, one statement at a time; a failure
// stops there and what was erased before it stays erased.

export type ReinitCategoryId = "profil" | "enfants" | "materiel" | "planning";

export interface ReinitCategory {
  id: ReinitCategoryId;
  labelKey: string;
  descriptionKey: string;
}

export const REINIT_CATEGORIES: readonly ReinitCategory[] = (["profil", "enfants", "materiel", "planning"] as const).map(
  (id) => ({
    id,
    labelKey: `reglages.reinit.category_${id}_label`,
    descriptionKey: `reglages.reinit.category_${id}_description`,
  }),
);

const ERASE_ORDER: readonly ReinitCategoryId[] = ["planning", "materiel", "enfants", "profil"];

async function run(statements: readonly string[]): Promise<void> {
  const db = await getDb();
  for (const sql of statements) await db.execute(sql);
}

/** Deletes the picture files the table's rows name; only "photos/<file>" references are files. */
export async function deletePhotoFilesOf(table: "enfants" | "materiel"): Promise<void> {
  const db = await getDb();
  const rows = await db.select<{ photo_path: string }>(
    `SELECT photo_path FROM ${table} WHERE photo_path IS NOT NULL AND photo_path <> ''`,
  );
  for (const row of rows) await deletePhoto(row.photo_path);
}

export async function resetPlanning(): Promise<void> {
  await run(["DELETE FROM planning", "DELETE FROM evaluations", "DELETE FROM activites WHERE est_personnel = 1"]);
}

export async function resetMateriel(): Promise<void> {
  await deletePhotoFilesOf("materiel");
  await run(["DELETE FROM activite_materiel_mapping", "DELETE FROM materiel"]);
}

export async function resetEnfants(): Promise<void> {
  await deletePhotoFilesOf("enfants");
  await run(["DELETE FROM enfants"]);
}

export async function resetProfil(): Promise<void> {
  await run([
    "DELETE FROM profil_am",
    "DELETE FROM horaires",
    "DELETE FROM plages",
    "DELETE FROM profils_journee",
    "DELETE FROM rituels",
    "DELETE FROM regles_planning",
    "DELETE FROM preferences_themes",
    "DELETE FROM settings WHERE key IN ('wizard_completed', 'wizard_current_step')",
  ]);
}

const ERASERS: Record<ReinitCategoryId, () => Promise<void>> = {
  planning: resetPlanning,
  materiel: resetMateriel,
  enfants: resetEnfants,
  profil: resetProfil,
};

export async function resetCategories(ids: readonly ReinitCategoryId[]): Promise<void> {
  for (const id of ERASE_ORDER) {
    if (ids.includes(id)) await ERASERS[id]();
  }
}
