import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// Thousands of bridge calls at once, answered by the host's worker threads (files, database,
// own commands), with the page reloaded between bursts while answers are still on their way.
// Every answer must arrive and the window must live on: a WebKit or JavaScriptCore object
// released off the main thread stops the test build at once.
const BURSTS = 8;
const CALLS = 2500;

const FIRE = `
  const [n, dir, settle] = arguments;
  const done = arguments[arguments.length - 1];
  const host = window.webkit.messageHandlers.grelune;
  const db = 'sqlite:grelune.db';
  const calls = [];
  for (let i = 0; i < n; i++) {
    const message = [
      { cmd: 'plugin:fs|exists', args: { path: dir + '/absent-' + i } },
      { cmd: 'plugin:sql|select', args: { db, query: 'SELECT $1 AS i', values: [i] } },
      { cmd: 'ai_analyze_material', args: { nom: ' ', lang: 'fr', token: '' } },
    ][i % 3];
    calls.push(host.postMessage(JSON.stringify(message)).then((r) => JSON.parse(r)));
  }
  if (!settle) return done(n);
  Promise.all(calls).then((replies) => done({
    absent: replies.filter((r, i) => i % 3 === 0 && r.ok && r.value === false).length,
    rows: replies.filter((r, i) => i % 3 === 1 && r.ok && r.value[0]?.i === i).length,
    refused: replies.filter((r, i) => i % 3 === 2 && !r.ok && /nom vide/.test(r.error)).length,
  }), (e) => done(String(e)));
`;

e2eTest('the bridge answers thousands of concurrent calls from its workers, through reloads', async () => {
  const app = await App.start();
  try {
    await app.sql('SELECT 1');
    const started = Date.now();
    for (let burst = 0; burst < BURSTS; burst++) {
      const counts = await app.cmd('POST', '/execute/async', { script: FIRE, args: [CALLS, app.home.dataDir, true] });
      const third = CALLS / 3;
      assert.deepEqual(counts, { absent: Math.ceil(third), rows: Math.round(third), refused: Math.floor(third) }, `burst ${burst}`);
      // Another burst left unanswered by a reload: its replies go to a page that is gone.
      await app.cmd('POST', '/execute/async', { script: FIRE, args: [CALLS, app.home.dataDir, false] });
      await app.navigate('app://localhost/');
      await app.waitForElement('#root');
      await app.invoke('plugin:sql|load', { db: 'sqlite:grelune.db' });
    }
    console.log(`     [bridge] ${BURSTS * CALLS * 2} calls in ${Date.now() - started} ms`);
    assert.equal(await app.invoke('plugin:fs|exists', { path: app.home.dataDir }), true);
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });
