import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { App, makeHome } from '../driver.mjs';

const MAIN_NAV = 'nav[aria-label]';

e2eTest('a fresh start boots to the layout, and navigation and settings sections work', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.equal(await app.exec('return document.documentElement.lang'), 'fr');
    assert.equal(await app.url(), 'app://localhost/');
    await app.screenshot('layout-fr');
    await app.click('a[href="/planning"]');
    await app.waitFor(async () => (await app.url()).endsWith('/planning'), { what: 'the planning route' });
    await app.click('a[href="/reglages"]');
    await app.waitFor(async () => (await app.url()).includes('/reglages'), { what: 'the settings' });
    const sections = await app.waitFor(
      async () => {
        const found = await app.findAll('main nav a[href^="/reglages/"]');
        return found.length >= 5 && found;
      },
      { what: 'the settings sections' },
    );
    assert.ok(sections.length >= 5);
    await app.screenshot('settings-fr');
    await app.navigate('app://localhost/nulle-part');
    await app.waitFor(async () => (await app.exec('return document.body.innerText')).includes("cette page n'existe pas"), {
      what: 'the not-found page',
    });
  } finally {
    await app.close();
  }
});

e2eTest('the language follows the system, then the stored choice', async () => {
  const home = makeHome();
  let app = await App.start({ home, language: 'de_DE.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.match(await app.exec('return localStorage.getItem("grln-language")'), /^de/);
    await app.screenshot('layout-de');
    await app.exec('localStorage.setItem("grln-language", "es")');
  } finally {
    await app.close();
  }
  app = await App.start({ home, language: 'de_DE.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.equal(await app.exec('return localStorage.getItem("grln-language")'), 'es');
    assert.equal(await app.exec('return document.documentElement.lang'), 'es');
  } finally {
    await app.close();
  }
});

e2eTest('a database that cannot be opened shows the boot error screen with the data folder', async () => {
  const home = makeHome();
  mkdirSync(join(home.dataDir, 'grelune.db'), { recursive: true }); // a folder where the file should be
  const app = await App.start({ home });
  try {
    const alert = await app.waitFor(
      async () => {
        const text = await app.text('[role="alert"]');
        return text.includes(home.dataDir) && text;
      },
      { what: 'the boot error screen naming the data folder' },
    );
    assert.doesNotMatch(alert, /macOS|Finder/);
    await app.screenshot('boot-error');
  } finally {
    await app.close();
  }
});
