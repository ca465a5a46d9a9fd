import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// The catalogue page and the "mon année" settings section in the real window.
const DB = 'sqlite:grelune.db';

const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });
const count = (app, css) => app.exec('return document.querySelectorAll(arguments[0]).length', css);
const titles = (app) => app.exec('return [...document.querySelectorAll(\'[data-testid="fiche-titre"]\')].map((e) => e.textContent)');

e2eTest('the childminder searches the catalogue, filters it and opens a sheet', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await app.invoke('plugin:sql|load', { db: DB });
    await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n === 181, { what: 'the catalogue' });
    // One child of 30 months: the ages chip filters for him.
    const naissance = new Date(Date.now() - 30.4 * 30 * 86_400_000).toISOString().slice(0, 10);
    await sql(app, "INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ('Tom', $1, '[]', 'x')", [naissance]);

    await app.navigate('app://localhost/fiches');
    await app.waitFor(async () => (await count(app, '[data-testid="fiche-carte"]')) > 0, { what: 'the cards' });
    assert.match(await app.text('[data-testid="fiches-compte"]'), /^181 fiches d'activités/);
    const forTom = await count(app, '[data-testid="fiche-carte"]');
    assert.ok(forTom < 181, 'the ages chip filters');
    assert.match(await app.text('[data-testid="fiches-mes-loups"]'), /^pour mes p'tits loups · \d+ mois$/);
    await app.screenshot('fiches-fr');

    await app.click('[data-testid="fiches-mes-loups"]');
    await app.waitFor(async () => (await count(app, '[data-testid="fiche-carte"]')) === 181, { what: 'every card' });

    // Without accents, two words: title and material.
    await app.type('[data-testid="fiches-recherche"]', 'medaillons sel');
    await app.waitFor(async () => (await titles(app)).join() === 'Médaillons en pâte à sel', { what: 'the search' });
    await app.type('[data-testid="fiches-recherche"]', 'trampoline introuvable');
    await app.waitForElement('[data-testid="fiches-aucune"]');
    // An emptied field, as the keyboard leaves it.
    await app.exec(`const el = document.querySelector('[data-testid="fiches-recherche"]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, '');
      el.dispatchEvent(new Event('input', { bubbles: true }));`);
    await app.waitFor(async () => (await count(app, '[data-testid="fiche-carte"]')) === 181, { what: 'every card again' });

    await app.click('[data-testid="fiches-theme-musical"]');
    await app.waitFor(async () => (await count(app, '[data-testid="fiche-carte"]')) < 181, { what: 'the theme filter' });
    const musical = await select(app, "SELECT COUNT(*) AS n FROM activites WHERE theme_principal = 'musical' OR themes_secondaires_json LIKE '%musical%'");
    assert.equal(await count(app, '[data-testid="fiche-carte"]'), musical[0].n);

    await app.click('[data-testid="fiche-carte"]');
    await app.waitForElement('[role="dialog"] [data-testid="detail-entete"]');
    assert.equal(await count(app, '[role="dialog"] [data-testid="detail-evaluation"]'), 0, 'the catalogue sheet only shows');
    await app.screenshot('fiches-sheet-fr');
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });

e2eTest('the childminder chooses in "mon année" which festivities she follows', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await app.navigate('app://localhost/reglages/mon-annee');
    await app.waitForElement('[data-testid="mon-annee"]');
    await app.waitFor(() => app.exec('return !document.querySelector(\'[data-testid="mon-annee-tout-activer"]\').disabled'), { what: 'the choices read' });
    const [on, total] = (await app.text('[data-testid="mon-annee-compteur"]')).split(' / ').map(Number);
    assert.ok(total > 20 && on < total, `${on} / ${total}`);
    await app.screenshot('mon-annee-fr');

    await app.click('[data-testid="mon-annee-tout-activer"]');
    await app.waitFor(async () => (await app.text('[data-testid="mon-annee-compteur"]')) === `${total} / ${total}`, { what: 'all on' });
    const first = await app.exec('return document.querySelector(\'[data-testid="mon-annee-entree"] input\').getAttribute("aria-label")');
    await app.click('[data-testid="mon-annee-entree"] input');
    await app.waitFor(async () => (await app.text('[data-testid="mon-annee-compteur"]')) === `${total - 1} / ${total}`, { what: 'one off' });
    await app.waitFor(async () => {
      const rows = await select(app, "SELECT value FROM settings WHERE key = 'saison.fetes'");
      return rows.length === 1 && Object.values(JSON.parse(rows[0].value)).filter((v) => v === 'non').length === 1;
    }, { what: 'the choice stored' });

    await app.navigate('app://localhost/reglages/mon-annee');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="mon-annee-compteur"]\')?.textContent')) === `${total - 1} / ${total}`, { what: 'the choices after a reload' });
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="mon-annee-entree"] input\').checked'), false, first);
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });

// Opens the catalogue and the help from the menu, then again after the today screen, and prints
// the waits beside each other.
async function timeOpenings(app, when) {
  const ms = (v) => `${v.toFixed(1)} ms`;
  for (const [name, to, ready] of [
    ['catalogue', '/fiches', '[data-testid="fiche-carte"]'],
    ['help', '/aide', '[data-testid="aide-categorie-premiers-pas"]'],
  ]) {
    const first = await app.timeMenuOpening(to, ready);
    await app.timeMenuOpening('/', '[data-testid="carte-aucun-enfant"]');
    const again = await app.timeMenuOpening(to, ready);
    console.log(`     ${name}, ${when}: first opening ${ms(first)}, opened again ${ms(again)} (target: the first opening within 150 ms)`);
    await app.timeMenuOpening('/', '[data-testid="carte-aucun-enfant"]');
  }
}

e2eTest('the catalogue and the help open from the menu, the first time and again, timed', async () => {
  let app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await app.invoke('plugin:sql|load', { db: DB });
    await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n === 181, { what: 'the catalogue' });
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    await timeOpenings(app, 'first start, at once');
    // Any other day: the catalogue is in place, and she looks at her day before opening the menu
    // (the start-up's work that nobody waits on is done by then).
    const home = app.home;
    await app.close();
    app = await App.start({ home, language: 'fr_FR.UTF-8' });
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    await new Promise((settled) => setTimeout(settled, 3000));
    await timeOpenings(app, 'a later start, after 3 s on the day');
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });
