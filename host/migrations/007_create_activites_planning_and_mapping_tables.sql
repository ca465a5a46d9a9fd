CREATE TABLE IF NOT EXISTS activites (
    id TEXT PRIMARY KEY,
    titre TEXT NOT NULL,
    theme_principal TEXT NOT NULL,
    themes_secondaires_json TEXT,
    age_min_mois INTEGER NOT NULL,
    age_max_mois INTEGER NOT NULL,
    duree_min_min INTEGER NOT NULL,
    duree_max_min INTEGER NOT NULL,
    nb_enfants_min INTEGER,
    nb_enfants_max INTEGER,
    materiel_texte TEXT,
    lieu TEXT NOT NULL,
    autonomie_am TEXT,
    energie_enfant TEXT,
    deroule TEXT,
    benefices TEXT,
    variations TEXT,
    conseils_securite TEXT,
    saisonnalite TEXT,
    est_personnel INTEGER NOT NULL DEFAULT 0,
    date_creation TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS activite_materiel_mapping (
    activite_id TEXT NOT NULL,
    materiel_id INTEGER NOT NULL,
    PRIMARY KEY (activite_id, materiel_id),
    FOREIGN KEY (activite_id) REFERENCES activites (id) ON DELETE CASCADE,
    FOREIGN KEY (materiel_id) REFERENCES materiel (id) ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS planning (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    date TEXT NOT NULL,
    profil_id INTEGER NOT NULL,
    plages_json TEXT NOT NULL,
    statistiques_json TEXT,
    contexte_json TEXT,
    date_generation TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS idx_planning_date ON planning (date);
