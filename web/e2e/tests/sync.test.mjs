import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { recordOpened } from '../desktop.mjs';
import { App, makeHome } from '../driver.mjs';
import { startFakeCloud } from '../fakeCloud.mjs';
import { startSecretService, startSilentBus } from '../services.mjs';

// The synchronisation section in the real window: Google Drive connected through the system
// browser (a recorder here, followed by the test as a browser would) and the host's loopback
// listener, against the fake cloud the test build points at; a cycle for a double click; two
// conflicts settled each its way; the disconnection.

const OTHER = '22222222-2222-4222-8222-222222222222';
const FOLDER_NAME = 'Grelune Sync';

async function materialConflict(app, nom, remoteNom, n) {
  await app.sql('INSERT INTO materiel (nom, date_creation, date_modification) VALUES ($1, $2, $3)', [nom, '2026-03-04T10:00:00.000Z', '2026-03-04T12:00:00.000Z']);
  const [{ id }] = await app.sql('SELECT id FROM materiel WHERE nom = $1', [nom]);
  const syncId = `${OTHER}:${n}`;
  await app.sql('INSERT INTO sync_row_state (table_name, sync_id, local_id, row_updated_at) VALUES ($1, $2, $3, $4)', ['materiel', syncId, String(id), '2026-03-04T12:00:00.000Z']);
  await app.sql(
    'INSERT INTO sync_conflicts (table_name, row_id, local_payload_json, remote_payload_json, local_updated_at, remote_updated_at, detected_at) VALUES ($1, $2, $3, $4, $5, $6, $7)',
    ['materiel', syncId, JSON.stringify({ id: n, nom }), JSON.stringify({ id: n, nom: remoteNom }), '2026-03-04T12:00:00.000Z', '2026-03-04T11:00:00.000Z', `2026-03-04T12:0${n}:00.000Z`],
  );
  return id;
}

e2eTest('synchronisation: connect Google Drive, sync now, settle conflicts both ways, disconnect', async () => {
  const cloud = await startFakeCloud();
  const keyring = await startSecretService();
  const home = makeHome();
  const opened = recordOpened(home, 'browser', ['x-scheme-handler/http', 'x-scheme-handler/https']);
  let app;
  try {
    app = await App.start({ home, language: 'fr_FR.UTF-8', env: keyring.env });
    await app.setWindowRect({ width: 1280, height: 900 });
    await app.sql('INSERT INTO materiel (nom, date_creation) VALUES ($1, $2)', ['Pâte à sel', '2026-01-05T09:00:00.000Z']);
    await app.navigate('app://localhost/reglages/synchronisation');
    assert.match(await app.text('[data-testid="sync-aucun"]'), /aucun cloud connecté/);
    await app.screenshot('sync-aucun-cloud');

    // The browser is asked to open the provider's page; it follows it back to the listener.
    await app.click('[data-testid="sync-connecter-google"]');
    const url = await app.waitFor(() => opened().trim().split('\n').find((l) => l.includes('/o/oauth2/v2/auth')), { what: 'the browser opening' });
    const page = await fetch(url);
    assert.match(await page.text(), /Connexion réussie/);
    await app.waitForElement('[data-testid="sync-connecte"]');
    assert.match(await app.text('[data-testid="sync-connecte"]'), /connecté à Google Drive/);
    const folder = [...cloud.drive.values()].find((f) => f.name === FOLDER_NAME);
    assert.ok(folder, 'the folder was made');
    assert.equal(await app.text('[data-testid="sync-dossier"]'), `${folder.id.slice(0, 12)}…`);
    // The first cycle runs by itself and sends the library queued at connection.
    await app.waitFor(async () => (await app.text('[data-testid="sync-derniere"]')) !== 'jamais', { what: 'the first cycle' });
    assert.equal(await app.text('[data-testid="sync-attente"]'), 'à jour');
    assert.ok([...cloud.drive.values()].some((f) => f.parent === folder.id), 'a journal file reached the folder');
    assert.ok(keyring.lookup('sync-device-key'), 'the tokens are sealed under a key in the keychain');
    const [stored] = await app.sql('SELECT provider, folder_id, refresh_token_enc FROM cloud_credentials');
    assert.equal(stored.provider, 'google-drive');
    assert.equal(stored.folder_id, folder.id);
    assert.doesNotMatch(stored.refresh_token_enc, /^rt-/);

    // A double click: one cycle (each cycle looks for the folder once).
    const folderLookups = () => cloud.requests.filter((r) => r.method === 'GET' && (r.query.get('q') ?? '').startsWith('name =')).length;
    const before = folderLookups();
    await app.exec('const b = document.querySelector(\'[data-testid="sync-maintenant"]\'); b.click(); b.click();');
    await app.waitFor(async () => (await app.text('[data-testid="sync-maintenant"]')) === 'synchroniser maintenant', { what: 'the cycle to end' });
    await sleep(500);
    assert.equal(folderLookups(), before + 1);
    await app.screenshot('sync-connecte');

    // Two conflicts the merge kept for her: hers is kept for one, the other device's taken for the other.
    const pate = await materialConflict(app, 'Pâte à modeler', 'Pâte à modeler maison', 7);
    const gommettes = await materialConflict(app, 'Gommettes', 'Gommettes étoiles', 8);
    await app.navigate('app://localhost/reglages/profil');
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-conflits"]');
    assert.match(await app.text('[data-testid="sync-conflits"]'), /2 modifications en conflit à arbitrer/);
    assert.equal((await app.findAll('[data-testid="sync-conflit"]')).length, 2);
    await app.screenshot('sync-conflits');

    // Newest first: "Gommettes" leads, with the name of each record under its line.
    const lines = () => app.exec('return [...document.querySelectorAll(\'[data-testid="sync-conflit"]\')].map((l) => l.textContent)');
    assert.deepEqual(
      (await lines()).map((l) => l.replace(/garder.*$/, '')),
      ['matériel · modifiée des deux côtésGommettes', 'matériel · modifiée des deux côtésPâte à modeler'],
    );
    await app.click('[data-testid="sync-conflit"]:nth-child(2) [data-testid="sync-garder"]');
    await app.waitFor(async () => (await lines()).length === 1, { what: 'one line left' });
    assert.match((await lines())[0], /Gommettes/);
    await app.click('[data-testid="sync-prendre"]');
    await app.waitFor(async () => (await app.findAll('[data-testid="sync-conflits"]')).length === 0, { what: 'the conflicts card to go' });
    const noms = await app.sql('SELECT id, nom FROM materiel WHERE id IN ($1, $2) ORDER BY id', [pate, gommettes]);
    assert.deepEqual(noms, [
      { id: pate, nom: 'Pâte à modeler' },
      { id: gommettes, nom: 'Gommettes étoiles' },
    ]);
    assert.deepEqual(await app.sql('SELECT resolution FROM sync_conflicts ORDER BY id'), [{ resolution: 'local' }, { resolution: 'remote' }]);
    // The version she took goes to the other device with the next cycle.
    await app.waitFor(async () => /1 modification/.test(await app.text('[data-testid="sync-attente"]')), { what: 'the change to wait' });
    await app.click('[data-testid="sync-maintenant"]');
    await app.waitFor(async () => (await app.text('[data-testid="sync-attente"]')) === 'à jour', { what: 'the change to leave' });

    // Disconnecting asks first, then forgets the account and removes this device's files.
    await app.click('[data-testid="sync-deconnecter"]');
    await app.waitFor(
      async () => /déconnecter le cloud \? vos données locales restent sur cet ordinateur\./.test(await app.exec('return document.querySelector(\'[role="dialog"]\')?.textContent.replace(/\\u00a0/g, " ") ?? ""')),
      { what: 'the question' },
    );
    await app.screenshot('sync-deconnexion');
    await app.click('[role="dialog"] button:last-child');
    await app.waitForElement('[data-testid="sync-aucun"]');
    assert.deepEqual(await app.sql('SELECT provider FROM cloud_credentials'), []);
    assert.deepEqual(
      [...cloud.drive.values()].map((f) => f.name),
      [FOLDER_NAME],
    );
    assert.deepEqual(await app.sql('SELECT nom FROM materiel WHERE id = $1', [pate]), [{ nom: 'Pâte à modeler' }]);
  } finally {
    await app?.close();
    keyring.stop();
    await cloud.close();
  }
});

async function storeAccount(app) {
  const now = new Date().toISOString();
  await app.sql(
    'INSERT INTO cloud_credentials (provider, refresh_token_enc, access_token_enc, access_token_expires_at, folder_id, device_uuid, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8)',
    ['google-drive', 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==', null, '', 'dossier', 'appareil', now, now],
  );
}

e2eTest('synchronisation: a keychain that never answers leaves the window usable', async () => {
  const bus = await startSilentBus('mute');
  let app;
  try {
    app = await App.start({ language: 'fr_FR.UTF-8', env: bus.env });
    await storeAccount(app);
    // A new page: its start-up cycle asks the keychain for the device key, which never answers.
    await app.navigate('app://localhost/');
    await sleep(1000);
    const started = Date.now();
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-connecte"]');
    assert.match(await app.text('[data-testid="sync-connecte"]'), /connecté à Google Drive/);
    await app.screenshot('sync-trousseau-muet');
    await app.navigate('app://localhost/reglages/profil');
    await app.waitForElement('main input');
    assert.ok(Date.now() - started < 10_000, `the window answered in ${Date.now() - started} ms`);
  } finally {
    await app?.close();
    bus.stop();
  }
});

e2eTest('synchronisation: without a Secret Service, a cycle asked for says the keychain did not answer', async () => {
  const bus = await startSilentBus('absent');
  let app;
  try {
    app = await App.start({ language: 'fr_FR.UTF-8', env: bus.env });
    await storeAccount(app);
    await app.navigate('app://localhost/reglages/synchronisation');
    await app.waitForElement('[data-testid="sync-connecte"]');
    await app.click('[data-testid="sync-maintenant"]');
    await app.waitForElement('[data-testid="sync-erreur"]');
    assert.match(await app.text('[data-testid="sync-erreur"]'), /^le trousseau de mots de passe de votre session ne répond pas/);
    assert.equal(await app.text('[data-testid="sync-derniere"]'), 'jamais');
    await app.screenshot('sync-trousseau-absent');
    await assert.rejects(app.invoke('keychain_get_device_key'), /^Error: trousseau du système indisponible : ./);
  } finally {
    await app?.close();
    bus.stop();
  }
});
