import type { Materiel } from "./types";

// A material for tests: available, untagged, with only what a test states.
export function materielFixture(id: number, nom: string, champs: Partial<Materiel> = {}): Materiel {
  return {
    id,
    nom,
    photo_path: null,
    themes: [],
    categories: [],
    saisons: [],
    age_min_mois: null,
    lieu: null,
    notes: null,
    est_disponible: true,
    date_creation: "2026-01-01T00:00:00.000Z",
    date_modification: null,
    ...champs,
  };
}
