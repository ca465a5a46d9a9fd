import assert from 'node:assert/strict';
import { request } from 'node:http';
import { setTimeout as sleep } from 'node:timers/promises';

import { App } from '../driver.mjs';

// The window's own command reaches the host's loopback listener: a browser's side request is
// answered 204 and the redirect carrying the expected state gives the page its code.
function get(path) {
  return new Promise((ok, ko) => {
    const req = request({ host: '127.0.0.1', port: 14237, path, method: 'GET' }, (res) => {
      let body = '';
      res.on('data', (d) => (body += d));
      res.on('end', () => ok({ status: res.statusCode, body }));
    });
    req.on('error', ko);
    req.end();
  });
}

async function getWhenListening(path) {
  for (let i = 0; ; i++) {
    try {
      return await get(path);
    } catch (e) {
      if (i > 100) throw e;
      await sleep(100);
    }
  }
}

e2eTest('the OAuth listener: the page waits, the browser is sent back with the code', async () => {
  const app = await App.start();
  try {
    const pending = app.invoke('oauth_loopback_listen', { expectedState: 'e2e-state', timeoutSecs: 60 });
    const icon = await getWhenListening('/favicon.ico');
    assert.equal(icon.status, 204);
    const page = await get('/?state=e2e-state&code=4%2F0A-code');
    assert.equal(page.status, 200);
    assert.match(page.body, /Connexion réussie/);
    assert.equal(await pending, '4/0A-code');

    const refused = app.invoke('oauth_loopback_listen', { expectedState: 'e2e-state', timeoutSecs: 60 });
    await getWhenListening('/?error=access_denied&state=e2e-state');
    await assert.rejects(refused, /^Error: oauth_denied:access_denied$/);
  } finally {
    await app.close();
  }
});
