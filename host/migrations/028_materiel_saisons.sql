ALTER TABLE materiel ADD COLUMN saisons_json TEXT;
