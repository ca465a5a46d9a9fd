CREATE TABLE IF NOT EXISTS evaluations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    activite_id TEXT NOT NULL,
    date TEXT NOT NULL,
    evaluation TEXT NOT NULL,
    enfants_concernes_json TEXT,
    date_evaluation TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS idx_eval_activite ON evaluations (activite_id);
CREATE INDEX IF NOT EXISTS idx_eval_date ON evaluations (date);
