import assert from 'node:assert/strict';
import { copyFileSync, existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { App, ARTIFACTS, makeHome } from '../driver.mjs';
import { startSecretService, startSmtpServers } from '../services.mjs';

// The daily report from the today screen: a seeded child present today, the day planned, the
// report filled in, generated into the child's folder of the export folder, generated again
// the same day (same row, same file), then the export folder moved outside the folders the page
// may write: the document falls back to a download that lands in the user's download folder.
const DB = 'sqlite:grelune.db';
const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

function aujourdhui() {
  const d = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

async function seed(app) {
  await app.invoke('plugin:sql|load', { db: DB });
  await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
  await sql(app, 'INSERT INTO profil_am (id, prenom) VALUES (1, $1) ON CONFLICT (id) DO UPDATE SET prenom = $1', ['Nadia']);
  const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
  const naissance = new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10);
  const [, id] = await sql(
    app,
    'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, parent1_email, date_creation) VALUES ($1, $2, $3, $4, $5)',
    ['Zoé', naissance, jours, 'marie@example.org', new Date().toISOString()],
  );
  return id;
}

async function clickButton(app, text) {
  const el = await app.waitFor(() =>
    app.exec(`return [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === arguments[0]) || null`, text),
  { what: `the dialog button "${text}"` });
  await app.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
}

async function openReport(app) {
  await app.click('[data-testid="compte-rendu-enfant"]');
  await app.waitForElement('[data-testid="crj-formulaire"]');
}

e2eTest('daily report: filled, written into the child folder, regenerated, then downloaded when the folder is refused', async () => {
  const home = makeHome();
  const app = await App.start({ home, language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await app.waitForElement('[data-testid="carte-aucun-enfant"]');
    const id = await seed(app);
    await app.navigate('app://localhost/');
    await app.click('[data-testid="generer-jour"]');
    await app.waitForElement('[data-testid="compte-rendu-section"]');

    await openReport(app);
    // The times are typed key by key, as people write them; an unreadable one stops the report
    // with its error under the field.
    await app.type('[data-testid="crj-depart"]', '25h');
    await app.click('[data-testid="crj-generer"]');
    await app.waitForToast('heure non reconnue');
    assert.match(await app.text('[data-testid="crj-formulaire"]'), /heure non reconnue/);
    await app.screenshot('report-time-error-fr');
    await app.type('[data-testid="crj-depart"]', '17h30');
    await app.type('[data-testid="crj-arrivee"]', '815');
    await clickButton(app, 'calme');
    await clickButton(app, 'a bien mangé');
    await app.type('[data-testid="crj-mot"]', 'Une journée pleine de rires.');
    await app.screenshot('report-form-fr');
    // While the document is laid out (in its worker) the page's thread keeps answering: the
    // longest gap between the ticks of a 10 ms timer says how long it was held, next to the same
    // over as long a time with the page idle (the machine's own share).
    const mesurerEcarts = () => app.exec(`window.__ecarts = { plus: 0, debut: performance.now(), dernier: performance.now() };
      window.__ecarts.minuteur = setInterval(() => {
        const maintenant = performance.now();
        window.__ecarts.plus = Math.max(window.__ecarts.plus, maintenant - window.__ecarts.dernier);
        window.__ecarts.dernier = maintenant;
      }, 10);`);
    const lireEcarts = () => app.exec(`clearInterval(window.__ecarts.minuteur);
      return { plus: window.__ecarts.plus, duree: performance.now() - window.__ecarts.debut }`);
    await mesurerEcarts();
    const debut = Date.now();
    await app.click('[data-testid="crj-generer"]');
    await app.waitForElement('[data-testid="crj-termine-panneau"]', { timeout: 30_000 });
    const attente = Date.now() - debut;
    const tenu = await lireEcarts();
    await mesurerEcarts();
    await new Promise((fin) => setTimeout(fin, tenu.duree));
    const repos = await lireEcarts();
    const mises = await app.exec(`return ['page', 'tache'].flatMap((ou) =>
      performance.getEntriesByName('compte-rendu.mise-en-page.' + ou).map((m) => ({ ou, ms: m.duration })))`);
    assert.deepEqual(mises.map((m) => m.ou), ['tache'], 'laid out in its worker');
    console.log(`     report generated and written: click to done ${attente} ms`);
    console.log(
      `     report laid out in its worker in ${mises[0].ms.toFixed(0)} ms: the page's thread held at most ${tenu.plus.toFixed(0)} ms ` +
        `(idle page over as long: ${repos.plus.toFixed(0)} ms; target: the window keeps answering)`,
    );
    await app.screenshot('report-done-fr');

    const date = aujourdhui();
    const file = join(home.dataDir, 'exports', `${id}-Zoe`, `compte-rendu-jour-${date}.pdf`);
    await app.waitFor(() => existsSync(file), { what: file });
    assert.equal(readFileSync(file).subarray(0, 5).toString(), '%PDF-');
    // Kept to be looked at: the document as the window's worker laid it out.
    copyFileSync(file, join(ARTIFACTS, 'report-fr.pdf'));
    const [row] = await select(app, 'SELECT humeur, mot_libre, file_path, created_at, arrivee, depart FROM comptes_rendus_jour WHERE enfant_id = $1', [id]);
    assert.deepEqual([row.humeur, row.mot_libre, row.file_path, row.arrivee, row.depart], ['calme', 'Une journée pleine de rires.', file, '08:15', '17:30']);
    // Parents with an address and no e-mail account yet: the mail client is offered.
    await app.waitForElement('[data-testid="crj-ecrire"]');
    const premier = statSync(file).mtimeMs;

    // Same day again: the form shows the saved report; the row and the file are updated.
    await app.navigate('app://localhost/');
    await openReport(app);
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="crj-mot"]\').value')) === 'Une journée pleine de rires.', { what: 'the saved message' });
    await clickButton(app, 'grognon·ne');
    await app.click('[data-testid="crj-generer"]');
    await app.waitForElement('[data-testid="crj-termine-panneau"]', { timeout: 30_000 });
    const rows = await select(app, 'SELECT humeur, created_at FROM comptes_rendus_jour WHERE enfant_id = $1', [id]);
    assert.equal(rows.length, 1);
    assert.deepEqual([rows[0].humeur, rows[0].created_at], ['grognon·ne', row.created_at]);
    await app.waitFor(() => statSync(file).mtimeMs > premier, { what: 'the file replaced' });

    // An export folder outside the folders the page may write: the report is downloaded.
    await sql(app, "UPDATE settings SET value = '/nulle-part/grelune' WHERE key = 'output.root_directory'");
    await app.navigate('app://localhost/');
    await openReport(app);
    await app.click('[data-testid="crj-generer"]');
    await app.waitForElement('[data-testid="crj-termine-panneau"]', { timeout: 30_000 });
    await app.screenshot('report-downloaded-fr');
    assert.equal(await app.exec('return document.querySelectorAll(\'[data-testid="crj-ecrire"], [data-testid="crj-envoyer"]\').length'), 0);
    const downloads = join(home.HOME, 'Downloads');
    const nom = `compte-rendu-jour-${date}.pdf`;
    await app.waitFor(() => existsSync(join(downloads, nom)), { what: 'the downloaded report', timeout: 20_000 });
    assert.equal(readFileSync(join(downloads, nom)).subarray(0, 5).toString(), '%PDF-');
    assert.deepEqual(readdirSync(downloads).filter((f) => !f.endsWith('.pdf')), []);
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });

const ESCAPE = '\uE00C';
const valeur = (app, testid) => app.exec(`return document.querySelector('[data-testid="${testid}"]').value`);
const question = (app) => app.exec("return [...document.querySelectorAll('[role=\"alertdialog\"], [role=\"dialog\"]')].some((d) => d.textContent.includes('quitter sans enregistrer'))");

e2eTest('daily report: closing over typed text asks first, and staying keeps every letter', async () => {
  const home = makeHome();
  const app = await App.start({ home, language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    const id = await seed(app);
    await app.navigate('app://localhost/');
    await app.click('[data-testid="generer-jour"]');
    await app.waitForElement('[data-testid="compte-rendu-section"]');
    await openReport(app);

    const phrase = 'Zoé a construit une tour de six cubes, puis elle a voulu la refaire toute seule. ';
    const note = `${phrase.repeat(4)}Belle journée.`;
    await app.type('[data-testid="crj-arrivee"]', '815');
    // Typed key by key, a sentence at a time.
    await app.type('[data-testid="crj-mot"]', phrase);
    const champ = await app.find('[data-testid="crj-mot"]');
    for (const morceau of [phrase, phrase, phrase, 'Belle journée.']) await app.cmd('POST', `/element/${champ}/value`, { text: morceau });
    const gardee = async (comment, fermer) => {
      await fermer();
      await app.waitFor(() => question(app), { what: `the question after ${comment}` });
      await app.screenshot(`report-close-question-${comment}`);
      await clickButton(app, 'continuer la saisie');
      await app.waitFor(async () => !(await question(app)), { what: 'the question gone' });
      assert.equal(await valeur(app, 'crj-mot'), note, `the note kept after ${comment}`);
      assert.equal(await valeur(app, 'crj-arrivee'), '08:15', `the arrival kept after ${comment}`);
    };
    await gardee('escape', () =>
      app.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'kb', actions: [{ type: 'keyDown', value: ESCAPE }, { type: 'keyUp', value: ESCAPE }] }] }),
    );
    await gardee('close-button', () => app.click('[role="dialog"] button[aria-label="fermer"]'));

    // Leaving on purpose drops the draft: nothing was saved.
    await app.click('[role="dialog"] button[aria-label="fermer"]');
    await clickButton(app, 'oui, abandonner');
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll(\'[role="dialog"]\').length')) === 0, { what: 'the dialog closed' });
    assert.deepEqual(await select(app, 'SELECT mot_libre FROM comptes_rendus_jour WHERE enfant_id = $1', [id]), []);
    await openReport(app);
    await app.waitFor(async () => (await valeur(app, 'crj-mot')) === '', { what: 'a blank form' });
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });

e2eTest('daily report: sent to the parents through the SMTP account, the attachment byte for byte the file', async () => {
  const smtp = await startSmtpServers();
  const keyring = await startSecretService();
  const home = makeHome();
  let app;
  try {
    app = await App.start({ home, language: 'fr_FR.UTF-8', env: { ...keyring.env, ...smtp.env } });
    await app.waitForElement('nav[aria-label]');
    const id = await seed(app);
    const reglages = [
      ['email.smtp_host', 'localhost'],
      ['email.smtp_port', String(smtp.starttls)],
      ['email.security', 'starttls'],
      ['email.username', smtp.user],
      ['email.from_email', 'nadia@example.test'],
      ['email.from_name', 'Nadia'],
    ];
    for (const [key, value] of reglages) await sql(app, 'INSERT INTO settings (key, value) VALUES ($1, $2)', [key, value]);
    await app.invoke('keyring_set_smtp_password', { value: smtp.password });

    await app.navigate('app://localhost/');
    await app.click('[data-testid="generer-jour"]');
    await openReport(app);
    await clickButton(app, 'en pleine forme');
    await app.click('[data-testid="crj-generer"]');
    await app.click('[data-testid="crj-envoyer"]');
    await app.waitFor(async () => (await app.text('[data-testid="crj-termine-panneau"] [role="status"]')) === 'compte-rendu de Zoé envoyé.', { what: 'the report sent', timeout: 30_000 });
    await app.waitFor(() => app.exec("return document.body.textContent.includes('compte-rendu envoyé aux parents.')"), { what: 'the sent notice' });
    await new Promise((r) => setTimeout(r, 600)); // the notice's entrance
    await app.screenshot('report-sent-fr');

    const date = aujourdhui();
    const file = join(home.dataDir, 'exports', `${id}-Zoe`, `compte-rendu-jour-${date}.pdf`);
    const [record] = smtp.received();
    assert.deepEqual(record.rcpt_tos, ['marie@example.org']);
    const message = smtp.message(record);
    assert.match(message.subject, /^Le carnet de Zoé du \d{1,2} \S+ \d{4}$/);
    assert.match(message.text, /\n\r?\nBelle soirée,\r?\nNadia\s*$/, 'signed with her first name');
    assert.equal(message.attachments.length, 1);
    assert.equal(message.attachments[0].filename, `compte-rendu-Zoé-${date}.pdf`);
    assert.ok(message.attachments[0].bytes.equals(readFileSync(file)), 'the attachment is the file, byte for byte');
  } finally {
    await app?.close();
    smtp.stop();
    keyring.stop();
  }
}, { timeout: 180_000 });
