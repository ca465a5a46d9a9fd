import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import Database from 'better-sqlite3';

import { App } from '../driver.mjs';

function migrationsOf(file) {
  const db = new Database(file, { readonly: true, fileMustExist: true });
  try {
    return {
      versions: db.prepare('SELECT version FROM _schema_migrations ORDER BY rowid').all().map((r) => r.version),
      journal: db.pragma('journal_mode', { simple: true }),
    };
  } finally {
    db.close();
  }
}

e2eTest('the window shows the embedded page and its first database load creates grelune.db', async () => {
  const app = await App.start();
  try {
    const file = join(app.home.dataDir, 'grelune.db');
    await app.waitFor(() => existsSync(file) && migrationsOf(file).versions.length === 29, {
      what: 'the 29 migrations',
    });
    const { versions, journal } = migrationsOf(file);
    assert.deepEqual(versions, [1, 2, 3, 4, 5, 7, 8, 9, 6, ...Array.from({ length: 20 }, (_, i) => i + 10)]);
    assert.equal(journal, 'wal');
    assert.equal(await app.exec('return document.title'), 'Grelune');
    await app.screenshot('window-first-start');
  } finally {
    await app.close();
  }
});

e2eTest('the bridge routes commands and refuses what the page may not do', async () => {
  const app = await App.start();
  try {
    await app.waitForElement('#root');
    const db = await app.invoke('plugin:sql|load', { db: 'sqlite:grelune.db' });
    assert.equal(db, 'sqlite:grelune.db');
    const rows = await app.invoke('plugin:sql|select', {
      db,
      query: 'SELECT count(*) AS n FROM themes_materiel WHERE id <> $1',
      values: ['nature'],
    });
    assert.deepEqual(rows, [{ n: 8 }]);
    await assert.rejects(app.invoke('smtp_tesT', {}), /command smtp_tesT not found/);
    await assert.rejects(app.invoke('plugin:fs|rename', { from: '/a', to: '/b' }), /not allowed/);
    await assert.rejects(app.invoke('plugin:sql|load', { db: 'sqlite:/etc/passwd' }));
    await assert.rejects(app.invoke('keyring_set_smtp_password', {}), /value/);
  } finally {
    await app.close();
  }
});

e2eTest('a reload on a deep route serves the page, and other origins stay out of the window', async () => {
  const app = await App.start();
  try {
    await app.navigate('app://localhost/planning');
    await app.waitForElement('#root');
    assert.equal(await app.url(), 'app://localhost/planning');
    const served = await app.cmd('POST', '/execute/async', {
      script: `const done = arguments[0];
        Promise.all(['/activites/ACT001.webp', '/activites/ACT004.webp'].map((u) => fetch(u).then(
          async (r) => [r.headers.get('content-type'), (await r.arrayBuffer()).byteLength])))
          .then(done, (e) => done(String(e)));`,
      args: [],
    });
    assert.equal(served[0][0], 'image/webp'); // a picture of the catalogue
    assert.ok(served[0][1] > 1000);
    assert.equal(served[1][0], 'text/html'); // no picture for that activity: the page
    await app.exec('window.location.href = "https://example.com/"');
    await new Promise((r) => setTimeout(r, 500));
    assert.match(await app.url(), /^app:\/\/localhost\//);
  } finally {
    await app.close();
  }
});
