CREATE TABLE IF NOT EXISTS rituels (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nom TEXT NOT NULL,
    moment TEXT NOT NULL,
    duree_min INTEGER,
    contenu TEXT,
    date_creation TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS regles_planning (
    id INTEGER PRIMARY KEY,
    activites_min INTEGER NOT NULL DEFAULT 2,
    activites_max INTEGER NOT NULL DEFAULT 3,
    delai_theme_jours INTEGER NOT NULL DEFAULT 2,
    delai_materiel_jours INTEGER NOT NULL DEFAULT 3,
    langues_par_semaine INTEGER NOT NULL DEFAULT 3,
    adaptation_meteo INTEGER NOT NULL DEFAULT 1,
    inclure_weekend INTEGER NOT NULL DEFAULT 0,
    interieur_si_pluie INTEGER NOT NULL DEFAULT 1,
    exterieur_si_beau INTEGER NOT NULL DEFAULT 1,
    style_pedagogique TEXT NOT NULL DEFAULT 'mixte'
);

INSERT OR IGNORE INTO regles_planning (id) VALUES (1);
