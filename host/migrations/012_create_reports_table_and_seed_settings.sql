CREATE TABLE IF NOT EXISTS reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    enfant_id INTEGER NOT NULL REFERENCES enfants (id) ON DELETE CASCADE,
    period_start TEXT NOT NULL,
    period_end TEXT NOT NULL,
    mode TEXT NOT NULL CHECK (mode IN ('semaine', 'mois', 'perso')),
    generated_at TEXT NOT NULL DEFAULT (datetime('now')),
    file_path TEXT NOT NULL,
    theme_used TEXT NOT NULL,
    sections_enabled_json TEXT NOT NULL,
    file_exists INTEGER NOT NULL DEFAULT 1
);

CREATE INDEX IF NOT EXISTS idx_reports_enfant_generated ON reports (enfant_id, generated_at DESC);

INSERT OR IGNORE INTO settings (key, value) VALUES
    ('report.theme_default', 'doux-pastel'),
    ('report.message_fin', 'Merci d''avoir confié votre enfant à mes soins. Chaque semaine est une nouvelle aventure que nous partageons. N''hésitez pas à m''écrire ou m''appeler pour échanger sur tout ce qui vous intéresse dans ce compte-rendu.'),
    ('report.sections_enabled_json', '{"equilibre":true,"temps_forts":true,"preferences":true,"a_venir":true}'),
    ('report.include_photos_default', 'true'),
    ('report.accent_moderne', 'terracotta');
