CREATE TABLE IF NOT EXISTS photos_moment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    enfant_id INTEGER NOT NULL,
    date TEXT NOT NULL,
    plage_id INTEGER,
    activite_id TEXT,
    photo_path TEXT NOT NULL,
    legende TEXT,
    inclure_compte_rendu INTEGER NOT NULL DEFAULT 1,
    created_at TEXT NOT NULL,
    updated_at TEXT
);

CREATE INDEX IF NOT EXISTS idx_photos_moment_enfant_date ON photos_moment (enfant_id, date DESC);
CREATE INDEX IF NOT EXISTS idx_photos_moment_date ON photos_moment (date DESC);
