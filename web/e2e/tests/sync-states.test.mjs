// The synchronisation section in each of its states in the real window, as a new user meets
// them: not connected, connecting, a refused and a failed connection, connected, a cycle that
// fails, the encryption warning with conflicts, then the same in English and the disconnection.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { recordOpened } from '../desktop.mjs';
import { App, makeHome } from '../driver.mjs';
import { startFakeCloud } from '../fakeCloud.mjs';
import { startSecretService } from '../services.mjs';

const OTHER = '22222222-2222-4222-8222-222222222222';

e2eTest('synchronisation: every state as she sees it, failures told in her language, in French and English', async () => {
  const cloud = await startFakeCloud();
  const keyring = await startSecretService();
  const home = makeHome();
  const opened = recordOpened(home, 'browser', ['x-scheme-handler/http', 'x-scheme-handler/https']);
  let app;
  const lines = () => opened().trim().split('\n').filter((l) => l.includes('/o/oauth2/v2/auth'));
  try {
    app = await App.start({ home, language: 'fr_FR.UTF-8', env: keyring.env });
    await app.setWindowRect({ width: 1280, height: 900 });
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-aucun"]');
    await app.screenshot('sync-etats-fr-aucun');

    // A refusal in the browser.
    cloud.authorizeError = 'access_denied';
    await app.click('[data-testid="sync-connecter-google"]');
    await app.waitFor(async () => (await app.text('[data-testid="sync-connecter-google"]')) === 'connexion…', { what: 'the busy button' });
    await app.screenshot('sync-etats-fr-connexion-en-cours');
    const url1 = await app.waitFor(() => lines()[0], { what: 'browser 1' });
    await fetch(url1);
    await app.waitFor(async () => /autorisation a été refusée/.test(await app.text('[data-testid="sync-echec-connexion"]')), { what: 'the denied text' });
    await app.screenshot('sync-etats-fr-echec-refus');

    // A token exchange that fails.
    cloud.authorizeError = null;
    cloud.fault({ path: /\/token$/, status: 400, body: '{"error":"invalid_grant"}' });
    await app.click('[data-testid="sync-connecter-google"]');
    const url2 = await app.waitFor(() => lines()[1], { what: 'browser 2' });
    await fetch(url2);
    await app.waitFor(async () => /pas pu aboutir/.test(await app.text('[data-testid="sync-echec-connexion"]')), { what: 'token failure' });
    assert.doesNotMatch(await app.text('[data-testid="sync-echec-connexion"]'), /google-drive|invalid_grant/);
    await app.screenshot('sync-etats-fr-echec-jeton');
    assert.deepEqual(await app.sql('SELECT provider FROM cloud_credentials'), []);

    // Connected.
    await app.click('[data-testid="sync-connecter-google"]');
    const url3 = await app.waitFor(() => lines()[2], { what: 'browser 3' });
    await fetch(url3);
    await app.waitForElement('[data-testid="sync-connecte"]');
    await app.waitFor(async () => (await app.text('[data-testid="sync-derniere"]')) !== 'jamais', { what: 'first cycle' });
    await app.screenshot('sync-etats-fr-connecte');
    const stamped = await app.text('[data-testid="sync-derniere"]');

    // A cycle that fails.
    cloud.fault({ path: /\/drive\/v3\/files$/, status: 503, times: 10 });
    await app.click('[data-testid="sync-maintenant"]');
    await sleep(300);
    await app.screenshot('sync-etats-fr-en-cours');
    await app.waitFor(async () => (await app.findAll('[data-testid="sync-erreur"]')).length > 0, { what: 'error line' });
    assert.match(await app.text('[data-testid="sync-erreur"]'), /n'a pas pu aller jusqu'au bout/);
    assert.equal(await app.text('[data-testid="sync-derniere"]'), stamped);
    await app.screenshot('sync-etats-fr-erreur-cycle');

    // Conflicts and the encryption warning.
    await app.sql('INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value', ['sync.encryption_incomplete', '1']);
    await app.sql(
      'INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, local_updated_at, remote_updated_at, detected_at) VALUES ($1, $2, $3, $4, $5, $6, $7)',
      ['enfants', `${OTHER}:3`, JSON.stringify({ prenom: 'Léa', nom: 'Martin' }), JSON.stringify({ prenom: 'Léa', nom: 'Martin-Roy' }), '2026-03-04T12:00:00.000Z', '2026-03-04T11:00:00.000Z', '2026-03-04T12:01:00.000Z'],
    );
    await app.sql(
      'INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, local_updated_at, remote_updated_at, detected_at) VALUES ($1, $2, $3, $4, $5, $6, $7)',
      ['photos_moment', `${OTHER}:9`, JSON.stringify({ legende: 'x' }), JSON.stringify({ legende: 'y' }), '2026-03-04T12:00:00.000Z', '2026-03-04T11:00:00.000Z', '2026-03-04T12:02:00.000Z'],
    );
    await app.navigate('app://localhost/reglages/profil');
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-conflits"]');
    await app.screenshot('sync-etats-fr-conflits');

    // English.
    await app.exec('localStorage.setItem("grln-language", "en");');
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-conflits"]');
    await app.screenshot('sync-etats-en-conflits');
    await app.click('[data-testid="sync-maintenant"]');
    await app.waitFor(async () => (await app.findAll('[data-testid="sync-erreur"]')).length > 0, { what: 'error line en' });
    assert.match(await app.text('[data-testid="sync-erreur"]'), /sync couldn't finish/);
    assert.match(await app.text('[data-testid="sync-connecte"]'), /connected to Google Drive/);
    await app.screenshot('sync-etats-en-erreur-cycle');
    await app.click('[data-testid="sync-deconnecter"]');
    await sleep(500);
    await app.screenshot('sync-etats-en-deconnexion');
    await app.click('[role="dialog"] button:last-child');
    await app.waitForElement('[data-testid="sync-aucun"]');
    assert.match(await app.text('[data-testid="sync-aucun"]'), /no cloud connected/);
    await app.screenshot('sync-etats-en-aucun');
  } finally {
    await app?.close();
    keyring.stop();
    await cloud.close();
  }
}, { timeout: 240_000 });
