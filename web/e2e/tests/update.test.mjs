import assert from 'node:assert/strict';
import { createServer } from 'node:http';

import { recordOpened } from '../desktop.mjs';
import { App, makeHome } from '../driver.mjs';

// The maker's site of the test build (web/e2e/deployment.e2e.json): a small feed served here.
const FEED_PORT = 18475;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function startFeed() {
  let answer = { status: 503, body: '{}' };
  const requests = [];
  const server = createServer((req, res) => {
    requests.push(req.url);
    res.writeHead(answer.status, { 'access-control-allow-origin': '*', 'content-type': 'application/json' });
    res.end(answer.body);
  });
  return new Promise((ok) =>
    server.listen(FEED_PORT, '127.0.0.1', () =>
      ok({
        requests,
        serve: (status, body) => (answer = { status, body: typeof body === 'string' ? body : JSON.stringify(body) }),
        close: () => server.close(),
      }),
    ),
  );
}

const skipped = async (app) => (await app.sql("SELECT value FROM settings WHERE key = 'update.skipped_version'"))[0]?.value ?? null;
const dialogShown = async (app) => (await app.findAll('[data-testid="update-dialog"]')).length > 0;

/** Reloads the page (the start-up check runs again) and waits for that check to reach the feed. */
async function restart(app, feed) {
  const before = feed.requests.length;
  await app.navigate('app://localhost/');
  await app.waitForElement('nav[aria-label]');
  await app.waitFor(() => feed.requests.length > before, { what: 'the start-up check' });
}

async function checkOnAboutPage(app) {
  await app.navigate('app://localhost/reglages/a-propos');
  await app.click('[data-testid="apropos-verifier"]');
  await app.waitFor(async () => {
    const state = await app.exec('return document.querySelector("[data-testid=apropos-etat]").dataset.etat');
    return state !== 'idle' && state !== 'checking' && state;
  }, { what: 'the end of the check' });
  return app.text('[data-testid="apropos-etat"]');
}

e2eTest('update: a newer version is offered, skipped by Escape, still reported on the about page, and downloaded', async () => {
  const feed = await startFeed();
  const home = makeHome();
  const browserLog = recordOpened(home, 'browse', ['x-scheme-handler/https', 'x-scheme-handler/http']);
  const browsed = () => browserLog().split('\n').filter(Boolean);
  feed.serve(200, { version: '2.2.0', url: 'https://example.org/grelune-2.2.0.deb', notes: 'un planning plus calme le mercredi.' });
  const app = await App.start({ home, language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('[data-testid="update-dialog"]');
    const dialog = await app.exec('return document.querySelector("[data-testid=update-dialog]").textContent.replace(/\\u00a0/g, " ")');
    assert.match(dialog, /une nouvelle version est disponible \(2\.2\.0\)/);
    assert.match(dialog, /vous utilisez la version 2\.1\.10/);
    assert.match(dialog, /un planning plus calme le mercredi\./);
    await app.screenshot('update-dialog');
    await app.click('[data-testid="update-skip"]');
    await app.exec('document.activeElement.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))');
    await app.waitFor(async () => !(await dialogShown(app)), { what: 'the dialog closed' });
    await app.waitFor(async () => (await skipped(app)) === '2.2.0', { what: 'the skipped version' });

    // Skipped: not offered at start-up, but reported by the manual check.
    await restart(app, feed);
    await sleep(800);
    assert.equal(await dialogShown(app), false);
    assert.match(await checkOnAboutPage(app), /version 2\.2\.0 disponible/);
    await app.screenshot('about-available');
    await app.click('[data-testid="apropos-telecharger"]');
    await app.waitFor(() => browsed().includes('https://example.org/grelune-2.2.0.deb'), { what: 'the download address opened' });

    // A later version is offered again; downloading (box ticked) opens the maker's page when the
    // feed's address is not secure, and records no skip.
    feed.serve(200, { version: '2.3.0', url: 'http://example.org/grelune-2.3.0.deb' });
    await restart(app, feed);
    await app.waitForElement('[data-testid="update-dialog"]');
    await app.click('[data-testid="update-skip"]');
    await app.click('[data-testid="update-download"]');
    await app.waitFor(async () => !(await dialogShown(app)), { what: 'the dialog closed' });
    await app.waitFor(() => browsed().includes(`http://127.0.0.1:${FEED_PORT}/telecharger`), { what: 'the download page opened' });
    assert.equal(await skipped(app), '2.2.0');
  } finally {
    await app.close();
    feed.close();
  }
});

e2eTest('update: the same version says up to date; a failing feed stays calm', async () => {
  const feed = await startFeed();
  feed.serve(200, { version: '2.1.10' });
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await restart(app, feed);
    await sleep(800);
    assert.equal(await dialogShown(app), false);
    assert.equal(await checkOnAboutPage(app), 'vous êtes à jour (version 2.1.10).');
    await app.screenshot('about-up-to-date');

    feed.serve(500, 'oops');
    await restart(app, feed);
    await sleep(800);
    assert.equal(await dialogShown(app), false);
    assert.equal(await checkOnAboutPage(app), 'impossible de vérifier pour l\'instant — vérifiez votre connexion.');
    feed.close();
    assert.equal(await checkOnAboutPage(app), 'impossible de vérifier pour l\'instant — vérifiez votre connexion.');
    assert.equal(await app.text('[data-testid="apropos-version"]'), 'version 2.1.10');
    await app.screenshot('about-unreachable');

    // The credits open their sites outside the window, without opener or referrer.
    const links = await app.exec('return [...document.querySelectorAll("[data-testid=apropos] a[target=_blank]")].map((a) => [a.textContent, a.rel])');
    assert.deepEqual(links.map(([text]) => text), ['google ai studio', 'open-meteo', 'base adresse nationale']);
    for (const [, rel] of links) assert.equal(rel, 'noopener noreferrer');
    await app.exec('document.querySelector("[data-testid=apropos] a[target=_blank]").scrollIntoView()');
    await app.screenshot('about-credits');
  } finally {
    await app.close();
    feed.close();
  }
});
