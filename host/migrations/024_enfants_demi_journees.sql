ALTER TABLE enfants ADD COLUMN demi_journees_json TEXT;
