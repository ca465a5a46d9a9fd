import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { App, makeHome } from '../driver.mjs';
import { recordOpened } from '../desktop.mjs';
import { startSecretService, startSmtpServers } from '../services.mjs';

// The settings of the report e-mails and of the export folder, as the childminder uses them:
// a provider chosen, her own server filled in (the local test server), tested, saved with the
// password in the system keychain and nowhere in the database; then her export folder chosen in
// the system's folder dialog and opened with the file manager.
const DB = 'sqlite:grelune.db';
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });
const texte = (app) => app.exec('return document.body.innerText');

/** Keeps every notification's text as it appears, so a slow poll cannot miss a short one. */
function watchNotifications(app) {
  return app.exec(`
    window.__notifications = [];
    new MutationObserver(() => {
      for (const t of document.querySelectorAll('[data-sonner-toast]')) {
        if (!window.__notifications.includes(t.textContent)) window.__notifications.push(t.textContent);
      }
    }).observe(document.body, { childList: true, subtree: true, characterData: true });`);
}
const notified = (app, text) =>
  app
    // French puts a no-break space before "!" and ":"; the test writes a plain one.
    .waitFor(async () => (await app.exec('return window.__notifications || []')).some((n) => n.replaceAll('\u00a0', ' ').includes(text)), {
      what: `the notification "${text}"`,
    })
    .catch(async (e) => {
      throw new Error(`${e.message}; seen: ${JSON.stringify(await app.exec('return window.__notifications || []'))}`);
    });

/** Types into a field once it is scrolled into the middle of the window. */
async function fill(app, testid, value) {
  await app.exec(`document.querySelector('[data-testid="${testid}"]').scrollIntoView({ block: 'center' })`);
  await app.type(`[data-testid="${testid}"]`, value);
}

const listOpen = (app) => app.exec('return !!document.querySelector(\'[role="listbox"]\')');

/** Picks an option of a select list, as a person would: open it, click the option. */
async function choose(app, trigger, option) {
  await app.exec(`document.querySelector('[data-testid="${trigger}"]').scrollIntoView({ block: 'center' })`);
  await app.click(`[data-testid="${trigger}"]`);
  await app.waitForElement(`[role="option"][data-testid="${option}"]`);
  await sleep(300); // the list's opening animation
  const label = (await app.exec(`return document.querySelector('[role="option"][data-testid="${option}"]').textContent`)).trim();
  await app.click(`[role="option"][data-testid="${option}"]`);
  // A click that lands while the list is still settling may leave it open: Escape closes it.
  for (let i = 0; i < 30 && (await listOpen(app)); i++) await sleep(100);
  if (await listOpen(app)) {
    await app.cmd('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: '\uE00C' }, { type: 'keyUp', value: '\uE00C' }] }],
    });
    await app.waitFor(async () => !(await listOpen(app)), { what: 'the list closed', timeout: 3000 });
  }
  assert.equal((await app.exec(`return document.querySelector('[data-testid="${trigger}"]').textContent`)).trim(), label, `${label} chosen`);
}

/** Every text of every table of the database, in one string. */
async function everyStoredText(app) {
  const tables = await select(app, "SELECT name FROM sqlite_master WHERE type = 'table'");
  const rows = [];
  for (const { name } of tables) rows.push(await select(app, `SELECT * FROM "${name.replaceAll('"', '""')}"`));
  return JSON.stringify(rows);
}

/** Answers the system's folder dialog as a person would: types the folder, then confirms. */
async function answerFolderDialog(title, folder) {
  const xdo = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
  let id = '';
  for (let i = 0; i < 100 && !id; i++) {
    try {
      id = xdo('search', '--onlyvisible', '--name', title).split('\n')[0];
    } catch {
      await sleep(100);
    }
  }
  assert.ok(id, 'the folder dialog opened');
  xdo('windowfocus', '--sync', id);
  await sleep(300);
  xdo('key', '--clearmodifiers', 'ctrl+l');
  await sleep(200);
  xdo('type', '--delay', '20', folder);
  await sleep(300);
  xdo('key', 'Return');
}

e2eTest('e-mail settings: a server tested and saved, the password only in the keychain; the export folder chosen and opened', async () => {
  const smtp = await startSmtpServers();
  const keyring = await startSecretService();
  const home = makeHome();
  const opened = recordOpened(home, 'record', ['inode/directory']);
  let app;
  try {
    app = await App.start({ home, language: 'fr_FR.UTF-8', env: { ...keyring.env, ...smtp.env } });
    await app.navigate('app://localhost/reglages/email');
    await app.waitForElement('[data-testid="email-provider"]');

    // A preset fills and locks the server fields.
    await choose(app, 'email-provider', 'email-provider-orange');
    await app.click('[data-testid="email-advanced"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="email-port"]\').value')) === '465', {
      what: "Orange's port",
    });
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="email-host"]\').disabled'), true);
    assert.match(await texte(app), /configurer Orange/);

    // Her own server: the custom preset, then the fields.
    await choose(app, 'email-provider', 'email-provider-custom');
    await app.waitFor(async () => !(await app.exec('return document.querySelector(\'[data-testid="email-host"]\').disabled')), {
      what: 'the server fields unlocked',
    });
    await sleep(300); // the list of providers closing
    await fill(app, 'email-host', 'localhost');
    await fill(app, 'email-port', String(smtp.starttls));
    await choose(app, 'email-security', 'email-security-starttls');
    await fill(app, 'email-from-name', 'Maryse Dupré');
    await fill(app, 'email-from-email', 'maryse@example.test');
    await fill(app, 'email-username', smtp.user);
    await fill(app, 'email-password', smtp.password);
    await app.screenshot('email-settings-filled');

    await watchNotifications(app);
    await app.click('[data-testid="email-test"]');
    await notified(app, "connexion réussie ! l'envoi des comptes-rendus est prêt.");
    assert.ok(smtp.authAttempts().some((a) => a.server === 'starttls' && a.ok), 'the server saw the login');
    await app.screenshot('email-settings-tested');

    // Kept exactly as typed, in the keychain only.
    assert.equal(keyring.lookup('smtp-password'), smtp.password);
    const stored = await everyStoredText(app);
    assert.ok(!stored.includes(smtp.password) && !stored.includes(smtp.password.replaceAll(' ', '')), 'no password in the database');
    const settings = Object.fromEntries(
      (await select(app, "SELECT key, value FROM settings WHERE key LIKE 'email.%'")).map((r) => [r.key, r.value]),
    );
    assert.deepEqual(settings, {
      'email.smtp_host': 'localhost',
      'email.smtp_port': String(smtp.starttls),
      'email.security': 'starttls',
      'email.username': smtp.user,
      'email.from_email': 'maryse@example.test',
      'email.from_name': 'Maryse Dupré',
    });

    // Reopened: the stored password is only announced, never shown.
    await app.navigate('app://localhost/reglages/email');
    await app.waitForElement('[data-testid="email-configured"]');
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="email-password"]\').value'), '');
    assert.match(await app.exec('return document.querySelector(\'[data-testid="email-password"]\').placeholder'), /déjà enregistré/);
    await watchNotifications(app);
    await app.click('[data-testid="email-save"]');
    await notified(app, "vos réglages d'envoi sont enregistrés.");
    assert.equal(keyring.lookup('smtp-password'), smtp.password, 'an empty field keeps the password');

    // The export folder: the default one does not exist yet.
    await app.navigate('app://localhost/reglages/dossier-export');
    const defaut = join(home.dataDir, 'exports');
    await app.waitFor(async () => (await app.text('[data-testid="dossier-export-chemin"]')) === defaut, { what: 'the default folder' });
    await app.waitForElement('[data-testid="dossier-export-inaccessible"]');
    await app.screenshot('export-folder-missing');
    await app.click('[data-testid="dossier-export-ouvrir"]');
    await app.waitFor(() => opened().includes(defaut), { what: 'the folder opened' });
    assert.ok(existsSync(defaut), 'opening it created it');
    await app.waitFor(async () => !(await app.exec('return document.querySelector(\'[data-testid="dossier-export-inaccessible"]\')')), {
      what: 'the alert gone',
    });

    // Another folder, chosen in the system's dialog.
    const choisi = join(home.HOME, 'Comptes-rendus');
    mkdirSync(choisi);
    await watchNotifications(app);
    await app.click('[data-testid="dossier-export-choisir"]');
    await answerFolderDialog("choisir le dossier d'enregistrement", `${choisi}/`);
    await app.waitFor(async () => (await app.text('[data-testid="dossier-export-chemin"]')) === choisi, { what: 'the chosen folder' });
    await notified(app, "dossier d'enregistrement mis à jour.");
    assert.deepEqual(await select(app, "SELECT value FROM settings WHERE key = 'output.root_directory'"), [{ value: choisi }]);
    await app.screenshot('export-folder-chosen');

    // The grant lets the page write there, and the opener open it.
    await app.invoke('plugin:fs|write_file', { path: join(choisi, 'essai.pdf'), data: Buffer.from('%PDF').toString('base64') });
    assert.equal(readFileSync(join(choisi, 'essai.pdf'), 'utf8'), '%PDF');
    await app.click('[data-testid="dossier-export-ouvrir"]');
    await app.waitFor(() => opened().includes(choisi), { what: 'the chosen folder opened' });
  } finally {
    await app?.close();
    smtp.stop();
    keyring.stop();
  }
});
