import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { App } from '../driver.mjs';
import { fillOwnSmtpServer } from '../forms.mjs';

// What covers what, measured in the real window: the profile's save bar over the last fields,
// a notification over a field, the activity sheet's × over its text.
const DB = 'sqlite:grelune.db';
const sql = (app, query, values = []) => app.invoke('plugin:sql|execute', { db: DB, query, values });
const select = (app, query, values = []) => app.invoke('plugin:sql|select', { db: DB, query, values });

const rect = (app, css) =>
  app.exec(`const b = document.querySelector(arguments[0]).getBoundingClientRect();
    return { top: b.top, bottom: b.bottom, left: b.left, right: b.right, width: b.width, height: b.height };`, css);

/** A mouse click at a point of the window, wherever the page's elements are. */
function clickAt(app, x, y) {
  return app.cmd('POST', '/actions', {
    actions: [{
      type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' },
      actions: [
        { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    }],
  });
}

const ESCAPE = '\uE00C';
const escape = (app) =>
  app.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'kb', actions: [{ type: 'keyDown', value: ESCAPE }, { type: 'keyUp', value: ESCAPE }] }] });

/** Scrolls the page so that the middle of `css` stands at height `y` of the window. */
async function amener(app, css, y) {
  const r = await rect(app, css);
  await app.exec('window.scrollBy(0, arguments[0])', Math.round(r.top + r.height / 2 - y));
  await sleep(100);
}

e2eTest('layout: a field seen through the profile bar takes the click, and comes clear of the bar', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.setWindowRect({ width: 1280, height: 800 });
    await app.navigate('app://localhost/reglages/profil');
    await app.waitForElement('[data-testid="profil-adresse"]');
    const barre = '[data-testid="profil-save"]';
    for (const [champ, pris] of [
      ['profil-adresse', () => app.exec('return document.activeElement?.dataset.testid === "profil-adresse"')],
      ['profil-langue', () => app.exec('return !!document.querySelector(\'[role="listbox"]\')')],
    ]) {
      const bar = await app.exec(`return (() => { const b = document.querySelector(arguments[0]).parentElement.getBoundingClientRect(); return { top: b.top, bottom: b.bottom }; })()`, barre);
      // The field behind the bar's upper half, beside its buttons.
      await amener(app, `[data-testid="${champ}"]`, bar.top + 18);
      const f = await rect(app, `[data-testid="${champ}"]`);
      const x = f.left + 60;
      const y = bar.top + 18;
      await app.screenshot(`layout-profil-${champ}-derriere-la-barre`);
      assert.equal(
        await app.exec('return document.elementFromPoint(arguments[0], arguments[1])?.closest(`[data-testid="${arguments[2]}"]`) != null', x, y, champ),
        true,
        `${champ} under the point, not the bar`,
      );
      await clickAt(app, x, y);
      await app.waitFor(pris, { what: `${champ} taking the click` });
      if (champ === 'profil-langue') await escape(app);
      await app.waitFor(async () => (await rect(app, `[data-testid="${champ}"]`)).bottom <= bar.top, { what: `${champ} clear of the bar` });
    }
    await app.screenshot('layout-profil-champ-degage');

    // The working days' tiles show their day and both half-days in full, in the longer German too.
    for (const langue of ['fr', 'de']) {
      if (langue !== 'fr') {
        await app.exec('localStorage.setItem("grln-language", arguments[0])', langue);
        await app.navigate('app://localhost/reglages/profil');
      }
      await app.waitForElement('[data-testid="profil-jour-lundi"]');
      await app.exec('document.querySelector(\'[data-testid="profil-jour-lundi"]\').scrollIntoView({ block: "center" })');
      const coupes = await app.exec(`return [...document.querySelectorAll('[data-testid^="profil-jour-"] button, [data-testid^="profil-jour-"] > span')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 || e.getBoundingClientRect().right > e.closest('[role="group"]').getBoundingClientRect().right)
        .map((e) => e.textContent);`);
      assert.deepEqual(coupes, [], `no cut text in the working days (${langue})`);
      await app.screenshot(`layout-profil-jours-${langue}`);
    }
  } finally {
    await app.close();
  }
});

e2eTest('layout: a notification over a field lets the click through, and fades under the pointer', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.setWindowRect({ width: 1280, height: 800 });
    await app.navigate('app://localhost/reglages/email');
    await app.waitForElement('[data-testid="email-provider"]');
    // A server that does not answer: its error stays 12 s at the top right.
    await fillOwnSmtpServer(app, { starttls: 1, user: 'maryse', password: 'abcd' });
    await app.click('[data-testid="email-test"]');
    await app.waitForToast('impossible de joindre le serveur');
    await sleep(400); // its entrance
    // The notification follows the title row as the page scrolls: measured again each time.
    let note;
    for (let i = 0; i < 3; i++) {
      note = await rect(app, '[data-sonner-toast]');
      await amener(app, '[data-testid="email-provider"]', note.top + note.height / 2);
    }
    note = await rect(app, '[data-sonner-toast]');
    const x = note.left + 40;
    const y = note.top + note.height / 2;
    const sous = await app.exec('return document.elementFromPoint(arguments[0], arguments[1])?.dataset.testid ?? null', x, y);
    assert.equal(sous, 'email-provider', 'the list of providers is what a click there reaches');
    await clickAt(app, x, y);
    await app.waitFor(() => app.exec('return !!document.querySelector(\'[role="listbox"]\')'), { what: 'the list of providers open' });
    await app.waitFor(
      async () => Number(await app.exec('return getComputedStyle(document.querySelector("[data-sonner-toast]")).opacity')) < 0.5,
      { what: 'the notification faded under the pointer', timeout: 3000 },
    );
    await app.screenshot('layout-notification-survolee');
    await escape(app);
  } finally {
    await app.close();
  }
});

e2eTest("layout: the activity sheet's × stays beside its title while the text scrolls", async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.setWindowRect({ width: 1280, height: 700 });
    await app.invoke('plugin:sql|load', { db: DB });
    await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
    const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
    const naissance = new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10);
    await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', ['Zoé', naissance, jours, new Date().toISOString()]);
    await app.navigate('app://localhost/');
    await app.click('[data-testid="generer-jour"]');
    await app.click('[data-testid="plage-card"]');
    const corpsCss = '[role="dialog"] .overflow-y-auto';
    await app.waitForElement(corpsCss);
    await sleep(400); // the dialog's entrance
    await app.exec('const c = document.querySelector(arguments[0]); c.scrollTop = c.scrollHeight;', corpsCss);
    await sleep(200);
    const corps = await rect(app, corpsCss);
    const fermer = await rect(app, '[role="dialog"] button[aria-label="fermer"]');
    const titre = await rect(app, '[role="dialog"] h2');
    await app.screenshot('layout-fiche-activite-defilee');
    assert.ok(await app.exec('const c = document.querySelector(arguments[0]); return c.scrollTop > 0', corpsCss), 'the text scrolled');
    assert.ok(fermer.bottom <= corps.top, `the × clear of the scrolling text: ${JSON.stringify({ fermer, corps })}`);
    assert.ok(titre.bottom <= corps.top, 'the title above the scrolling text');
  } finally {
    await app.close();
  }
}, { timeout: 180_000 });

/**
 * The texts cut with an ellipsis (one line, or a few clamped lines) that she has no way to read
 * whole: neither the element nor the one holding it has the full text as its tooltip.
 */
const TEXTES_COUPES = `return [...document.querySelectorAll('body *')].filter((e) => {
    if (e.getClientRects().length === 0) return false;
    const s = getComputedStyle(e);
    const ligne = s.textOverflow === 'ellipsis' && e.scrollWidth > e.clientWidth + 1;
    const clamp = s.webkitLineClamp && s.webkitLineClamp !== 'none' && e.scrollHeight > e.clientHeight + 1;
    return ligne || clamp;
  }).filter((e) => (e.closest('[title]')?.getAttribute('title') ?? '').trim() !== e.textContent.trim())
  .map((e) => e.textContent.trim());`;

e2eTest('layout: at 1024 px every title cut short can be read whole, in French and in German', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.setWindowRect({ width: 1024, height: 768 });
    await app.waitForElement('nav[aria-label]');
    await app.invoke('plugin:sql|load', { db: DB });
    await app.waitFor(async () => (await select(app, 'SELECT COUNT(*) AS n FROM activites'))[0].n > 100, { what: 'the catalogue' });
    const jours = JSON.stringify(['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche']);
    const naissance = new Date(Date.now() - 730 * 86_400_000).toISOString().slice(0, 10);
    const [, id] = await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', ['Marie-Charlotte-Éléonore', naissance, jours, new Date().toISOString()]);
    await sql(app, 'INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ($1, $2, $3, $4)', ['Zoé', naissance, jours, new Date().toISOString()]);
    for (const nom of ['Foulards', 'Grande boîte de rangement à compartiments transparents pour les perles en bois', 'Tapis'])
      await sql(app, 'INSERT INTO materiel (nom, date_creation) VALUES ($1, $2)', [nom, new Date().toISOString()]);

    const coupes = {};
    const relever = async (ecran) => {
      await sleep(500); // the page's own reads and entrances
      await app.screenshot(`layout-1024-${ecran}`);
      const t = await app.exec(TEXTES_COUPES);
      if (t.length) coupes[ecran] = t;
    };
    for (const langue of ['fr', 'de']) {
      await app.exec('localStorage.setItem("grln-language", arguments[0])', langue);
      await app.navigate('app://localhost/');
      if (langue === 'fr') await app.click('[data-testid="generer-jour"]');
      await app.waitForElement('[data-testid="plage-card"]');
      await relever(`${langue}-aujourdhui`);
      await app.click('[data-testid="autre-idee"]');
      await relever(`${langue}-aujourdhui-autre-idee`);
      await app.click('[data-testid="compte-rendu-enfant"]');
      await app.waitForElement('[data-testid="crj-formulaire"]');
      await relever(`${langue}-compte-rendu`);
      await escape(app);

      await app.navigate('app://localhost/planning');
      await app.waitForElement('[data-testid="planning-generer"], [data-testid="planning-regenerer"]');
      if (langue === 'fr') {
        // Today's day is already planned: the rest of the weeks is made here.
        if (await app.exec('return !!document.querySelector(\'[data-testid="planning-generer"]\')')) await app.click('[data-testid="planning-generer"]');
        else {
          await app.click('[data-testid="planning-regenerer"]');
          const oui = await app.waitFor(() => app.exec(`return [...document.querySelectorAll('[role="alertdialog"] button, [role="dialog"] button')].find((b) => b.textContent.trim() === 'oui, régénérer') || null`), { what: 'the confirmation' });
          await app.cmd('POST', `/element/${Object.values(oui)[0]}/click`, {});
        }
      }
      await app.waitFor(() => app.exec('return document.querySelectorAll(\'[data-testid="planning-jour"][data-etat="planifie"]\').length > 3'), { what: 'the planned days' });
      await relever(`${langue}-planning`);
      await app.click('[data-testid="planning-jour"][data-etat="planifie"]');
      await app.waitForElement('[role="dialog"]');
      await relever(`${langue}-planning-jour`);
      await escape(app);

      for (const [page, attente] of [['/fiches', '[data-testid="fiche-titre"]'], ['/materiel', '[data-testid="carte-materiel-nom"]'], ['/enfants', 'main h1'], [`/enfants/${id}`, '[data-testid="enfant-detail"]']]) {
        await app.navigate(`app://localhost${page}`);
        await app.waitForElement(attente);
        await relever(`${langue}${page.replaceAll('/', '-')}`);
      }
    }
    assert.deepEqual(coupes, {}, 'every cut text has its whole text as a tooltip');
  } finally {
    await app.close();
  }
}, { timeout: 300_000 });
