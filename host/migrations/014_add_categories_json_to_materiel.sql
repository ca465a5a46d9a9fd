ALTER TABLE materiel ADD COLUMN categories_json TEXT;
