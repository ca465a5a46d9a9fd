import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

const buttonNamed = (text) =>
  `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)}) ?? null`;

async function clickButton(app, text) {
  const el = await app.waitFor(() => app.exec(buttonNamed(text)), { what: `the button "${text}"` });
  await app.cmd('POST', `/element/${Object.values(el)[0]}/click`, {});
}

e2eTest('the profile section guards unsaved changes, and saving stores them', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.navigate('app://localhost/reglages/profil');
    await app.type('[data-testid="profil-prenom"]', 'Maryse');
    await app.waitFor(async () => (await app.text('[data-testid="profil-unsaved"]')) !== '', { what: 'the unsaved mark' });

    // Leaving through the navigation asks first; "rester ici" keeps the edit.
    await app.click('a[href="/planning"]');
    await app.waitFor(() => app.exec(`return document.body.innerText.replace(/\u00a0/g, ' ').includes('quitter sans enregistrer ?')`), {
      what: 'the confirmation',
    });
    await app.screenshot('profile-guard-fr');
    await clickButton(app, 'rester ici');
    assert.match(await app.url(), /\/reglages\/profil$/);
    assert.equal(await app.exec(`return document.querySelector('[data-testid="profil-prenom"]').value`), 'Maryse');

    await app.click('[data-testid="profil-save"]');
    await app.waitFor(async () => (await app.text('[data-testid="profil-unsaved"]')) === '', { what: 'the save' });
    const rows = await app.invoke('plugin:sql|select', {
      db: 'sqlite:grelune.db',
      query: 'SELECT prenom FROM profil_am WHERE id = 1',
      values: [],
    });
    assert.deepEqual(rows, [{ prenom: 'Maryse' }]);

    // Nothing unsaved: the navigation goes through at once.
    await app.click('a[href="/planning"]');
    await app.waitFor(async () => (await app.url()).endsWith('/planning'), { what: 'the planning page' });
  } finally {
    await app.close();
  }
});
