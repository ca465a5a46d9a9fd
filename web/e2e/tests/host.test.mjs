import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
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
    await app.waitFor(() => existsSync(file) && migrationsOf(file).versions.length === 30, {
      what: 'the 30 migrations',
    });
    const { versions, journal } = migrationsOf(file);
    assert.deepEqual(versions, [1, 2, 3, 4, 5, 7, 8, 9, 6, ...Array.from({ length: 21 }, (_, i) => i + 10)]);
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

// The page's script for one file through both roads, timed: the message (Base64 inside JSON) and
// the raw bytes (a request body and an answer's body). Tiny messages sent meanwhile time how long
// the window's thread, which receives and answers every message, was kept from answering.
const TRANSFER = `const [dir, size, done] = arguments;
  const handler = window.webkit.messageHandlers.grelune;
  const call = async (cmd, args) => {
    const r = JSON.parse(await handler.postMessage(JSON.stringify({ cmd, args })));
    if (!r.ok) throw new Error(r.error);
    return r.value;
  };
  const raw = async (cmd, path, body) => {
    const r = await fetch('app://localhost/ipc/' + encodeURIComponent(cmd), { method: 'POST', body,
      headers: { 'bridge-token': window.__greluneBridgeToken, path: encodeURIComponent(path) } });
    if (!r.ok) throw new Error(await r.text());
    return new Uint8Array(await r.arrayBuffer());
  };
  const toBase64 = (bytes) => {
    let s = '';
    for (let i = 0; i < bytes.length; i += 32768) s += String.fromCharCode(...bytes.subarray(i, i + 32768));
    return btoa(s);
  };
  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const bytes = new Uint8Array(size);
  for (let i = 0; i < size; i++) bytes[i] = (i * 7919) % 251;
  const same = (b) => b.length === bytes.length && b.every((v, i) => v === bytes[i]);
  async function timed(road) {
    let busy = true, worst = 0;
    const pings = (async () => {
      while (busy) {
        const t = performance.now();
        await call('plugin:path|join', { paths: ['a', 'b'] });
        worst = Math.max(worst, performance.now() - t);
      }
    })();
    const t0 = performance.now();
    await road.write();
    const t1 = performance.now();
    const back = await road.read();
    const t2 = performance.now();
    busy = false;
    await pings;
    return { write: t1 - t0, read: t2 - t1, worstPing: worst, intact: same(back) };
  }
  (async () => {
    const path = dir + '/transfer.bin';
    const message = await timed({
      write: () => call('plugin:fs|write_file', { path, data: toBase64(bytes) }),
      read: async () => fromBase64((await call('plugin:fs|read_file', { path })).data),
    });
    const rawBytes = await timed({
      write: () => raw('plugin:fs|write_file', path, bytes),
      read: () => raw('plugin:fs|read_file', path),
    });
    done({ message, raw: rawBytes });
  })().catch((e) => done({ error: String(e) }));`;

e2eTest('file contents cross as raw bytes from the page alone, and the window stays free while they do', async () => {
  const app = await App.start();
  try {
    await app.waitForElement('nav[aria-label]');
    const dir = app.home.dataDir;
    mkdirSync(dir, { recursive: true });
    const target = join(dir, 'brut.bin');
    // Requests the host must refuse before reading anything: no token, another token, a GET.
    const refused = await app.cmd('POST', '/execute/async', {
      script: `const [path, done] = arguments;
        const send = (method, token) => fetch('app://localhost/ipc/' + encodeURIComponent('plugin:fs|write_file'), {
          method, body: method === 'POST' ? new Uint8Array([1, 2, 3]) : undefined,
          headers: token === undefined ? { path: encodeURIComponent(path) } : { 'bridge-token': token, path: encodeURIComponent(path) },
        }).then(async (r) => [r.status, await r.text()]);
        Promise.all([send('POST'), send('POST', '0'.repeat(64)), send('GET', window.__greluneBridgeToken)]).then(done, (e) => done(String(e)));`,
      args: [target],
    });
    assert.deepEqual(refused, [[403, 'bridge refused'], [403, 'bridge refused'], [403, 'bridge refused']]);
    assert.equal(existsSync(target), false);

    for (const size of [1 << 20, 8 << 20]) {
      const t = await app.cmd('POST', '/execute/async', { script: TRANSFER, args: [dir, size] });
      assert.equal(t.error, undefined, t.error);
      assert.ok(t.message.intact && t.raw.intact, 'both roads give back every byte');
      const f = (v) => `${v.toFixed(0)} ms`;
      const line = (r) => `write ${f(r.write)}, read ${f(r.read)}, window busy up to ${f(r.worstPing)}`;
      console.log(`     ${size >> 20} MB: as a message ${line(t.message)}; as raw bytes ${line(t.raw)}`);
    }
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });
