import type BetterSqlite3 from "better-sqlite3";
import type { Activite } from "./types";

// Small activity fixtures for the tests of the catalogue and of the planning filters.

export function activiteFixture(champs: Partial<Activite> = {}): Activite {
  return {
    id: "ACT900",
    titre: "Atelier",
    theme_principal: "creatif",
    themes_secondaires: [],
    age_min_mois: 12,
    age_max_mois: 36,
    duree_min_min: 30,
    duree_max_min: 60,
    nb_enfants_min: 1,
    nb_enfants_max: 4,
    materiel_texte: "",
    lieu: "interieur",
    autonomie_am: "moyenne",
    energie_enfant: "calme",
    deroule: "",
    benefices: "",
    variations: "",
    conseils_securite: "",
    saisonnalite: "Toute l'année",
    saison_debut: null,
    saison_fin: null,
    fete_id: null,
    est_personnel: false,
    ...champs,
  };
}

/** Stores records as the seeder does, one row each, in the order given. */
export function insererActivites(db: BetterSqlite3.Database, activites: readonly Activite[]): void {
  const insert = db.prepare(
    `INSERT INTO activites (id, titre, theme_principal, themes_secondaires_json, age_min_mois, age_max_mois,
       duree_min_min, duree_max_min, nb_enfants_min, nb_enfants_max, materiel_texte, lieu, autonomie_am,
       energie_enfant, deroule, benefices, variations, conseils_securite, saisonnalite, saison_debut, saison_fin,
       fete_id, est_personnel, date_creation)
     VALUES (@id, @titre, @theme_principal, @themes, @age_min_mois, @age_max_mois, @duree_min_min, @duree_max_min,
       @nb_enfants_min, @nb_enfants_max, @materiel_texte, @lieu, @autonomie_am, @energie_enfant, @deroule,
       @benefices, @variations, @conseils_securite, @saisonnalite, @saison_debut, @saison_fin, @fete_id,
       @personnel, '2026-01-01T00:00:00.000Z')`,
  );
  for (const { textes_fr: _, ...a } of activites) {
    insert.run({ ...a, themes: JSON.stringify(a.themes_secondaires), personnel: a.est_personnel ? 1 : 0 });
  }
}
