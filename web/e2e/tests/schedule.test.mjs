import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// Where each slot card sits on the track, by name: top and height in pixels.
const cartes = (app) =>
  app.exec(`const piste = document.querySelector('[data-testid="plage-piste"]').getBoundingClientRect();
    return [...document.querySelectorAll('[data-testid="plage-card"]')].map((b) => {
      const r = b.getBoundingClientRect();
      return { nom: b.querySelector('span.truncate').textContent, top: Math.round(r.top - piste.top), height: Math.round(r.height),
        overlap: b.dataset.overlap === 'true', lignes: b.querySelectorAll('span.flex-col').length === 0 ? 1 : 2 };
    });`);

const parNom = (liste, nom) => liste.find((c) => c.nom === nom);

async function choisir(app, trigger, item) {
  await app.click(trigger);
  await app.click(item);
}

e2eTest('the schedule section draws the day, marks overlaps, checks a slot, copies and deletes profiles', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    // The profile's "modifier mes horaires" leads here.
    await app.navigate('app://localhost/reglages/profil');
    await app.waitForElement('[data-testid="profil-horaires-link"]');
    await app.exec('document.querySelector("[data-testid=profil-horaires-link]").click()');
    await app.waitFor(async () => (await cartes(app)).length === 8, { what: 'the eight slots of the default day' });
    let liste = await cartes(app);
    // One pixel a minute from 6 h; a 20-minute snack is drawn at the 24-pixel minimum, on one line.
    assert.deepEqual(parNom(liste, 'accueil échelonné'), { nom: 'accueil échelonné', top: 90, height: 90, overlap: false, lignes: 2 });
    assert.deepEqual(parNom(liste, 'goûter'), { nom: 'goûter', top: 570, height: 24, overlap: false, lignes: 1 });
    assert.deepEqual(parNom(liste, 'sieste'), { nom: 'sieste', top: 405, height: 120, overlap: false, lignes: 2 });
    await app.screenshot('horaires-semaine-standard');

    // Each check of the slot form, in order, and nothing saved until they pass.
    await app.click('[data-testid="plage-add"]');
    await app.click('[data-testid="plage-save"]');
    await app.waitForToast('il manque un nom pour cette plage.');
    await app.type('[data-testid="plage-nom"]', 'atelier peinture');
    await app.fill('[data-testid="plage-debut"]', '10:00');
    await app.fill('[data-testid="plage-fin"]', '10:00');
    await app.click('[data-testid="plage-save"]');
    await app.waitForToast("l'heure de fin doit être après l'heure de début.");
    await app.fill('[data-testid="plage-fin"]', '10:04');
    await app.click('[data-testid="plage-save"]');
    await app.waitForToast('une plage doit durer au moins 5 minutes.');
    assert.equal((await app.sql('SELECT COUNT(*) AS n FROM plages'))[0].n, 8);
    await app.screenshot('horaires-plage-formulaire');

    // 10:00–11:00 overlaps the morning activity and the outing: all three are marked.
    await app.fill('[data-testid="plage-fin"]', '11:00');
    await app.click('[data-testid="plage-save"]');
    await app.waitForToast('plage ajoutée.');
    await app.waitFor(async () => (await cartes(app)).length === 9, { what: 'the new slot' });
    liste = await cartes(app);
    assert.deepEqual(
      liste.filter((c) => c.overlap).map((c) => c.nom).sort(),
      ['activité du matin', 'atelier peinture', 'sortie / jeu libre extérieur'],
    );
    assert.equal(await app.exec('return document.querySelectorAll("[data-testid=plage-overlap]").length'), 3);
    // Side by side, none over another, each with its times in full.
    const boites = await app.exec(`return [...document.querySelectorAll('[data-testid="plage-card"][data-overlap]')].map((b) => {
      const r = b.getBoundingClientRect();
      const heures = [...b.querySelectorAll('span')].find((s) => /\\d.*[–—].*\\d/.test(s.textContent) && !s.querySelector('span'));
      const h = heures?.getBoundingClientRect();
      return { nom: b.textContent, left: r.left, right: r.right, top: r.top, bottom: r.bottom,
        heures: heures ? heures.textContent : null, heuresVisibles: !!h && h.width > 0 && h.right <= r.right + 0.5 && h.left >= r.left - 0.5 };
    });`);
    for (const [i, a] of boites.entries()) {
      assert.ok(a.heuresVisibles, `the times of ${a.nom} are shown in full: ${JSON.stringify(a)}`);
      for (const b of boites.slice(i + 1)) {
        const croisent = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        assert.ok(!croisent, `${a.nom} and ${b.nom} meet: ${JSON.stringify([a, b])}`);
      }
    }
    await app.screenshot('horaires-chevauchement');

    // A new profile starts as a copy of the active one and becomes active.
    await app.click('[data-testid="profil-new"]');
    await app.type('[data-testid="profil-nom"]', 'mercredi avec les grands');
    await app.click('[data-testid="profil-nom-confirm"]');
    await app.waitForToast('nouveau profil créé.');
    await app.waitFor(async () => (await app.text('[data-testid="profil-selector"]')).includes('mercredi avec les grands'), {
      what: 'the copy, active',
    });
    const profils = await app.sql('SELECT id, nom, is_default, (SELECT COUNT(*) FROM plages WHERE profil_id = profils_journee.id) AS n FROM profils_journee ORDER BY id');
    assert.deepEqual(profils.map((p) => [p.nom, p.is_default, p.n]), [
      ['semaine standard', 1, 9],
      ['mercredi avec les grands', 0, 9],
    ]);

    // Deleting the default profile hands the default on; with one profile left, deleting is off.
    await choisir(app, '[data-testid="profil-selector"]', `[data-testid="profil-option-${profils[0].id}"]`);
    await app.waitFor(async () => (await app.text('[data-testid="profil-selector"]')).includes('semaine standard'), { what: 'the default, active' });
    await app.click('[data-testid="profil-delete"]');
    await app.waitFor(() => app.exec('return document.body.innerText.replace(/\\u00a0/g, " ").includes(\'supprimer "semaine standard" ?\')'), { what: 'the confirmation' });
    await app.click('.bg-destructive');
    await app.waitForToast('profil supprimé.');
    await app.waitFor(async () => (await app.text('[data-testid="profil-selector"]')).includes('mercredi avec les grands (par défaut)'), {
      what: 'the copy, now the default',
    });
    assert.deepEqual(await app.sql('SELECT nom, is_default FROM profils_journee'), [{ nom: 'mercredi avec les grands', is_default: 1 }]);
    assert.equal(await app.exec('return document.querySelector("[data-testid=profil-delete]").disabled'), true);
    await app.screenshot('horaires-apres-suppression');
  } finally {
    await app.close();
  }
});

e2eTest('rituals: a card says its moment and length; a length of 0 or beyond an hour is refused', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.navigate('app://localhost/reglages/rituels');
    await app.waitFor(() => app.exec('return document.body.innerText.includes("aucun rituel pour le moment")'), { what: 'the empty list' });
    await app.click('[data-testid="rituel-add"]');
    await app.type('[data-testid="rituel-nom"]', 'lavage des mains');
    await choisir(app, '[data-testid="rituel-moment"]', '[data-testid="rituel-moment-avant_repas"]');
    for (const duree of ['0', '61']) {
      await app.fill('[data-testid="rituel-duree"]', duree);
      await app.click('[data-testid="rituel-save"]');
      await app.waitForToast('la durée doit être un nombre entier de minutes, entre 1 et 60.');
      assert.equal((await app.sql('SELECT COUNT(*) AS n FROM rituels'))[0].n, 0);
    }
    await app.fill('[data-testid="rituel-duree"]', '3');
    await app.fill('[data-testid="rituel-contenu"]', 'on frotte, on frotte, on rince');
    await app.click('[data-testid="rituel-save"]');
    await app.waitForToast('rituel ajouté.');
    await app.waitFor(async () => (await app.text('[data-testid="rituel-ligne"]')) === 'avant chaque repas · 3 min', { what: 'the card' });
    await app.screenshot('rituels-carte');
    assert.deepEqual(await app.sql('SELECT nom, moment, duree_min, contenu FROM rituels'), [
      { nom: 'lavage des mains', moment: 'avant_repas', duree_min: 3, contenu: 'on frotte, on frotte, on rince' },
    ]);

    // Deleting asks first.
    await app.exec('[...document.querySelectorAll("[data-testid=rituel-card] button")].find((b) => b.textContent === "supprimer").click()');
    await app.waitFor(() => app.exec('return document.body.innerText.replace(/\\u00a0/g, " ").includes("supprimer « lavage des mains » ?")'), { what: 'the confirmation' });
    await app.click('.bg-destructive');
    await app.waitForToast('rituel supprimé.');
    assert.equal((await app.sql('SELECT COUNT(*) AS n FROM rituels'))[0].n, 0);
  } finally {
    await app.close();
  }
});
