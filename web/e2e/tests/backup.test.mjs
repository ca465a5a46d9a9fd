import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { unzipSync } from 'fflate';

import { App, makeHome } from '../driver.mjs';

const buttonNamed = (text) =>
  `return [...document.querySelectorAll('button')].find((b) => b.textContent.replace(/\\u00a0/g, ' ').trim() === ${JSON.stringify(text)}) ?? null`;

async function clickButton(app, text) {
  const el = await app.waitFor(() => app.exec(buttonNamed(text)), { what: `the button "${text}"` });
  await app.cmd('POST', `/element/${Object.values(el)[0]}/click`, {});
}

const addChild = (app, prenom) =>
  app.sql('INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', [
    prenom,
    '2023-05-01',
    '[]',
    new Date().toISOString(),
  ]);

const setPrenom = (app, prenom) =>
  app.sql('INSERT INTO profil_am (id, prenom) VALUES (1, $1) ON CONFLICT(id) DO UPDATE SET prenom = excluded.prenom', [prenom]);

e2eTest('a backup exported to a chosen file brings the old data back after a restore', async () => {
  const home = makeHome();
  // The file dialogs of the test build answer with the path written here.
  const answers = join(home.HOME, 'dialog-answer.txt');
  const archive = join(home.HOME, 'ma-sauvegarde.zip');
  const app = await App.start({ home, language: 'fr_FR.UTF-8', env: { GRELUNE_TEST_DIALOG_ANSWERS: answers } });
  try {
    const photos = join(home.dataDir, 'photos');
    await setPrenom(app, 'Maryse');
    await addChild(app, 'Léa');
    mkdirSync(photos, { recursive: true });
    writeFileSync(join(photos, 'avant.jpg'), 'avant');
    // A library with real pictures: the host streams them into the archive as they are.
    const pictures = Array.from({ length: 40 }, (_, i) => [`photo-${i}.jpg`, randomBytes(200 * 1024)]);
    for (const [name, bytes] of pictures) writeFileSync(join(photos, name), bytes);

    await app.navigate('app://localhost/reglages/sauvegarde');
    await app.waitFor(() => app.exec(buttonNamed('sauvegarder mes données')), { what: 'the export button' });
    await app.screenshot('backup-section-fr');
    writeFileSync(answers, archive);
    const exportStart = Date.now();
    await app.click('[data-testid="sauvegarde-export"]');
    await app.waitForToast('sauvegarde enregistrée');
    console.log(`     export of 41 photos (8 MB): click to notice ${Date.now() - exportStart} ms`);
    assert.ok(existsSync(archive), 'the archive is written where the dialog said');
    const entries = unzipSync(readFileSync(archive));
    assert.deepEqual(
      Object.keys(entries).sort(),
      ['grelune.db', 'manifest.json', 'photos/avant.jpg', ...pictures.map(([name]) => `photos/${name}`)].sort(),
    );
    assert.deepEqual(entries['photos/photo-7.jpg'], new Uint8Array(pictures[7][1]));

    // The data changes after the backup.
    await app.sql("DELETE FROM enfants WHERE prenom = 'Léa'");
    await addChild(app, 'Tom');
    await setPrenom(app, 'Paulette');
    rmSync(photos, { recursive: true });
    mkdirSync(photos);
    writeFileSync(join(photos, 'apres.jpg'), 'après');

    await app.click('[data-testid="sauvegarde-restore"]');
    await app.waitFor(() => app.exec(`return document.body.innerText.includes('restaurer cette sauvegarde')`), {
      what: 'the confirmation',
    });
    await app.screenshot('backup-confirm-fr');
    // The confirmation promises the reload the section does by itself: nothing to restart.
    const confirmation = await app.exec(`return document.querySelector('[role="alertdialog"], [role="dialog"]').innerText`);
    assert.match(confirmation, /l'application se recharge d'elle-même/);
    assert.doesNotMatch(confirmation, /relancez/);
    await app.exec('window.__avantRestauration = true');
    const restoreStart = Date.now();
    await clickButton(app, 'oui, restaurer');
    await app.waitForToast('restauration réussie');
    console.log(`     restore of the same: click to notice ${Date.now() - restoreStart} ms`);

    // After the reload (the page's own, not ours) the screens read the restored database.
    await app.waitFor(
      async () =>
        (await app.exec('return document.readyState')) === 'complete' &&
        (await app.exec('return window.__avantRestauration === undefined')) &&
        (await app.url()).endsWith('/reglages/sauvegarde'),
      { what: 'the reload' },
    );
    await app.navigate('app://localhost/reglages/profil');
    await app.waitFor(async () => (await app.exec(`return document.querySelector('[data-testid="profil-prenom"]')?.value`)) === 'Maryse', {
      what: 'the restored profile',
    });
    await app.screenshot('backup-restored-profile-fr');
    assert.deepEqual(await app.sql('SELECT prenom FROM enfants'), [{ prenom: 'Léa' }]);
    assert.deepEqual(readdirSync(photos).sort(), ['avant.jpg', ...pictures.map(([name]) => name)].sort());
    assert.deepEqual(readFileSync(join(photos, 'photo-7.jpg')), pictures[7][1]);
    assert.deepEqual(
      readdirSync(home.dataDir).filter((n) => n.includes('.restore-')),
      [],
      'no staged or old file stays beside the data',
    );

    // A cancelled dialog changes nothing and says nothing.
    writeFileSync(answers, '');
    await app.navigate('app://localhost/reglages/sauvegarde');
    await app.click('[data-testid="sauvegarde-restore"]');
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await app.exec(`return document.body.innerText.includes('restaurer cette sauvegarde')`), false);
  } finally {
    await app.close();
  }
}, { timeout: 300_000 });

e2eTest('erasing the profile alone keeps the children and brings the first-run wizard back', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await setPrenom(app, 'Maryse');
    await addChild(app, 'Léa');
    await app.navigate('app://localhost/reglages/reinitialiser');
    await app.click('[data-testid="reinit-open"]');
    await app.waitForElement('[data-testid="reinit-profil"]');
    // Nothing ticked: nothing to erase.
    assert.equal(await app.exec(`return document.querySelector('[data-testid="reinit-erase"]').disabled`), true);
    await app.click('[data-testid="reinit-all"]');
    assert.equal(await app.exec(`return [...document.querySelectorAll('input[type=checkbox]')].every((c) => c.checked)`), true);
    await app.click('[data-testid="reinit-enfants"]');
    assert.equal(await app.exec(`return document.querySelector('[data-testid="reinit-all"]').checked`), false);
    await app.click('[data-testid="reinit-all"]');
    await app.click('[data-testid="reinit-all"]');
    await app.click('[data-testid="reinit-profil"]');
    await app.screenshot('reset-picker-fr');
    await app.click('[data-testid="reinit-erase"]');
    await app.waitFor(() => app.exec(`return document.body.innerText.includes("l'assistant de premier lancement sera relancé")`), {
      what: 'the confirmation naming the wizard',
    });
    await app.screenshot('reset-confirm-fr');
    await clickButton(app, 'oui, effacer');
    await app.waitForToast('réinitialisation effectuée');
    await app.waitForElement('[data-testid="wizard"]', { timeout: 30_000 });
    await app.screenshot('reset-wizard-fr');
    assert.deepEqual(await app.sql('SELECT COUNT(*) AS n FROM profil_am'), [{ n: 0 }]);
    assert.deepEqual(await app.sql('SELECT prenom FROM enfants'), [{ prenom: 'Léa' }]);
  } finally {
    await app.close();
  }
});
