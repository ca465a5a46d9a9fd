import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { App } from '../driver.mjs';
import { AI_TOKEN, startFakeAiProxy } from '../fakeAiProxy.mjs';

// The materials library in the real window, against the fake AI proxy over HTTPS (this run's
// certificate, trusted by the test build): by hand, from a picture file, from the mock camera,
// with the AI suggestions; the batch completion with its progress; the themes section.
const DB = 'sqlite:grelune.db';
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });
const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const pressed = (app, css) => app.exec(`return document.querySelector(${JSON.stringify(css)})?.getAttribute('aria-pressed')`);
// French texts hold non-breaking spaces around « » and before ? ! : ; the checks read plain spaces.
const plain = (text) => text.replace(/[\u00a0\u202f]/g, ' ');
const bodyText = async (app) => plain(await app.exec('return document.body.innerText'));
// The text as the page holds it: a dialog still fading in reads as empty through WebDriver.
const textOf = async (app, css) => {
  await app.waitForElement(css);
  return plain(await app.exec('return document.querySelector(arguments[0]).textContent', css));
};

async function openMaterials(app) {
  await app.click('a[href="/materiel"]');
  await app.waitForElement('[data-testid="materiel-page"]');
  await app.invoke('plugin:sql|load', { db: DB });
}

async function materials(app) {
  return select(app, 'SELECT nom, photo_path, themes_json, saisons_json, age_min_mois, lieu, notes FROM materiel ORDER BY id');
}

e2eTest('materials by hand, from a file and the camera, with the AI suggestions', async () => {
  const proxy = await startFakeAiProxy();
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await openMaterials(app);
    await app.waitForElement('[data-testid="materiel-vide"]');
    await app.screenshot('materials-empty');

    // By hand, with the suggestion from the name.
    await app.click('[data-testid="materiel-ajouter"]');
    await app.click('[data-testid="materiel-sans-photo"]');
    await app.type('[data-testid="materiel-nom"]', 'Cubes en bois');
    await app.click('[data-testid="materiel-ia-nom"]');
    await app.waitForElement('[data-testid="materiel-ia-justification"]');
    assert.match(await textOf(app, '[data-testid="materiel-ia-justification"]'), /^Cubes en bois : idéal pour empiler/);
    assert.equal(await pressed(app, '[data-testid="materiel-theme-motricite_fine"]'), 'true');
    assert.equal(await pressed(app, '[data-testid="materiel-theme-logique"]'), 'true');
    assert.equal(await pressed(app, '[data-testid="materiel-lieu-interieur"]'), 'true');
    assert.equal(await app.exec('return document.querySelector(\'[data-testid="materiel-age"]\').value'), '18');
    await app.screenshot('materials-form-suggested');
    const sent = proxy.requests.at(-1);
    assert.equal(sent.headers['x-grln-token'], AI_TOKEN);
    assert.equal(sent.headers['content-type'], 'application/json');
    assert.equal(sent.json.messages[1].content, "Nom de l'objet : « Cubes en bois ».");
    assert.equal(sent.json.response_format.json_schema.name, 'suggestion_materiel');
    assert.deepEqual(Object.keys(sent.json), ['max_tokens', 'messages', 'response_format', 'temperature']);
    await app.click('[data-testid="materiel-enregistrer"]');
    await app.waitFor(async () => (await app.findAll('[data-testid="carte-materiel"]')).length === 1, { what: 'the first card' });
    assert.deepEqual(await materials(app), [
      {
        nom: 'Cubes en bois',
        photo_path: null,
        themes_json: '["motricite_fine","logique"]',
        saisons_json: '[]',
        age_min_mois: 18,
        lieu: 'interieur',
        notes: 'Ranger dans le bac du bas.',
      },
    ]);

    // From a picture file, then the suggestion from the photo names it.
    const dir = mkdtempSync(join(tmpdir(), 'grelune-picture-'));
    const picture = join(dir, 'jouet.png');
    execFileSync('convert', ['-size', '320x200', 'gradient:orange-purple', picture]);
    await app.click('[data-testid="materiel-ajouter"]');
    const input = await app.waitForElement('[data-testid="materiel-photo-input"]');
    await app.cmd('POST', `/element/${input}/value`, { text: picture });
    await app.waitForElement('[data-testid="materiel-form-preview"]');
    await app.click('[data-testid="materiel-ia-photo"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="materiel-nom"]\').value')) === 'Cubes en bois', {
      what: 'the name from the photo',
    });
    const photoRequest = proxy.requests.at(-1);
    assert.equal(photoRequest.json.response_format.json_schema.name, 'suggestion_materiel_photo');
    assert.match(photoRequest.json.messages[1].content[1].image_url, /^data:image\/jpeg;base64,\/9j\//);
    await app.type('[data-testid="materiel-nom"]', 'Toupie');
    await app.click('[data-testid="materiel-enregistrer"]');
    await app.waitFor(async () => (await app.findAll('[data-testid="carte-materiel"]')).length === 2, { what: 'the second card' });

    // From the camera (WebKit's mock device), without any AI.
    await app.click('[data-testid="materiel-ajouter"]');
    await app.click('[data-testid="materiel-photo-camera"]');
    await app.waitFor(async () => app.exec('return !document.querySelector(\'[data-testid="camera-capture"]\')?.disabled'), {
      what: 'the camera stream',
    });
    await app.screenshot('materials-camera');
    await app.click('[data-testid="camera-capture"]');
    await app.waitForElement('[data-testid="materiel-form-preview"]');
    await app.type('[data-testid="materiel-nom"]', 'Hochet');
    await app.click('[data-testid="materiel-enregistrer"]');
    await app.waitFor(async () => (await app.findAll('[data-testid="carte-materiel"]')).length === 3, { what: 'the third card' });
    const rows = await materials(app);
    assert.deepEqual(rows.map((r) => r.nom), ['Cubes en bois', 'Toupie', 'Hochet']);
    assert.match(rows[1].photo_path, /^photos\/.*\.jpg$/);
    assert.match(rows[2].photo_path, /^photos\/.*\.jpg$/);
    await app.screenshot('materials-grid');

    // A proxy that refuses shows her words, never the technical detail, and changes nothing.
    proxy.respond = () => ({ status: 429, body: {} });
    await app.click('[data-testid="carte-materiel"]');
    await app.click('[data-testid="materiel-ia-nom"]');
    await app.waitFor(async () => (await bodyText(app)).includes("l'ia n'a pas pu faire de suggestion cette fois-ci"), {
      what: 'the failure message',
    });
    assert.ok(!(await bodyText(app)).includes('429'));
  } finally {
    await app.close();
    await proxy.close();
  }
});

e2eTest('a batch completion shows its progress material by material and keeps the window responsive', async () => {
  const COUNT = 20;
  const proxy = await startFakeAiProxy({ delayMs: 1000 });
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await openMaterials(app);
    for (let i = 1; i <= COUNT; i++) {
      await sql(app, 'INSERT INTO materiel (nom, date_creation) VALUES ($1, $2)', [`Objet ${i}`, new Date(Date.UTC(2026, 0, i)).toISOString()]);
    }
    await app.navigate('app://localhost/materiel');
    await app.waitForElement('[data-testid="banniere-completion"]');
    assert.match(await textOf(app, '[data-testid="banniere-completion"]'), /20 fiches arrivées du téléphone attendent d'être complétées/);
    await app.click('[data-testid="completion-ouvrir"]');
    await app.click('[data-testid="lot-lancer"]');
    await app.waitForElement('[data-testid="lot-en-cours"]');

    await app.waitFor(async () => (await textOf(app, '[data-testid="lot-en-cours"]')).includes('(3/20)'), { what: 'the third material', timeout: 30_000 });
    // The bar's width is the share of materials done, shown beside the one in hand.
    const { texte, largeur } = await app.exec(`const el = document.querySelector('[data-testid="lot-en-cours"]');
      return { texte: el.textContent.replace(/[\u00a0\u202f]/g, ' '), largeur: el.querySelector('[data-testid="lot-barre"]').style.width };`);
    const [, enCours, total] = /\((\d+)\/(\d+)\)/.exec(texte);
    assert.equal(largeur, `${Math.round(((enCours - 1) / total) * 100)}%`);
    assert.match(texte, /^analyse de « Objet \d+ »… \(\d+\/20\)/);
    await app.screenshot('materials-batch-progress');
    // While the run goes, the page handles input: the longest wait of a 20 ms timer is measured.
    await app.exec(`window.__retard = 0; let prevu = performance.now() + 20;
      window.__sonde = setInterval(() => { const n = performance.now(); window.__retard = Math.max(window.__retard, n - prevu); prevu = n + 20; }, 20);`);
    await app.waitForElement('[data-testid="lot-bilan"]', { timeout: 60_000 });
    const retard = await app.exec('clearInterval(window.__sonde); return window.__retard');
    console.log(`     batch of ${COUNT} at 1 s per answer: longest input delay ${Math.round(retard)} ms`);
    assert.match(await textOf(app, '[data-testid="lot-bilan"]'), /20 fiches complétées/);
    await app.screenshot('materials-batch-done');
    // One request at a time, never two in flight.
    for (let i = 1; i < proxy.requests.length; i++) assert.ok(proxy.requests[i].at - proxy.requests[i - 1].at >= 900);
    await app.click('[data-testid="lot-fermer"]');
    const rows = await select(app, "SELECT COUNT(*) AS n FROM materiel WHERE themes_json = '[\"motricite_fine\",\"logique\"]' AND age_min_mois = 18");
    assert.equal(rows[0].n, COUNT);
    await app.waitFor(async () => !(await app.findAll('[data-testid="banniere-completion"]')).length, { what: 'the banner gone' });
    await app.waitForElement('[data-testid="banniere-saisons"]');
  } finally {
    await app.close();
    await proxy.close();
  }
}, { timeout: 180_000 });

e2eTest('typing in the search of a large library while a batch runs: reports the delay of each keystroke', async () => {
  const COUNT = 300;
  const proxy = await startFakeAiProxy({ delayMs: 300 });
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await openMaterials(app);
    const values = [];
    const params = [];
    for (let i = 1; i <= COUNT; i++) {
      values.push(`($${2 * i - 1}, $${2 * i})`);
      params.push(`Objet ${i}`, new Date(Date.UTC(2026, 0, 1, 0, i)).toISOString());
    }
    await sql(app, `INSERT INTO materiel (nom, date_creation) VALUES ${values.join(', ')}`, params);
    await app.navigate('app://localhost/materiel');
    await app.waitFor(async () => (await app.findAll('[data-testid="carte-materiel"]')).length === COUNT, { what: 'every card' });

    // Each keystroke: from its key event to the end of the page's own work on it (a message
    // posted then runs after the key's input has been handled and drawn by React), and to the
    // start of the next frame, where the window shows it (the window's drawing included).
    await app.exec(`document.querySelector('[data-testid="materiel-recherche"]').addEventListener('keydown', () => {
        const t0 = performance.now();
        const canal = new MessageChannel();
        canal.port1.onmessage = () => window.__scripts.push(performance.now() - t0);
        canal.port2.postMessage(0);
        requestAnimationFrame(() => window.__frappes.push(performance.now() - t0));
      }, true);`);
    const champ = await app.waitForElement('[data-testid="materiel-recherche"]');
    const effacer = '\uE003'.repeat(8);
    const mesurer = async (quand) => {
      await app.exec('window.__frappes = []; window.__scripts = []');
      for (const mot of ['objet 12', 'objet 7', 'objet 29']) {
        for (const touche of [...mot, ...effacer]) await app.cmd('POST', `/element/${champ}/value`, { text: touche });
      }
      const quantiles = async (nom) => {
        const valeurs = (await app.exec(`return window.${nom}`)).sort((x, y) => x - y);
        const rang = (p) => Math.round(valeurs[Math.min(valeurs.length - 1, Math.floor(valeurs.length * p))]);
        return `median ${rang(0.5)} ms, 90th percentile ${rang(0.9)} ms, longest ${rang(1)} ms (${valeurs.length} keys)`;
      };
      console.log(`     typing among ${COUNT} materials ${quand}: the page's work ${await quantiles('__scripts')}`);
      console.log(`       … to the next frame ${await quantiles('__frappes')}`);
    };
    await mesurer('with nothing running');

    await app.click('[data-testid="completion-ouvrir"]');
    await app.click('[data-testid="lot-lancer"]');
    await app.waitForElement('[data-testid="lot-en-cours"]');
    // The frames the window draws while the run's dialog shows its progress over the library.
    await app.exec(`window.__images = []; window.__compter = true; let avant = performance.now();
      const image = () => { const n = performance.now(); window.__images.push(n - avant); avant = n; if (window.__compter) requestAnimationFrame(image); };
      requestAnimationFrame(image);`);
    await sleep(4000);
    const images = (await app.exec('window.__compter = false; return window.__images')).sort((x, y) => x - y);
    console.log(
      `     the run's dialog over ${COUNT} materials: ${images.length} frames in 4 s, between two frames median ` +
        `${Math.round(images[Math.floor(images.length / 2)])} ms, longest ${Math.round(images.at(-1))} ms`,
    );

    // The run goes on once its dialog is closed; she searches meanwhile.
    await app.cmd('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: '\uE00C' }, { type: 'keyUp', value: '\uE00C' }] }],
    });
    await app.waitFor(async () => !(await app.findAll('[data-testid="lot-en-cours"]')).length, { what: 'the dialog closed' });
    await mesurer('during a batch, just after its dialog closed');
    await mesurer('during a batch, a while later');
    await app.cmd('POST', `/element/${champ}/value`, { text: 'objet 123' });
    await app.waitFor(async () => (await app.findAll('[data-testid="carte-materiel"]:not([hidden])')).length === 1, { what: 'the one match' });
    await app.screenshot('materials-search-during-batch');
  } finally {
    await app.close();
    await proxy.close();
  }
}, { timeout: 240_000 });

e2eTest('a material theme is created, renamed and deleted', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement('nav[aria-label]');
    await app.navigate('app://localhost/reglages/themes-materiel');
    await app.waitFor(async () => (await app.findAll('[data-testid="theme-carte"]')).length === 9, { what: 'the nine themes' });
    await app.click('[data-testid="theme-ajouter"]');
    await app.type('[data-testid="theme-label"]', "Jeux d'eau");
    await app.click('button[aria-label="emoji 🌈"]');
    await app.click('button[aria-label="couleur #0EA5E9"]');
    await app.screenshot('themes-form');
    await app.click('[data-testid="theme-enregistrer"]');
    await app.waitForElement('[data-theme-id="jeux_d_eau"]');
    const [row] = await select(app, "SELECT label, color, emoji, ordre, est_personnel FROM themes_materiel WHERE id = 'jeux_d_eau'");
    assert.deepEqual(row, { label: "Jeux d'eau", color: '#0EA5E9', emoji: '🌈', ordre: 10, est_personnel: 1 });

    await app.click('[data-theme-id="jeux_d_eau"] [data-testid="theme-modifier"]');
    await app.waitFor(async () => (await app.exec('return document.querySelector(\'[data-testid="theme-label"]\')?.value')) === "Jeux d'eau", {
      what: 'the form on the theme',
    });
    await app.type('[data-testid="theme-label"]', 'Jeux de transvasement');
    await app.screenshot('themes-rename');
    await app.click('[data-testid="theme-enregistrer"]');
    await app.waitFor(async () => (await textOf(app, '[data-theme-id="jeux_d_eau"] [data-testid="theme-nom"]')) === 'Jeux de transvasement', {
      what: 'the new name',
    });
    await app.screenshot('themes-section');

    await app.click('[data-theme-id="jeux_d_eau"] [data-testid="theme-supprimer"]');
    await app.waitFor(async () => (await bodyText(app)).includes('supprimer « Jeux de transvasement » ?'), { what: 'the confirmation' });
    await app.click('[role="dialog"] button.bg-destructive');
    await app.waitFor(async () => (await app.findAll('[data-theme-id="jeux_d_eau"]')).length === 0, { what: 'the deletion' });
    assert.equal((await select(app, "SELECT COUNT(*) AS n FROM themes_materiel WHERE id = 'jeux_d_eau'"))[0].n, 0);
  } finally {
    await app.close();
  }
});
