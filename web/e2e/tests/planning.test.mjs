import assert from 'node:assert/strict';

import { App } from '../driver.mjs';
import { chatAnswer, startFakeAiProxy } from '../fakeAiProxy.mjs';

// The planning page in the real window: generate 15 days, then 30 (timed next to the engine),
// regenerate one day, mark a holiday, duplicate a day, pick an activity by hand, reload and find
// it all; personalise a day against the fake AI proxy; print the period into the plannings folder.
// No address: no weather request.
const DB = 'sqlite:grelune.db';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });

async function seed(app) {
  await app.invoke('plugin:sql|load', { db: DB });
  await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
  await sql(app, "INSERT INTO profil_am (id, prenom, nom, adresse) VALUES (1, 'Sophie', 'Martin', '') ON CONFLICT (id) DO UPDATE SET prenom = 'Sophie', nom = 'Martin', adresse = ''");
  // Léa comes on weekdays; nobody on Wednesdays.
  const jours = JSON.stringify(['lundi', 'mardi', 'jeudi', 'vendredi']);
  const naissance = new Date(Date.now() - 800 * 86_400_000).toISOString().slice(0, 10);
  for (const prenom of ['Léa', 'Tom']) {
    await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', [prenom, naissance, jours, new Date().toISOString()]);
  }
}

const key = (d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
const addDays = (d, n) => new Date(d.getFullYear(), d.getMonth(), d.getDate() + n);

/** The next date from tomorrow whose weekday (0 Sunday) is one of `days`. */
function nextWeekday(days) {
  for (let d = addDays(new Date(), 1); ; d = addDays(d, 1)) if (days.includes(d.getDay())) return d;
}

async function clickButton(app, scope, text) {
  const el = await app.waitFor(() =>
    app.exec(`return [...document.querySelectorAll(arguments[0] + ' button')].find((b) => b.textContent.trim() === arguments[1] && !b.disabled) || null`, scope, text),
  { what: `the button "${text}"` });
  await app.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
}

async function dayAction(app, date, action) {
  await app.click(`[data-testid="planning-jour"][data-date="${key(date)}"] [data-testid="planning-jour-actions"]`);
  await app.click(`[role="menuitem"][data-action="${action}"]`);
}

const dayState = (app, date) => app.exec('return document.querySelector(`[data-testid="planning-jour"][data-date="${arguments[0]}"]`)?.dataset.etat ?? null', key(date));
const storedPlages = async (app, date) => {
  const rows = await select(app, 'SELECT plages_json FROM planning WHERE date = $1 ORDER BY date_generation DESC, id DESC LIMIT 1', [key(date)]);
  return rows.length ? JSON.parse(rows[0].plages_json) : null;
};
const setDateInput = (app, css, value) =>
  app.exec(`const el = document.querySelector(arguments[0]);
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    set.call(el, arguments[1]); el.dispatchEvent(new Event('input', { bubbles: true }));`, css, value);

const STEPS = { engine: 'planning.moteur', context: 'planning.contexte', save: 'planning.enregistrement' };

/** Confirms the regeneration and waits for the grid: the wait she sees, and the engine's share. */
function confirmAndMeasure(app) {
  return app.cmd('POST', '/execute/async', {
    script: `const [steps, done] = arguments;
      for (const name of Object.values(steps)) performance.clearMeasures(name);
      const start = performance.now();
      let seen = false;
      const observer = new MutationObserver(() => {
        if (!seen && document.querySelector('[data-testid="planning-preparation"]')) seen = true;
        if (!seen || document.querySelector('[data-testid="planning-preparation"]') || !document.querySelector('[data-testid="planning-grille"]')) return;
        observer.disconnect();
        const timing = { clickToGrid: performance.now() - start };
        requestAnimationFrame(() => {
          timing.clickToFrame = performance.now() - start;
          for (const [k, name] of Object.entries(steps)) timing[k] = performance.getEntriesByName(name).pop()?.duration;
          done(timing);
        });
      });
      observer.observe(document.body, { childList: true, subtree: true });
      [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === 'oui, régénérer').click();`,
    args: [STEPS],
  });
}
const ms = (v) => (typeof v === 'number' ? `${v.toFixed(1)} ms` : 'n/a');

/** Instructions for every activity id the request names, as the model would give them. */
function personalised(request) {
  const ids = [...new Set(request.body.match(/ACT[S]?\d+/g) ?? [])];
  return chatAnswer({ consignes: ids.map((id) => ({ id, consigne: `Pour Léa et Tom : ${id} en petits pas.` })) });
}

e2eTest('the childminder plans weeks ahead, edits days by hand, finds it all after a reload, and prints it', async () => {
  const proxy = await startFakeAiProxy({ respond: personalised });
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await seed(app);
    await app.navigate('app://localhost/planning');
    await app.waitForElement('[data-testid="planning-vide-etat"]');
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="planning-imprimer"]\').disabled'), true);

    await app.click('[data-testid="planning-generer"]');
    await app.waitForElement('[data-testid="planning-grille"]');
    const fifteen = (await select(app, 'SELECT COUNT(DISTINCT date) AS n FROM planning'))[0].n;
    assert.equal(fifteen, 15, 'fifteen stored days');
    await app.screenshot('planning-15-fr');

    // Thirty days, timed from the confirmation to the grid.
    await app.click('[data-testid="planning-duree-30"]');
    await app.click('[data-testid="planning-regenerer"]');
    const description = await app.waitFor(() => app.exec('return document.querySelector(\'[role="dialog"] p\')?.textContent || null'), { what: 'the confirmation' });
    assert.match(description, /^les jours du .+ au .+ seront remplacés/);
    const timing = await confirmAndMeasure(app);
    console.log(
      `     30 days: click to grid ${ms(timing.clickToGrid)} (drawn ${ms(timing.clickToFrame)}; target: drawn within 300 ms); ` +
        `engine ${ms(timing.engine)} (context ${ms(timing.context)}, storing ${ms(timing.save)})`,
    );
    assert.equal((await select(app, 'SELECT COUNT(DISTINCT date) AS n FROM planning'))[0].n, 30);
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll(\'[data-testid="planning-semaine"]\').length')) >= 5, { what: 'the weeks' });
    // The grid is drawn before the question has finished closing: a menu opened meanwhile would
    // lose the focus that the question gives back as it goes.
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll(\'[role="dialog"]\').length')) === 0, { what: 'the question closed' });
    assert.match(await app.text('[data-testid="theme-balance"] header span'), /^\d+ activités planifiées$/);

    // A Wednesday: nobody comes, so regenerating it leaves a holiday.
    const mercredi = nextWeekday([3]);
    await dayAction(app, mercredi, 'regenerate');
    await app.waitFor(async () => (await dayState(app, mercredi)) === 'ferie', { what: 'the empty Wednesday' });

    // A Thursday marked as a holiday, then duplicated onto the Friday after it.
    const jeudi = nextWeekday([4]);
    const vendredi = addDays(jeudi, 1);
    await dayAction(app, jeudi, 'mark_holiday');
    await clickButton(app, '[role="dialog"]', 'oui, marquer férié');
    await app.waitFor(async () => (await dayState(app, jeudi)) === 'ferie', { what: 'the holiday' });
    await dayAction(app, jeudi, 'duplicate');
    await app.waitForElement('[data-testid="dupliquer-cible"]');
    await setDateInput(app, '[data-testid="dupliquer-cible"]', key(vendredi));
    await app.click('[data-testid="dupliquer-confirmer"]');
    await app.waitFor(async () => (await dayState(app, vendredi)) === 'ferie', { what: 'the duplicated holiday' });
    assert.deepEqual(await storedPlages(app, vendredi), []);

    // A Monday: one activity picked by hand.
    const lundi = nextWeekday([1]);
    await app.click(`[data-testid="planning-jour"][data-date="${key(lundi)}"]`);
    await app.waitForElement('[data-testid="jour-changer"]');
    await app.click('[data-testid="jour-changer"]');
    await app.type('[data-testid="picker-recherche"]', 'pate a sel');
    await app.click('[data-testid="picker-option"]');
    const picked = await app.exec('return document.querySelector(\'[data-testid="picker-option"] span\').textContent');
    await app.click('[data-testid="picker-confirmer"]');
    await app.waitForElement('[data-testid="jour-non-enregistre"]');
    await app.screenshot('planning-day-fr');
    await app.click('[data-testid="jour-enregistrer"]');
    await app.waitFor(async () => (await storedPlages(app, lundi))?.some((p) => p.activite?.titre === picked && p.activite.raisonsDuChoix[0] === 'choix manuel'), { what: 'the hand-picked activity stored' });
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll(\'[role="dialog"]\').length')) === 0, { what: 'the day saved and closed' });

    // The same Monday personalised by the AI, then saved.
    await app.click(`[data-testid="planning-jour"][data-date="${key(lundi)}"]`);
    await app.click('[data-testid="jour-personnaliser"]');
    await app.waitForElement('[data-testid="jour-consigne"]');
    assert.equal(proxy.requests.length, 1);
    assert.equal(proxy.requests[0].path, '/api/ai');
    await app.screenshot('planning-personalised-fr');
    await app.click('[data-testid="jour-enregistrer"]');
    await app.waitFor(async () => (await storedPlages(app, lundi))?.some((p) => p.activite?.consignePersonnalisee?.startsWith('Pour Léa et Tom')), { what: 'the instructions stored' });

    // Everything is there again after a reload.
    await app.navigate('app://localhost/planning');
    await app.waitForElement('[data-testid="planning-grille"]');
    assert.equal(await dayState(app, mercredi), 'ferie');
    assert.equal(await dayState(app, vendredi), 'ferie');
    await app.click(`[data-testid="planning-jour"][data-date="${key(lundi)}"]`);
    await app.waitFor(async () => (await app.exec('return [...document.querySelectorAll(\'[data-testid="jour-plage-titre"]\')].map((e) => e.textContent)')).includes(picked), { what: 'the picked activity after the reload' });
    assert.ok((await app.exec('return document.querySelectorAll(\'[data-testid="jour-consigne"]\').length')) > 0, 'the instructions after the reload');
    await app.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'kb', actions: [{ type: 'keyDown', value: '\uE00C' }, { type: 'keyUp', value: '\uE00C' }] }] });
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll(\'[role="dialog"]\').length')) === 0, { what: 'the day closed' });
    await app.screenshot('planning-30-fr');

    // The print goes into the plannings folder of the export folder.
    await app.click('[data-testid="planning-imprimer"]');
    const toast = await app.waitFor(() => app.exec('return [...document.querySelectorAll(\'[data-sonner-toast]\')].map((t) => t.textContent).find((t) => t.includes("pdf enregistré")) || null'), { what: 'the saved notification' });
    assert.match(toast, /plannings/);
  } finally {
    await app.close();
    await proxy.close();
  }
}, { timeout: 240_000 });
