import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { App, BINARY, makeHome, ROOT } from '../driver.mjs';

// Starts the application as the desktop's launcher would, on `home`; answers its exit status.
function startPlainly(home, timeoutMs = 15_000) {
  return new Promise((ok, fail) => {
    const child = spawn(BINARY, [], { env: { ...process.env, ...home }, stdio: 'ignore' });
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      fail(new Error('the second start did not end'));
    }, timeoutMs);
    child.on('exit', (code) => {
      clearTimeout(timer);
      ok(code);
    });
  });
}

e2eTest('a second start brings the running window forward and ends, leaving one application', async () => {
  const home = makeHome();
  const app = await App.start({ home });
  try {
    await app.waitForElement('nav[aria-label]');
    const started = Date.now();
    assert.equal(await startPlainly(home), 0);
    assert.ok(Date.now() - started < 10_000);
    // The first one still serves its window and its database.
    const rows = await app.sql('SELECT COUNT(*) AS n FROM _schema_migrations');
    const migrations = JSON.parse(readFileSync(join(ROOT, 'host/migrations/migrations.json'), 'utf8'));
    assert.equal(rows[0].n, migrations.length);
  } finally {
    await app.close();
  }
});

e2eTest('a damaged database file shows how to put a copy back, and the file is left as it was', async () => {
  const home = makeHome();
  mkdirSync(home.dataDir, { recursive: true });
  const file = join(home.dataDir, 'grelune.db');
  const damaged = Buffer.concat([Buffer.from('SQLite format 3\0'), Buffer.alloc(4080, 0xa5)]);
  writeFileSync(file, damaged);
  const app = await App.start({ home });
  try {
    const alert = await app.waitFor(
      async () => {
        const text = await app.text('[role="alert"]');
        return text.includes('database file damaged') && text.includes(home.dataDir) && text;
      },
      { what: 'the boot error screen for a damaged file' },
    );
    assert.match(alert, /backups/);
    await app.screenshot('boot-error-damaged');
  } finally {
    await app.close();
  }
  assert.deepEqual(readFileSync(file), damaged);
});

e2eTest('closing the window with writes in flight loses no acknowledged write, and the next start opens', async () => {
  const home = makeHome();
  let app = await App.start({ home });
  let acknowledged;
  try {
    await app.waitForElement('nav[aria-label]');
    acknowledged = await app.cmd('POST', '/execute/async', {
      script: `const done = arguments[0];
        window.__acked = 0;
        for (let i = 0; i < 400; i++) {
          const args = { db: 'sqlite:grelune.db', query: "INSERT INTO settings (key, value) VALUES ($1, 'x')", values: ['shut-' + i] };
          window.webkit.messageHandlers.grelune.postMessage(JSON.stringify({ cmd: 'plugin:sql|execute', args }))
            .then((r) => { if (JSON.parse(r).ok) window.__acked++; });
        }
        const wait = () => (window.__acked >= 20 ? done(window.__acked) : setTimeout(wait, 5));
        wait();`,
      args: [],
    });
  } finally {
    await app.close();
  }
  app = await App.start({ home });
  try {
    const rows = await app.sql("SELECT COUNT(*) AS n FROM settings WHERE key LIKE 'shut-%'");
    assert.ok(rows[0].n >= acknowledged, `${rows[0].n} rows, ${acknowledged} acknowledged`);
  } finally {
    await app.close();
  }
});
