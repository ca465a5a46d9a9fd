ALTER TABLE comptes_rendus_jour ADD COLUMN file_path TEXT;
