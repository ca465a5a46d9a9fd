import { getDb } from "../data/db";
import type { CategorieMateriel, FamilleCategories } from "./types";

// The fixed two-level category taxonomy, seeded by the schema and only ever read.

interface CategorieRow {
  id: string;
  parent_id: string | null;
  est_famille: number;
  label: string;
  emoji: string;
  ordre: number;
  est_personnel: number;
}

const collation = new Intl.Collator("fr");

const parOrdreEtLabel = (a: CategorieMateriel, b: CategorieMateriel) =>
  a.ordre - b.ordre || collation.compare(a.label, b.label);

export async function loadCategoriesTree(): Promise<FamilleCategories[]> {
  const db = await getDb();
  const rows = await db.select<CategorieRow>(
    `SELECT id, parent_id, est_famille, label, emoji, ordre, est_personnel FROM categories_materiel
     ORDER BY est_famille DESC, ordre ASC, label ASC`,
  );
  const familles: CategorieMateriel[] = [];
  const groupes = new Map<string, CategorieMateriel[]>();
  for (const row of rows) {
    const categorie: CategorieMateriel = {
      id: row.id,
      parentId: row.parent_id ?? null,
      estFamille: row.est_famille === 1,
      label: row.label,
      emoji: row.emoji,
      ordre: row.ordre,
      estPersonnel: row.est_personnel === 1,
    };
    if (categorie.estFamille) familles.push(categorie);
    else if (categorie.parentId) {
      const groupe = groupes.get(categorie.parentId);
      if (groupe) groupe.push(categorie);
      else groupes.set(categorie.parentId, [categorie]);
    }
  }
  return familles.map((famille) => ({
    famille,
    categories: [...(groupes.get(famille.id) ?? [])].sort(parOrdreEtLabel),
  }));
}
