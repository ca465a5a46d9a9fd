CREATE TABLE IF NOT EXISTS themes_materiel (
    id TEXT PRIMARY KEY,
    label TEXT NOT NULL,
    color TEXT NOT NULL,
    emoji TEXT NOT NULL,
    ordre INTEGER NOT NULL DEFAULT 0,
    est_personnel INTEGER NOT NULL DEFAULT 0,
    date_creation TEXT NOT NULL
);

INSERT OR IGNORE INTO themes_materiel (id, label, color, emoji, ordre, est_personnel, date_creation) VALUES
    ('motricite_globale', 'motricité globale', '#7BAE7F', '🏃', 1, 0, datetime('now')),
    ('motricite_fine', 'motricité fine', '#F2C94C', '✋', 2, 0, datetime('now')),
    ('langage', 'langage', '#2E5C8A', '💬', 3, 0, datetime('now')),
    ('sensoriel', 'sensoriel', '#C084FC', '👀', 4, 0, datetime('now')),
    ('jeu_symbolique', 'jeu symbolique', '#F472B6', '🧸', 5, 0, datetime('now')),
    ('creatif', 'créatif', '#E8804A', '🎨', 6, 0, datetime('now')),
    ('musical', 'musical', '#818CF8', '🎵', 7, 0, datetime('now')),
    ('logique', 'logique', '#06B6D4', '🧩', 8, 0, datetime('now')),
    ('nature', 'nature', '#059669', '🌳', 9, 0, datetime('now'));
