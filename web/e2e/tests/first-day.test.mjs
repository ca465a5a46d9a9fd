import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { App, makeHome } from '../driver.mjs';
import { fill, fillOwnSmtpServer } from '../forms.mjs';
import { startSecretService, startSmtpServers } from '../services.mjs';

// A new childminder's first day, with the screens alone: from the very first start, through
// the welcome wizard, her first child, the parents' address, her e-mail account, the day
// planned and one activity rated, to the daily report sent to the parents. Clicks and typing
// only; the database is read at the end, never written. The time the road took is printed.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const JOURS = ['dimanche', 'lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi'];

const step = (app) => app.exec('return document.querySelector("[data-testid=wizard]")?.dataset.step ?? null');
const waitStep = (app, n) => app.waitFor(async () => (await step(app)) === String(n), { what: `wizard step ${n}` });
const bodyText = (app) => app.exec('return document.body.innerText.replace(/\\u00a0/g, " ")');
const waitText = (app, text) => app.waitFor(async () => (await bodyText(app)).includes(text), { what: `"${text}"` });

/** Clicks a real element found by a script (a link by its address, a button by its words). */
async function clickFound(app, what, script, ...args) {
  await app.waitFor(async () => {
    const el = await app.exec(script, ...args);
    if (!el) return false;
    await app.exec('arguments[0].scrollIntoView({ block: "center" })', el);
    return app.clickElement(el[ELEMENT]);
  }, { what });
}
const clickLink = (app, href) =>
  clickFound(app, `the link to ${href}`, 'return [...document.querySelectorAll("a")].find((a) => a.getAttribute("href") === arguments[0]) || null', href);
const clickDialogButton = (app, text) =>
  clickFound(app, `the button "${text}"`, 'return [...document.querySelectorAll(\'[role="dialog"] button\')].find((b) => b.textContent.trim() === arguments[0]) || null', text);

function aujourdhui() {
  const d = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

e2eTest("a new childminder's first day: from the first start to the daily report in the parents' mailbox", async () => {
  const smtp = await startSmtpServers();
  const keyring = await startSecretService();
  const home = makeHome();
  const started = Date.now();
  const shot = (app, name) => app.screenshot(`first-day-${name}`);
  let app;
  try {
    app = await App.start({ home, firstRun: true, language: 'fr_FR.UTF-8', env: { ...keyring.env, ...smtp.env } });

    // The wizard: her name, her hours, her days (today among them), her first child.
    await waitStep(app, 1);
    await shot(app, '01-bienvenue');
    await app.click('[data-testid="wizard-start"]');
    await waitStep(app, 2);
    await app.type('[data-testid="wizard-prenom"]', 'Maryse');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 3);
    await app.fill('[data-testid="wizard-heure-accueil"]', '07:45');
    await app.fill('[data-testid="wizard-heure-depart"]', '18:00');
    await shot(app, '02-horaires');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 4);
    const jour = JOURS[new Date().getDay()];
    for (const moitie of ['matin', 'aprem']) {
      const tuile = `[data-testid="wizard-jour-${jour}-${moitie}"]`;
      await app.waitForElement(tuile);
      await sleep(300); // the stored days arriving
      if ((await app.exec(`return document.querySelector('${tuile}').getAttribute('aria-pressed')`)) !== 'true') await app.click(tuile);
    }
    await shot(app, '03-jours');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 5);
    await app.click('[data-testid="wizard-enfant-add"]');
    await app.type('[data-testid="wizard-enfant-prenom"]', 'Zoé');
    await app.fill('[data-testid="wizard-enfant-naissance"]', new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10));
    await app.click('[data-testid="wizard-enfant-save"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard-enfants]").innerText.includes("Zoé")'), { what: 'Zoé in the list' });
    await shot(app, '04-enfant');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 6);
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 7);
    await shot(app, '05-pret');
    await app.click('[data-testid="wizard-finish"]');
    await app.waitForElement('nav[aria-label]');
    await shot(app, '06-aujourdhui-vide');

    // The parents' address, on Zoé's record.
    await clickLink(app, '/enfants');
    await app.click('[data-testid="enfant-card"]');
    await app.waitForElement('[data-testid="enfant-detail"]');
    await clickFound(app, 'the parents section', 'return [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === arguments[0]) || null', 'coordonnées des parents');
    await fill(app, 'fiche-parent1-email', 'claire.martin@example.org');
    await app.exec('document.activeElement.blur()');
    await app.waitFor(async () => (await app.sql('SELECT parent1_email FROM enfants'))[0]?.parent1_email === 'claire.martin@example.org', {
      what: "the parent's address saved",
    });
    await shot(app, '07-fiche-parents');

    // Her e-mail account: her own server, tested (which saves it), the password in the keychain.
    await clickLink(app, '/reglages');
    await clickLink(app, '/reglages/email');
    await app.waitForElement('[data-testid="email-provider"]');
    await fillOwnSmtpServer(app, smtp);
    await app.click('[data-testid="email-test"]');
    await app.waitForToast('connexion réussie');
    await shot(app, '08-email-teste');
    // The test saved the settings: nothing is left to save.
    await app.waitFor(() => app.exec('return document.querySelector(\'[data-testid="email-save"]\').disabled'), { what: 'the settings saved' });
    assert.equal(keyring.lookup('smtp-password'), smtp.password);

    // The day, generated on the today screen; one activity rated.
    await clickLink(app, '/');
    await app.click('[data-testid="generer-jour"]');
    await app.waitForElement('[data-testid="aujourdhui-pret"]');
    await shot(app, '09-journee');
    const pastille = '[data-testid="plage-card"] [data-testid="rating-pastille"][aria-label*="Zoé"]';
    await app.click(pastille);
    await app.waitForElement('[data-testid="rating-picker"]');
    await app.click('[data-testid="rating-picker"] [data-value="LOVED"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(arguments[0])?.dataset.value', pastille)) === 'LOVED', { what: 'the rating' });
    await shot(app, '10-note');

    // The daily report: filled, generated, sent.
    await app.click('[data-testid="compte-rendu-enfant"]');
    await app.waitForElement('[data-testid="crj-formulaire"]');
    await app.type('[data-testid="crj-arrivee"]', '0815');
    await clickDialogButton(app, 'en pleine forme');
    await clickDialogButton(app, 'a bien mangé');
    await app.type('[data-testid="crj-mot"]', 'Première journée : des rires et une belle sieste.');
    await shot(app, '11-compte-rendu');
    await app.click('[data-testid="crj-generer"]');
    await app.waitForElement('[data-testid="crj-termine-panneau"]', { timeout: 30_000 });
    await shot(app, '12-pdf-pret');
    await app.click('[data-testid="crj-envoyer"]');
    await waitText(app, 'compte-rendu de Zoé envoyé.');
    await app.waitFor(() => smtp.received().length === 1, { what: 'the message received' });
    const elapsed = Date.now() - started;
    await shot(app, '13-envoye');

    const record = smtp.received()[0];
    assert.deepEqual(record.rcpt_tos, ['claire.martin@example.org']);
    const message = smtp.message(record);
    assert.match(message.subject, /Zoé/);
    assert.equal(message.attachments.length, 1);
    assert.equal(message.attachments[0].filename, `compte-rendu-Zoé-${aujourdhui()}.pdf`);
    assert.equal(message.attachments[0].bytes.subarray(0, 5).toString(), '%PDF-');
    console.log(`     first day: from the first start to the report received in ${(elapsed / 1000).toFixed(1)} s (yardstick: 600 s)`);
  } finally {
    await app?.close();
    smtp.stop();
    keyring.stop();
  }
}, { timeout: 240_000 });
