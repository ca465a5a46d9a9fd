import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// Ratings and the activity sheet on the today screen, in the real window: rate a child, write
// a word, reload and find both; open the sheet from a card, record how it went, and close it
// with the keyboard. No address is stored, so no weather request leaves the machine.
const DB = 'sqlite:grelune.db';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const FIRST_CARD = '[data-testid="plage-card"]';

const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });

async function seed(app) {
  await app.invoke('plugin:sql|load', { db: DB });
  await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
  await sql(app, "INSERT INTO profil_am (id, prenom, adresse) VALUES (1, 'Sophie', '') ON CONFLICT (id) DO UPDATE SET prenom = 'Sophie', adresse = ''");
  const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
  const naissance = new Date(Date.now() - 800 * 86_400_000).toISOString().slice(0, 10);
  for (const prenom of ['Léa', 'Tom']) {
    await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', [prenom, naissance, jours, new Date().toISOString()]);
  }
}

async function reload(app) {
  await app.navigate('app://localhost/');
  await app.waitForElement('nav[aria-label]');
}

/** Presses one key on whatever has the focus. */
function press(app, key) {
  return app.cmd('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }],
  });
}
const ESCAPE = '\uE00C';
const ENTER = '\uE007';

const dialogs = (app) => app.exec('return document.querySelectorAll(\'[role="dialog"]\').length');
const pastilleOfLea = `${FIRST_CARD} [data-testid="rating-pastille"][aria-label*="Léa"]`;

e2eTest('the childminder rates an activity, writes a word, finds both after a reload, and reads its sheet', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    await seed(app);
    await reload(app);
    await app.click('[data-testid="generer-jour"]');
    await app.waitForElement('[data-testid="aujourdhui-pret"]');
    const plageId = Number(await app.exec('return document.querySelector(arguments[0]).dataset.plageId', FIRST_CARD));

    await app.click(pastilleOfLea);
    await app.waitForElement('[data-testid="rating-picker"]');
    await app.screenshot('today-rating-picker-fr');
    await app.click('[data-testid="rating-picker"] [data-value="LOVED"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.dataset.value', pastilleOfLea)) === 'LOVED', { what: 'Léa loved it' });

    await app.click(`${FIRST_CARD} [data-testid="rating-note-add"]`);
    await app.type(`${FIRST_CARD} textarea[aria-label*="Léa"]`, 'a beaucoup ri');
    // Saved while typing, after the pause.
    await app.waitFor(async () => (await select(app, 'SELECT note FROM ratings WHERE plage_id = $1', [plageId]))[0]?.note === 'a beaucoup ri', { what: 'the word saved' });
    const rows = await select(app, 'SELECT e.prenom, r.value, r.note, r.planning_date FROM ratings r JOIN enfants e ON e.id = r.enfant_id');
    assert.deepEqual(rows.map((r) => [r.prenom, r.value, r.note]), [['Léa', 'LOVED', 'a beaucoup ri']]);
    await app.screenshot('today-rated-fr');

    await reload(app);
    await app.waitForElement('[data-testid="aujourdhui-pret"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.dataset.value', pastilleOfLea)) === 'LOVED', { what: 'the rating read again' });
    // The word's editor opens once the reloaded word reaches it.
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.value', `${FIRST_CARD} textarea[aria-label*="Léa"]`)) === 'a beaucoup ri', { what: 'the word read again' });
    assert.equal(await app.exec('return document.querySelector(arguments[0]).getAttribute("aria-label")', pastilleOfLea), 'noter Léa, actuellement adoré');

    // The sheet, from the card's "détails" button.
    const titre = await app.text(`${FIRST_CARD} [data-testid="plage-titre"]`);
    const details = await app.exec(`return [...document.querySelectorAll('${FIRST_CARD} button')].find((b) => b.textContent.trim() === 'détails')`);
    await app.cmd('POST', `/element/${details[ELEMENT]}/click`, {});
    await app.waitForElement('[role="dialog"] [data-testid="detail-evaluation"]');
    assert.equal(await app.exec('return document.querySelector(\'[role="dialog"] h2\').textContent'), titre);
    await app.click('[role="dialog"] [data-testid="detail-evaluation"] [data-value="bien"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[role="dialog"] [data-value="bien"]\')?.getAttribute("aria-pressed")')) === 'true', { what: 'the evaluation marked' });
    assert.equal((await select(app, 'SELECT evaluation FROM evaluations'))[0]?.evaluation, 'bien');
    await app.screenshot('today-detail-fr');
    await press(app, ESCAPE);
    await app.waitFor(async () => (await dialogs(app)) === 0, { what: 'the sheet closed by Escape' });

    // The card itself opens it from the keyboard, and Escape gives the focus back to it.
    await app.exec('document.querySelector(arguments[0]).focus()', FIRST_CARD);
    await press(app, ENTER);
    await app.waitForElement('[role="dialog"] [data-testid="detail-evaluation"]');
    assert.equal(await app.exec('return document.querySelector(\'[role="dialog"] [data-value="bien"]\').getAttribute("aria-pressed")'), 'true');
    await press(app, ESCAPE);
    await app.waitFor(async () => (await dialogs(app)) === 0, { what: 'the sheet closed again' });
    await app.waitFor(() => app.exec('return document.activeElement === document.querySelector(arguments[0])', FIRST_CARD), { what: 'the focus back on the card' });

    // "Another idea" puts a new activity in the slot: Léa's rating stays with the one she did,
    // and comes back with it when the change is undone.
    await app.click(`${FIRST_CARD} [data-testid="autre-idee"]`);
    await app.waitFor(async () => (await app.text(`${FIRST_CARD} [data-testid="plage-titre"]`)) !== titre, { what: 'another activity' });
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.dataset.value', pastilleOfLea)) === 'none', { what: 'no rating on the new activity' });
    assert.equal(await app.exec('return document.querySelector(arguments[0])', `${FIRST_CARD} textarea[aria-label*="Léa"]`), null);
    await app.click(`${FIRST_CARD} [data-testid="annuler-changement"]`);
    await app.waitFor(async () => (await app.text(`${FIRST_CARD} [data-testid="plage-titre"]`)) === titre, { what: 'the first activity back' });
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.dataset.value', pastilleOfLea)) === 'LOVED', { what: 'its rating back' });

    // A few more days of ratings, and Léa's page says what she enjoys.
    const [{ id: lea }] = await select(app, "SELECT id FROM enfants WHERE prenom = 'Léa'");
    const creatives = await select(app, "SELECT id, titre FROM activites WHERE theme_principal = 'creatif' ORDER BY id LIMIT 2");
    for (let i = 1; i <= 6; i += 1) {
      const day = new Date(Date.now() - i * 86_400_000);
      const date = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`;
      await sql(app, 'INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value, note, created_at) VALUES ($1, $2, 1, $3, $4, $5, $6)', [
        lea, date, creatives[i % 2].id, i === 3 ? 'OK' : 'LOVED', i === 6 ? 'très fière' : null, new Date().toISOString(),
      ]);
    }
    await app.navigate(`app://localhost/enfants/${lea}`);
    await app.waitForElement('[data-testid="preferences"]');
    const top = await app.exec('return document.querySelector(\'[data-testid="preference-top"]\').textContent');
    assert.match(top, /créatif/);
    assert.ok((await app.exec('return document.querySelectorAll(\'[data-testid="preference-favori"]\').length')) >= 1);
    await app.exec('document.querySelector(\'[data-testid="preferences"]\').scrollIntoView()');
    await app.screenshot('enfant-preferences-fr');
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });
