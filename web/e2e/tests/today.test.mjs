import assert from 'node:assert/strict';
import { createServer } from 'node:http';

import { App } from '../driver.mjs';

// The today screen in the real window: a seeded profile, default day profile, three children and
// a few materials; the day generated, rebuilt for the mood, swapped and undone, found again
// after a reload. The weather services are a fake on this port when the test build's deployment
// settings point there (web/e2e/deployment.e2e.json); otherwise the weather cache is seeded, so
// that no request ever leaves the machine.
const WEATHER_PORT = 18473;
const WEATHER_ORIGIN = `http://127.0.0.1:${WEATHER_PORT}`;
const ADRESSE = '12 rue des Lilas, 69003 Lyon';
const DB = 'sqlite:grelune.db';
const SLOTS = '[data-testid="plage-card"], [data-testid="plage-ligne"]';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

// Each material stands for the themes it serves; every activity maps to the material of its theme.
const MATERIALS = [
  ['Gouache', ['creatif', 'motricite_fine']],
  ['Ballon', ['motricite_globale']],
  ['Livres imagiers', ['langage', 'jeu_symbolique']],
  ['Bac sensoriel', ['sensoriel']],
  ['Maracas', ['musical']],
  ['Panier de la nature', ['nature', 'logique']],
];

const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });

function startWeather({ failForecast = false } = {}) {
  const requests = [];
  const server = createServer((req, res) => {
    requests.push(req.url);
    const headers = { 'access-control-allow-origin': '*', 'content-type': 'application/json' };
    if (req.url.startsWith('/search/')) {
      res.writeHead(200, headers);
      res.end(JSON.stringify({ features: [{ geometry: { coordinates: [4.85, 45.75] }, properties: { label: '12 Rue des Lilas 69003 Lyon' } }] }));
    } else if (req.url.startsWith('/v1/forecast') && !failForecast) {
      res.writeHead(200, headers);
      res.end(JSON.stringify({
        current: { temperature_2m: 11.5, weather_code: 3 },
        daily: { time: [], weather_code: [], temperature_2m_max: [], temperature_2m_min: [] },
      }));
    } else {
      res.writeHead(503, headers);
      res.end('{}');
    }
  });
  return new Promise((ok) => server.listen(WEATHER_PORT, '127.0.0.1', () => ok({ requests, close: () => server.close() })));
}

/** Whether the window's content security policy admits the fake weather services. */
async function weatherWired(app) {
  const csp = await app.cmd('POST', '/execute/async', {
    script: `const done = arguments[0]; fetch('/').then((r) => done(r.headers.get('content-security-policy') || ''), () => done(''));`,
    args: [],
  });
  return csp.includes(WEATHER_ORIGIN);
}

async function seed(app, { adresse, bulletin }) {
  await app.invoke('plugin:sql|load', { db: DB });
  // The first showing of the today screen has seeded the catalogue and the day profile.
  await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
  const profils = await select(app, 'SELECT id FROM profils_journee WHERE is_default = 1');
  assert.equal(profils.length, 1, 'the default day profile');
  await sql(app, 'INSERT INTO profil_am (id, prenom, adresse) VALUES (1, $1, $2) ON CONFLICT (id) DO UPDATE SET prenom = $1, adresse = $2', ['Sophie', adresse]);
  const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
  const naissance = new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10);
  for (const prenom of ['Léa', 'Tom', 'Inès']) {
    await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', [prenom, naissance, jours, new Date().toISOString()]);
  }
  for (const [nom, themes] of MATERIALS) {
    const [, id] = await sql(app, 'INSERT INTO materiel (nom, date_creation) VALUES ($1, $2)', [nom, new Date().toISOString()]);
    for (const theme of themes) {
      await sql(app, 'INSERT INTO activite_materiel_mapping (activite_id, materiel_id) SELECT id, $1 FROM activites WHERE theme_principal = $2', [id, theme]);
    }
  }
  if (bulletin) {
    const key = `grln_meteo_${adresse.trim().toLowerCase().slice(0, 80)}`;
    await app.exec('localStorage.setItem(arguments[0], arguments[1])', key, JSON.stringify({ at: Date.now(), data: bulletin }));
  }
}

async function reload(app) {
  await app.navigate('app://localhost/');
  await app.waitForElement('nav[aria-label]');
}

/** Clicks the button of the open dialog that reads `text`. */
async function confirmDialog(app, text) {
  const el = await app.waitFor(() =>
    app.exec(`return [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === arguments[0]) || null`, text),
  { what: `the dialog button "${text}"` });
  await app.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
}

const titles = (app) => app.exec('return [...document.querySelectorAll(\'[data-testid="plage-titre"]\')].map((e) => e.textContent)');
const count = (app, css) => app.exec('return document.querySelectorAll(arguments[0]).length', css);
const generations = async (app) => (await select(app, 'SELECT COUNT(*) AS n FROM planning'))[0].n;

const STEPS = { context: 'aujourdhui.contexte', engine: 'aujourdhui.moteur', save: 'aujourdhui.enregistrement' };

/** Clicks "generate" in the page and waits for the cards: the time the childminder waits, and its steps. */
async function generateAndMeasure(app) {
  return app.cmd('POST', '/execute/async', {
    script: `const [done, steps] = [arguments[1], arguments[0]];
      for (const name of Object.values(steps)) performance.clearMeasures(name);
      const start = performance.now();
      // The cards are in the document when the observer hears of them; the frame shows them.
      const observer = new MutationObserver(() => {
        if (!document.querySelector('[data-testid="aujourdhui-pret"]')) return;
        observer.disconnect();
        const timing = { clickToCards: performance.now() - start };
        requestAnimationFrame(() => {
          timing.clickToFrame = performance.now() - start;
          for (const [key, name] of Object.entries(steps)) timing[key] = performance.getEntriesByName(name).pop()?.duration;
          done(timing);
        });
      });
      observer.observe(document.body, { childList: true, subtree: true });
      document.querySelector('[data-testid="generer-jour"]').click();`,
    args: [STEPS],
  });
}

const ms = (v) => (typeof v === 'number' ? `${v.toFixed(1)} ms` : 'n/a');
function report(label, t) {
  console.log(
    `     ${label}: click to cards ${ms(t.clickToCards)} (drawn ${ms(t.clickToFrame)}; target: drawn within 150 ms); ` +
      `engine ${ms(t.engine)} (context ${ms(t.context)}, storing ${ms(t.save)})`,
  );
}

async function checkDay(app) {
  const slots = (await select(app, 'SELECT COUNT(*) AS n FROM plages WHERE profil_id = (SELECT id FROM profils_journee WHERE is_default = 1)'))[0].n;
  assert.equal(await count(app, SLOTS), slots, 'one card or row per slot');
  const [row] = await select(app, 'SELECT plages_json FROM planning ORDER BY id DESC LIMIT 1');
  const activities = JSON.parse(row.plages_json).filter((p) => p.activite).map((p) => p.activite);
  assert.ok(activities.length >= 1, 'activities placed');
  assert.equal(await count(app, '[data-testid="plage-card"]'), activities.length);
  for (const a of activities) assert.ok(a.raisonsDuChoix.length > 0, `reasons of ${a.titre}`);
  // Every activity maps to one material: each card shows it.
  assert.equal(await count(app, '[data-testid="plage-card"] [data-testid="vignettes-materiel"] > button'), activities.length);
}

const NUAGEUX = { today: { condition: 'favorable', icon: 'cloud', label: 'nuageux', temperatureC: 12 }, daily: [], resolvedLabel: '12 Rue des Lilas 69003 Lyon' };

/** Prepares the next day from the top of the screen: its notification stands under the title row. */
async function notificationUnderHeader(app, name) {
  await app.click('[data-testid="composer-jour"]');
  await app.waitFor(() => app.exec('return document.querySelectorAll("[data-sonner-toast]").length > 0'), { what: 'a notification' });
  await app.exec('window.scrollTo(0, 0)');
  const [header, toasts] = await app.waitFor(async () => {
    const rects = await app.exec(`const r = (e) => { const b = e.getBoundingClientRect(); return { top: b.top, bottom: b.bottom }; };
      return [r(document.querySelector('main header')), [...document.querySelectorAll('[data-sonner-toast]')].map(r)]`);
    return rects[1].length > 0 && rects[1].every((t) => t.top >= rects[0].bottom) && rects;
  }, { what: 'the notification under the title row' });
  assert.ok(header.bottom > 100, 'the title row in view');
  assert.ok(toasts[0].top - header.bottom < 40, 'the notification right under it');
  await app.screenshot(name);
}

e2eTest('the childminder generates her day, rebuilds it, swaps and undoes, and finds it again', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  let weather;
  try {
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    const wired = await weatherWired(app);
    if (wired) weather = await startWeather();
    await seed(app, { adresse: ADRESSE, bulletin: wired ? null : NUAGEUX });
    await reload(app);
    await app.waitForElement('[data-testid="carte-premiere-fois"]');
    await app.waitFor(async () => (await app.text('[data-testid="meteo-chip"]')) === 'nuageux, 12°C', { what: 'the weather chip' });
    if (wired) {
      assert.deepEqual(weather.requests, [
        '/search/?q=12%20rue%20des%20Lilas%2C%2069003%20Lyon&limit=1',
        '/v1/forecast?latitude=45.75&longitude=4.85&current=temperature_2m%2Cweather_code&daily=weather_code%2Ctemperature_2m_max%2Ctemperature_2m_min&timezone=auto&forecast_days=7',
      ]);
    }
    assert.equal(await app.text('[data-testid="enfants-prevus"]'), '3 enfants prévus');
    await app.screenshot('today-first-run-fr');

    const timing = await generateAndMeasure(app);
    report(`French, weather ${wired ? 'from the fake services' : 'from the seeded cache'}`, timing);
    await checkDay(app);
    await app.screenshot('today-ready-fr');

    // A thumbnail opens its material's form, and the press does not open the activity's details.
    await app.click('[data-testid="plage-card"] [data-testid="vignettes-materiel"] > button');
    await app.waitForElement('[data-testid="materiel-form-step2"]');
    assert.equal(await count(app, '[role="dialog"]'), 1, 'only the material form');
    assert.equal(await count(app, '[data-testid="materiel-supprimer"]'), 1);
    await app.screenshot('today-material-form-fr');
    await app.click('[role="dialog"] button[aria-label="fermer"]');
    await app.waitFor(async () => (await count(app, '[role="dialog"]')) === 0, { what: 'the form closed' });
    await app.waitForElement('[data-testid="composer-jour"]');
    await app.exec('window.scrollTo(0, document.body.scrollHeight)');
    await app.screenshot('today-next-day-fr');
    await app.exec('window.scrollTo(0, 0)');

    await app.click('[data-testid="mood-fatigues"]');
    await confirmDialog(app, 'oui, reconstruire');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="mood-fatigues"]\')?.getAttribute("aria-pressed")')) === 'true', { what: 'the tired mood' });
    assert.equal(await generations(app), 2);
    await checkDay(app);

    const before = await titles(app);
    await app.click('[data-testid="plage-card"] [data-testid="autre-idee"]');
    await app.waitForElement('[data-testid="annuler-changement"]');
    const swapped = await titles(app);
    assert.notEqual(swapped[0], before[0], 'another activity in the first slot');
    assert.deepEqual(swapped.slice(1), before.slice(1));
    await app.screenshot('today-swapped-fr');
    await app.click('[data-testid="annuler-changement"]');
    await app.waitFor(async () => (await count(app, '[data-testid="annuler-changement"]')) === 0, { what: 'the undo' });
    assert.deepEqual(await titles(app), before);
    // The button goes at once; the restored day is stored right after.
    await app.waitFor(async () => (await generations(app)) === 4, { what: 'the restored day stored' });

    await reload(app);
    await app.waitForElement('[data-testid="aujourdhui-pret"]');
    assert.deepEqual(await titles(app), before);
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="mood-normal"]\').getAttribute("aria-pressed")'), 'true');
    await app.screenshot('today-reloaded-fr');
    await notificationUnderHeader(app, 'today-notification-fr');
  } finally {
    weather?.close();
    await app.close();
  }
}, { timeout: 180_000 });

e2eTest('the today screen in English, with a calm fallback when the weather does not answer', async () => {
  const app = await App.start({ language: 'en_GB.UTF-8' });
  let weather;
  try {
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    const wired = await weatherWired(app);
    if (wired) weather = await startWeather({ failForecast: true });
    // Without the fake services, no address: nothing may be asked of the real ones.
    await seed(app, { adresse: wired ? ADRESSE : '', bulletin: null });
    await reload(app);
    await app.waitForElement('[data-testid="carte-premiere-fois"]');
    if (wired) await app.waitFor(() => weather.requests.length === 2, { what: 'both weather requests' });
    // A forecast service that does not answer is said as such, once its failed answer is in
    // (the server has seen the request before the page has its answer); without an address,
    // where to enter it.
    const attendu = wired ? /not answering/ : /profile|profil/;
    const chip = await app.waitFor(async () => {
      const lu = await app.exec('const c = document.querySelector(\'[data-testid="meteo-chip"]\'); return [c.textContent, c.title]');
      return attendu.test(lu[1]) && lu;
    }, { what: 'the weather chip saying why it has no weather' });
    assert.notEqual(chip[0], 'nuageux, 12°C');
    assert.match(chip[1], attendu);
    await app.screenshot('today-first-run-en');
    const timing = await generateAndMeasure(app);
    report('English', timing);
    await checkDay(app);
    await app.screenshot('today-ready-en');
    await notificationUnderHeader(app, 'today-notification-en');
  } finally {
    weather?.close();
    await app.close();
  }
}, { timeout: 180_000 });
