ALTER TABLE profil_am ADD COLUMN nom TEXT;
ALTER TABLE profil_am ADD COLUMN photo TEXT;
ALTER TABLE profil_am ADD COLUMN numero_agrement TEXT;
ALTER TABLE profil_am ADD COLUMN date_premier_agrement TEXT;
ALTER TABLE profil_am ADD COLUMN capacite_accueil INTEGER DEFAULT 3;
ALTER TABLE profil_am ADD COLUMN adresse TEXT;
ALTER TABLE profil_am ADD COLUMN langue TEXT DEFAULT 'fr';
ALTER TABLE profil_am ADD COLUMN demarrer_par TEXT DEFAULT 'aujourdhui';
ALTER TABLE profil_am ADD COLUMN notifier_changements INTEGER DEFAULT 1;
