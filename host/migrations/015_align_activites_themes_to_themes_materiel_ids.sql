-- Brings the themes of activites onto the ids of themes_materiel. Values outside the mapping
-- are left for the guard below, which fails the whole migration rather than keep them.
CREATE TEMP TABLE IF NOT EXISTS _theme_mapping (
    valeur TEXT PRIMARY KEY,
    theme_id TEXT NOT NULL
);

INSERT OR IGNORE INTO _theme_mapping (valeur, theme_id) VALUES
    ('motricite_globale', 'motricite_globale'),
    ('motricite_fine', 'motricite_fine'),
    ('langage', 'langage'),
    ('sensoriel', 'sensoriel'),
    ('jeu_symbolique', 'jeu_symbolique'),
    ('creatif', 'creatif'),
    ('musical', 'musical'),
    ('logique', 'logique'),
    ('nature', 'nature'),
    ('Motricité globale', 'motricite_globale'),
    ('Motricité fine', 'motricite_fine'),
    ('Langage', 'langage'),
    ('Sensoriel', 'sensoriel'),
    ('Jeu symbolique', 'jeu_symbolique'),
    ('Créatif', 'creatif'),
    ('Musical', 'musical'),
    ('Logique', 'logique'),
    ('Nature', 'nature'),
    ('Articulation', 'langage'),
    ('Autonomie', 'motricite_fine'),
    ('Calme', 'sensoriel'),
    ('Cognitif', 'logique'),
    ('Cohésion', 'langage'),
    ('Concentration', 'logique'),
    ('Confiance', 'motricite_globale'),
    ('Coordination', 'motricite_globale'),
    ('Découverte', 'sensoriel'),
    ('Expression', 'creatif'),
    ('Imagination', 'jeu_symbolique'),
    ('Imitation', 'jeu_symbolique'),
    ('Motricité', 'motricite_globale'),
    ('Mémoire', 'logique'),
    ('Patience', 'logique'),
    ('Premiers apprentissages', 'logique'),
    ('Symbolique', 'jeu_symbolique'),
    ('Vocabulaire', 'langage'),
    ('Écoute', 'musical'),
    ('Émotions', 'jeu_symbolique'),
    ('Équilibre', 'motricite_globale');

UPDATE activites
SET theme_principal = (SELECT m.theme_id FROM _theme_mapping AS m WHERE m.valeur = activites.theme_principal)
WHERE theme_principal IN (SELECT valeur FROM _theme_mapping);

-- Secondary themes: mapped, without the main theme, each kept once in order of first appearance.
UPDATE activites
SET themes_secondaires_json = (
    SELECT json_group_array(t.theme)
    FROM (
        SELECT COALESCE(m.theme_id, e.value) AS theme, MIN(e.id) AS premier
        FROM json_each(activites.themes_secondaires_json) AS e
        LEFT JOIN _theme_mapping AS m ON m.valeur = e.value
        WHERE COALESCE(m.theme_id, e.value) IS NOT activites.theme_principal
        GROUP BY 1
        ORDER BY premier
    ) AS t
)
WHERE themes_secondaires_json IS NOT NULL AND json_valid(themes_secondaires_json);

-- The guard: any theme left outside the nine ids (or a null element) fails the CHECK.
CREATE TEMP TABLE IF NOT EXISTS _theme_guard (
    theme_id TEXT NOT NULL CONSTRAINT theme_id_connu CHECK (theme_id IN ('motricite_globale', 'motricite_fine', 'langage', 'sensoriel', 'jeu_symbolique', 'creatif', 'musical', 'logique', 'nature'))
);

INSERT INTO _theme_guard (theme_id)
SELECT DISTINCT theme_principal FROM activites;

INSERT INTO _theme_guard (theme_id)
SELECT DISTINCT e.value
FROM activites AS a,
     json_each(CASE WHEN json_valid(a.themes_secondaires_json) THEN a.themes_secondaires_json ELSE '[]' END) AS e
WHERE a.themes_secondaires_json IS NOT NULL;

DROP TABLE _theme_guard;
DROP TABLE _theme_mapping;
