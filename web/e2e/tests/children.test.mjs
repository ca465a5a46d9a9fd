import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

import { App } from '../driver.mjs';

const bodyText = (app) => app.exec('return document.body.innerText.replace(/\\u00a0/g, " ")');
const waitText = (app, text) => app.waitFor(async () => (await bodyText(app)).includes(text), { what: `"${text}"` });
const clickButton = (app, text) =>
  app.waitFor(
    () =>
      app.exec(
        `const b = [...document.querySelectorAll('button')].filter((b) => b.textContent.trim() === arguments[0]).pop();
         if (!b || b.disabled) return false; b.click(); return true;`,
        text,
      ),
    { what: `the button "${text}"` },
  );

/** Waits for the record's section that loads on its own (observed preferences) to be drawn. */
const recordFilled = (app) => app.waitForElement('[data-testid="preferences-peu"]');

/** Leaves the focused field, as a click elsewhere does. */
const blur = (app) => app.exec('document.activeElement.blur()');

/** Chooses a file in a file field the way the file dialog does. */
const chooseFile = (app, css, bytes, name) =>
  app.exec(
    `const input = document.querySelector(arguments[0]);
     const dt = new DataTransfer();
     dt.items.add(new File([new Uint8Array(arguments[1])], arguments[2], { type: 'image/jpeg' }));
     input.files = dt.files;
     input.dispatchEvent(new Event('change', { bubbles: true }));`,
    css,
    bytes,
    name,
  );

e2eTest('children: create in two steps, edit on the record, archive, find in the archives, reactivate and delete', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.navigate('app://localhost/enfants');
    await waitText(app, "vous n'avez pas encore ajouté d'enfant");

    // A blank first name sends her back to step 1 and writes nothing; a photo over 5 MB is refused.
    await app.click('[data-testid="enfant-ajouter"]');
    await chooseFile(app, '[data-testid="enfant-photo"]', 6 * 1024 * 1024, 'grande.jpg');
    await app.waitForToast('cette photo est trop lourde (5 mo max en entrée).');
    await app.click('[data-testid="enfant-form-suivant"]');
    await app.waitFor(async () => (await app.text('[data-testid="enfant-form-titre"]')).includes('(étape 2 sur 2)'), { what: 'step 2' });
    await app.click('[data-testid="enfant-form-enregistrer"]');
    await app.waitForToast("il manque encore le prénom de l'enfant.");
    await app.waitFor(async () => (await app.text('[data-testid="enfant-form-titre"]')).includes('(étape 1 sur 2)'), { what: 'back at step 1' });
    assert.equal((await app.sql('SELECT COUNT(*) AS n FROM enfants'))[0].n, 0);

    await app.type('[data-testid="enfant-prenom"]', 'Léo');
    await app.type('[data-testid="enfant-naissance"]', '15.6.2023');
    await app.click('[data-testid="enfant-form-suivant"]');
    await app.click('[data-testid="presence-jour-mercredi-aprem"]');
    await app.fill('[data-testid="enfant-allergies"]', 'arachide');
    await app.fill('[data-testid="enfant-parent1-email"]', 'claire.martin@exemple.fr');
    await app.screenshot('enfants-formulaire-etape-2');
    await app.click('[data-testid="enfant-form-enregistrer"]');
    await app.waitForToast("bienvenue à Léo parmi vos p'tits loups !");
    await app.waitFor(async () => (await app.findAll('[data-testid="enfant-card"]')).length === 1, { what: 'the card' });
    assert.match(await app.text('[data-testid="enfants-compte"]'), /1 enfant/);
    await app.screenshot('enfants-liste');

    // The record: presence sentence, fields saved when left, permissions at once.
    await app.click('[data-testid="enfant-card"]');
    await app.waitFor(async () => (await app.text('[data-testid="fiche-presence"]')) === 'présent lundi, mardi, mercredi (matin), jeudi et vendredi', {
      what: 'the presence sentence',
    });
    await app.screenshot('enfants-fiche-haut');
    await app.type('[data-testid="fiche-allergies"]', 'arachide, kiwi');
    await blur(app);
    await app.type('[data-testid="fiche-duree-sieste"]', '90');
    await blur(app);
    await clickButton(app, 'autorisations parentales');
    await app.click('[data-testid="fiche-autorisation-sortie"]');
    await app.waitFor(
      async () => {
        const [row] = await app.sql('SELECT allergies, duree_sieste, autorisation_sortie FROM enfants');
        return row.allergies === 'arachide, kiwi' && row.duree_sieste === 90 && row.autorisation_sortie === 1;
      },
      { what: 'the edits in the database' },
    );
    await app.screenshot('enfants-fiche');

    // Archive from the record, find it in the archives, reactivate it.
    await app.click('[data-testid="fiche-archiver"]');
    await clickButton(app, 'oui, archiver');
    await app.waitFor(async () => (await app.url()).endsWith('/enfants'), { what: 'the list' });
    await app.click('[data-testid="archives-toggle"]');
    const ligne = () => app.exec('return document.querySelector("[data-testid=archive-row]")?.textContent ?? ""');
    await app.waitFor(async () => (await ligne()).includes('Léo'), { what: 'Léo in the archives' });
    assert.match(await ligne(), /départ le \d+ \S+ \d{4}/);
    await app.screenshot('enfants-archives');
    await app.click('[data-testid="archive-reactiver"]');
    await clickButton(app, 'oui, réactiver');
    await app.waitForToast('Léo est à nouveau dans la liste.');
    await app.waitFor(async () => (await app.findAll('[data-testid="enfant-card"]')).length === 1, { what: 'Léo back' });

    // Delete: only from the archives, after a dialog that says what stays.
    await app.click('[data-testid="enfant-card"]');
    await recordFilled(app);
    await app.click('[data-testid="fiche-archiver"]');
    await clickButton(app, 'oui, archiver');
    await app.waitFor(async () => (await app.url()).endsWith('/enfants'), { what: 'the list' });
    await app.click('[data-testid="archives-toggle"]');
    await app.click('[data-testid="archive-supprimer"]');
    await waitText(app, 'supprimer définitivement Léo ?');
    assert.match(await bodyText(app), /restent en place : ses photos du moment, le fichier de sa photo/);
    await app.screenshot('enfants-suppression');
    await clickButton(app, 'supprimer définitivement');
    await app.waitForToast('Léo a été supprimé.');
    assert.equal((await app.sql('SELECT COUNT(*) AS n FROM enfants'))[0].n, 0);
    await waitText(app, "vous n'avez pas encore ajouté d'enfant");
  } finally {
    await app.close();
  }
});

/** Chooses a small real picture (drawn in the page) in a file field. */
const chooseImage = (app, css, colour) =>
  app.cmd('POST', '/execute/async', {
    script: `const [css, colour, done] = arguments;
      const canvas = document.createElement('canvas');
      canvas.width = 40; canvas.height = 40;
      const ctx = canvas.getContext('2d'); ctx.fillStyle = colour; ctx.fillRect(0, 0, 40, 40);
      canvas.toBlob((blob) => {
        const dt = new DataTransfer();
        dt.items.add(new File([blob], 'photo.jpg', { type: 'image/jpeg' }));
        const input = document.querySelector(css);
        input.files = dt.files;
        input.dispatchEvent(new Event('change', { bubbles: true }));
        done(true);
      }, 'image/jpeg');`,
    args: [css, colour],
  });

e2eTest('a new photo that cannot be saved leaves the record on its old picture, whose file stays', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.sql(`INSERT INTO enfants (prenom, date_creation, jours_presence_json) VALUES ('Jade', '2026-01-05T08:00:00.000Z', '["lundi"]')`);
    const [{ id }] = await app.sql('SELECT id FROM enfants');
    await app.navigate(`app://localhost/enfants/${id}`);
    await app.waitForElement('[data-testid="fiche-photo"]');
    await chooseImage(app, '[data-testid="fiche-photo"]', '#e97c49');
    await app.waitForToast('photo mise à jour.');
    const [{ photo_path: ancienne }] = await app.sql('SELECT photo_path FROM enfants');
    assert.match(ancienne, /^photos\/.+\.jpg$/);
    const photos = () => readdirSync(join(app.home.dataDir, 'photos')).map((f) => `photos/${f}`);
    assert.deepEqual(photos(), [ancienne]);

    // The next save fails: the record keeps its picture, the old file stays, the new one goes.
    await app.sql(
      "CREATE TRIGGER refuser_photo BEFORE UPDATE OF photo_path ON enfants BEGIN SELECT RAISE(ABORT, 'disque plein'); END",
    );
    await chooseImage(app, '[data-testid="fiche-photo"]', '#2e5a8a');
    await app.waitForToast("impossible d'importer cette photo. réessayez ?");
    assert.deepEqual(await app.sql('SELECT photo_path FROM enfants'), [{ photo_path: ancienne }]);
    await app.waitFor(() => photos().length === 1 && photos()[0] === ancienne, { what: 'only the old file left' });
  } finally {
    await app.close();
  }
});
