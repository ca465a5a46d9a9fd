import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// A text key shown in place of its text: two dots or more between lower-case segments.
const KEY = /\b[a-z]+(?:\.[a-z0-9_-]+){2,}\b/g;
const PAGES = ['/', '/reglages/profil', '/reglages/regles', '/reglages/email', '/reglages/dossier-export', '/planning', '/enfants', '/materiel', '/reglages/themes-materiel'];
const LOCALES = { fr: 'fr_FR.UTF-8', en: 'en_GB.UTF-8', es: 'es_ES.UTF-8', de: 'de_DE.UTF-8' };

for (const [langue, locale] of Object.entries(LOCALES)) {
  e2eTest(`the screens show no text key in ${langue}`, async () => {
    const app = await App.start({ language: locale });
    try {
      await app.waitForElement('nav[aria-label]');
      assert.equal(await app.exec('return document.documentElement.lang'), langue);
      for (const page of PAGES) {
        await app.navigate(`app://localhost${page}`);
        await app.waitForElement('main h1, main h2');
        await new Promise((r) => setTimeout(r, 400)); // the page's own reads
        // Addresses of outside pages shown as links (a provider's help page) are no keys.
        const text = await app.exec(
          "let t = document.body.innerText; for (const a of document.querySelectorAll('a[href^=\"http\"]')) t = t.replaceAll(a.innerText, ''); return t;",
        );
        assert.deepEqual(text.match(KEY) ?? [], [], `${page} in ${langue}`);
      }
      await app.navigate('app://localhost/reglages/profil');
      await app.waitForElement('[data-testid="profil-prenom"]');
      await app.screenshot(`profile-${langue}`);
      await app.navigate('app://localhost/reglages/email');
      await app.waitForElement('[data-testid="email-guide"]');
      await app.screenshot(`email-settings-${langue}`);
      await app.navigate('app://localhost/reglages/themes-materiel');
      await app.waitForElement('[data-testid="theme-carte"]');
      await app.screenshot(`themes-${langue}`);
    } finally {
      await app.close();
    }
  });
}

const DB = 'sqlite:grelune.db';
const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });

e2eTest('in English, her French-named scarves are found: the today card shows them and the sheet ticks them', async () => {
  const app = await App.start({ language: 'en_GB.UTF-8' });
  try {
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    await app.invoke('plugin:sql|load', { db: DB });
    await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
    // The scarf dance alone in the catalogue, so the day is made of it.
    await sql(app, "DELETE FROM activites WHERE id <> 'ACT020'");
    await sql(app, "INSERT INTO profil_am (id, prenom, adresse) VALUES (1, 'Sophie', '') ON CONFLICT (id) DO UPDATE SET prenom = 'Sophie', adresse = ''");
    const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
    const naissance = new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10);
    for (const prenom of ['Léa', 'Tom']) {
      await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', [prenom, naissance, jours, new Date().toISOString()]);
    }
    await sql(app, 'INSERT INTO materiel (nom, date_creation) VALUES ($1, $2)', ['Foulards', new Date().toISOString()]);
    await app.navigate('app://localhost/');
    await app.waitForElement('[data-testid="carte-premiere-fois"]');
    await app.click('[data-testid="generer-jour"]');
    await app.waitForElement('[data-testid="aujourdhui-pret"]');

    const carte = '[data-testid="plage-card"]';
    assert.equal(await app.text(`${carte} [data-testid="plage-titre"]`), 'Scarf dance');
    assert.ok((await app.exec('return document.querySelectorAll(arguments[0]).length', `${carte} [data-testid="vignettes-materiel"] > button`)) >= 1, 'the scarves on the card');
    const jour = await app.text('main');
    assert.doesNotMatch(jour, /\bavec\b|\d{1,2}h\d\d|accueil échelonné|semaine standard/, 'no French of the code on the day');
    assert.match(jour, /with Léa, Tom/);
    await app.screenshot('today-scarves-en');

    await app.click(carte);
    await app.waitForElement('[data-testid="detail-materiel"]');
    const puces = await app.text('[data-testid="detail-materiel"]');
    assert.match(puces, /✓ Foulards/);
    assert.match(puces, /speaker/);
    await app.screenshot('today-scarves-sheet-en');

    for (const [page, attente] of [['/reglages/horaires', '[data-testid="plage-card"]'], ['/reglages/rituels', 'main h1, main h2'], ['/enfants', 'main h1']]) {
      await app.navigate(`app://localhost${page}`);
      await app.waitForElement(attente);
      await new Promise((r) => setTimeout(r, 400));
      assert.doesNotMatch(await app.text('main'), /semaine standard|accueil échelonné|\d{1,2}h\d\d|\bmois\b/, `${page} in English`);
      await app.screenshot(`languages${page.replaceAll('/', '-')}-en`);
    }
  } finally {
    await app.close();
  }
});
