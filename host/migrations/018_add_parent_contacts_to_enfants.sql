ALTER TABLE enfants ADD COLUMN parent1_nom TEXT;
ALTER TABLE enfants ADD COLUMN parent1_tel TEXT;
ALTER TABLE enfants ADD COLUMN parent1_email TEXT;
ALTER TABLE enfants ADD COLUMN parent2_nom TEXT;
ALTER TABLE enfants ADD COLUMN parent2_tel TEXT;
ALTER TABLE enfants ADD COLUMN parent2_email TEXT;
