import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { App, makeHome } from '../driver.mjs';
import { choose, fill, fillOwnSmtpServer } from '../forms.mjs';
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
    await fillOwnSmtpServer(app, smtp);
    await app.screenshot('email-settings-filled');

    await watchNotifications(app);
    await app.click('[data-testid="email-test"]');
    await notified(app, "connexion réussie ! l'envoi des comptes-rendus est prêt.");
    assert.ok(smtp.authAttempts().some((a) => a.server === 'starttls' && a.ok), 'the server saw the login');
    await app.screenshot('email-settings-tested');

    // A second test while the first notification shows: the two stand one under the other.
    await app.click('[data-testid="email-test"]');
    await app.waitFor(async () => (await app.exec('return document.querySelectorAll("[data-sonner-toast]").length')) >= 2, {
      what: 'two notifications',
    });
    await sleep(500); // their entrance
    const boites = await app.exec(`return [...document.querySelectorAll('[data-sonner-toast]')]
      .map((t) => t.getBoundingClientRect()).map((r) => ({ top: r.top, bottom: r.bottom })).sort((a, b) => a.top - b.top)`);
    for (let i = 1; i < boites.length; i++) assert.ok(boites[i].top >= boites[i - 1].bottom, `notifications overlap: ${JSON.stringify(boites)}`);
    await app.screenshot('email-settings-two-notifications');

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
    // Nothing changed, nothing to save; a change with the password field left empty keeps it.
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="email-save"]\').disabled'), true);
    await fill(app, 'email-from-name', 'Maryse D.');
    await watchNotifications(app);
    await app.click('[data-testid="email-save"]');
    await notified(app, "vos réglages d'envoi sont enregistrés.");
    assert.equal(keyring.lookup('smtp-password'), smtp.password, 'an empty field keeps the password');
    assert.equal((await select(app, "SELECT value FROM settings WHERE key = 'email.from_name'"))[0].value, 'Maryse D.');

    // The export folder: the default one is made on the first visit, with no alert.
    await app.navigate('app://localhost/reglages/dossier-export');
    const defaut = join(home.dataDir, 'exports');
    await app.waitFor(async () => (await app.text('[data-testid="dossier-export-chemin"]')) === defaut, { what: 'the default folder' });
    await app.waitFor(() => existsSync(defaut), { what: 'the default folder made' });
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="dossier-export-inaccessible"]\')'), null);
    // Gone since: the alert says so, and opening it makes it again.
    rmSync(defaut, { recursive: true });
    await app.navigate('app://localhost/reglages/dossier-export');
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

e2eTest('e-mail settings: a test with a mistyped password fails, says so, and leaves the working password in the keychain', async () => {
  const smtp = await startSmtpServers();
  const keyring = await startSecretService();
  const home = makeHome();
  let app;
  try {
    app = await App.start({ home, language: 'fr_FR.UTF-8', env: { ...keyring.env, ...smtp.env } });
    await app.navigate('app://localhost/reglages/email');
    await app.waitForElement('[data-testid="email-provider"]');
    await fillOwnSmtpServer(app, smtp);
    await watchNotifications(app);
    await app.click('[data-testid="email-test"]');
    await notified(app, "connexion réussie ! l'envoi des comptes-rendus est prêt.");
    await app.waitForElement('[data-testid="email-configured"]');
    assert.equal(keyring.lookup('smtp-password'), smtp.password);

    // One wrong letter: the server refuses it, and the screen says so.
    // Each notification closed before the next test, so a new one is not confused with it.
    const fermerNotifications = async () => {
      await app.exec('document.querySelectorAll("[data-sonner-toast] [data-close-button]").forEach((b) => b.click())');
      await app.waitFor(async () => (await app.exec('return document.querySelectorAll("[data-sonner-toast]").length')) === 0, {
        what: 'the notifications closed',
      });
    };
    await fermerNotifications();
    const faux = `${smtp.password.slice(0, -1)}x`;
    await fill(app, 'email-password', faux);
    const tentatives = smtp.authAttempts().length;
    await watchNotifications(app);
    await app.click('[data-testid="email-test"]');
    await notified(app, 'identifiants refusés par le serveur.');
    assert.ok(smtp.authAttempts().slice(tentatives).some((a) => !a.ok), 'the server saw the wrong password');
    await app.waitFor(async () => !(await app.exec('return document.querySelector(\'[data-testid="email-configured"]\')')), {
      what: 'the configured notice gone',
    });
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="email-password"]\').value'), faux, 'the typo stays to be mended');
    assert.equal(keyring.lookup('smtp-password'), smtp.password, 'the working password is still stored');
    await app.screenshot('email-settings-wrong-password');

    // The field emptied, the test uses the stored password, which still works.
    await app.fill('[data-testid="email-password"]', '');
    await fermerNotifications();
    const avant = smtp.authAttempts().length;
    await watchNotifications(app);
    await app.click('[data-testid="email-test"]');
    await notified(app, "connexion réussie ! l'envoi des comptes-rendus est prêt.");
    assert.deepEqual(smtp.authAttempts().slice(avant).map((a) => a.ok), [true]);
    await app.waitForElement('[data-testid="email-configured"]');

    // And so does a send through the host with what the settings and the keychain hold.
    const dossier = join(home.dataDir, 'exports', '1-Lea');
    mkdirSync(dossier, { recursive: true });
    const pdf = join(dossier, 'compte-rendu-jour-2026-05-01.pdf');
    writeFileSync(pdf, '%PDF-1.4\n');
    await app.invoke('send_report_email', {
      payload: {
        smtpHost: 'localhost',
        smtpPort: smtp.starttls,
        security: 'starttls',
        username: smtp.user,
        fromEmail: 'maryse@example.test',
        fromName: 'Maryse Dupré',
        to: ['marie@example.org'],
        subject: 'essai',
        body: 'bonjour',
        attachmentPath: pdf,
        attachmentName: 'compte-rendu-Léa-2026-05-01.pdf',
      },
    });
    assert.deepEqual(smtp.received().map((r) => r.rcpt_tos), [['marie@example.org']]);
  } finally {
    await app?.close();
    smtp.stop();
    keyring.stop();
  }
});
