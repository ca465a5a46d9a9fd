import assert from 'node:assert/strict';

import { App, makeHome } from '../driver.mjs';

const step = (app) => app.exec('return document.querySelector("[data-testid=wizard]")?.dataset.step ?? null');
const waitStep = (app, n) => app.waitFor(async () => (await step(app)) === String(n), { what: `wizard step ${n}` });

e2eTest('a new user goes through the whole wizard, resumed after a restart, to the today screen', async () => {
  const home = makeHome();
  let app = await App.start({ home, firstRun: true, language: 'fr_FR.UTF-8' });
  try {
    await waitStep(app, 1);
    await app.screenshot('wizard-1-bienvenue');
    await app.click('[data-testid="wizard-start"]');
    await waitStep(app, 2);
    await app.waitFor(async () => (await app.sql("SELECT value FROM settings WHERE key = 'wizard_current_step'"))[0]?.value === '2', {
      what: 'the stored step',
    });
  } finally {
    await app.close();
  }

  // The restart reopens the step she had reached.
  app = await App.start({ home, firstRun: true, language: 'fr_FR.UTF-8' });
  try {
    await waitStep(app, 2);
    await app.type('[data-testid="wizard-prenom"]', 'Sophie');
    await app.screenshot('wizard-2-prenom');
    await app.click('[data-testid="wizard-next"]');

    await waitStep(app, 3);
    // A departure before the arrival is refused with a clear message; any real day passes.
    await app.fill('[data-testid="wizard-heure-accueil"]', '09:30');
    await app.fill('[data-testid="wizard-heure-depart"]', '09:00');
    await app.click('[data-testid="wizard-next"]');
    const message = await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard-horaires-erreur]")?.textContent'), {
      what: 'the message on the hours',
    });
    assert.match(message, /après l'accueil du matin/);
    await app.screenshot('wizard-3-horaires-refus');
    assert.equal(await step(app), '3');
    await app.fill('[data-testid="wizard-heure-accueil"]', '08:00');
    await app.fill('[data-testid="wizard-heure-depart"]', '17:30');
    await app.click('[data-testid="wizard-next"]');

    // Mornings only, Monday to Friday, and nothing on Wednesday.
    await waitStep(app, 4);
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard-jour-lundi-aprem]").getAttribute("aria-pressed") === "true"'), {
      what: 'the stored working days',
    });
    for (const jour of ['lundi', 'mardi', 'jeudi', 'vendredi']) await app.click(`[data-testid="wizard-jour-${jour}-aprem"]`);
    await app.click('[data-testid="wizard-jour-mercredi-matin"]');
    await app.click('[data-testid="wizard-jour-mercredi-aprem"]');
    await app.screenshot('wizard-4-jours');
    await app.click('[data-testid="wizard-next"]');

    await waitStep(app, 5);
    await app.click('[data-testid="wizard-enfant-add"]');
    await app.type('[data-testid="wizard-enfant-prenom"]', 'Léo');
    await app.type('[data-testid="wizard-enfant-naissance"]', '10/05/2024');
    await app.type('[data-testid="wizard-enfant-email"]', 'maman.leo@exemple.fr');
    await app.screenshot('wizard-5-enfant-dialogue');
    await app.click('[data-testid="wizard-enfant-save"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard-enfants]").innerText.includes("Léo")'), {
      what: 'the child in the list',
    });
    // With a child in the list, the left button no longer speaks of adding them later.
    assert.equal(await app.text('[data-testid="wizard-prev"]'), "c'est tout pour le moment");
    await app.screenshot('wizard-5-enfants');
    await app.click('[data-testid="wizard-next"]');

    await waitStep(app, 6);
    await app.click('[data-testid="wizard-theme-langage"]');
    await app.click('[data-testid="wizard-theme-musical"]');
    await app.screenshot('wizard-6-themes');
    await app.click('[data-testid="wizard-next"]');

    await waitStep(app, 7);
    await app.screenshot('wizard-7-pret');
    await app.click('[data-testid="wizard-finish"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard]") === null && document.querySelector("nav") !== null'), {
      what: 'the main screens',
    });
    await app.screenshot('wizard-fin-aujourdhui');

    assert.deepEqual(await app.sql('SELECT prenom, heure_accueil, heure_dernier_depart FROM profil_am'), [
      { prenom: 'Sophie', heure_accueil: '08:00', heure_dernier_depart: '17:30' },
    ]);
    assert.deepEqual(await app.sql("SELECT value FROM settings WHERE key = 'wizard_completed'"), [{ value: 'true' }]);
    const profils = await app.sql('SELECT id, nom, is_default FROM profils_journee');
    assert.deepEqual(profils.map((p) => [p.nom, p.is_default]), [['semaine standard', 1]]);
    const plages = await app.sql('SELECT heure_debut, heure_fin FROM plages WHERE profil_id = $1 ORDER BY heure_debut', [profils[0].id]);
    assert.equal(plages.length, 8);
    assert.deepEqual([plages[0].heure_debut, plages[7].heure_fin], ['08:00', '17:30']);
    const [leo] = await app.sql('SELECT prenom, date_naissance, parent1_email, jours_presence_json, demi_journees_json FROM enfants');
    assert.equal(leo.prenom, 'Léo');
    assert.equal(leo.parent1_email, 'maman.leo@exemple.fr');
    assert.equal(leo.date_naissance, '2024-05-10');
    assert.deepEqual(JSON.parse(leo.jours_presence_json), ['lundi', 'mardi', 'jeudi', 'vendredi']);
    assert.deepEqual(JSON.parse(leo.demi_journees_json).lundi, { matin: true, aprem: false });
    assert.deepEqual(await app.sql('SELECT theme_id FROM preferences_themes WHERE actif = 0 ORDER BY theme_id'), [
      { theme_id: 'langage' },
      { theme_id: 'musical' },
    ]);
  } finally {
    await app.close();
  }
});

e2eTest('"later" leaves the wizard at once, with the default day from the default hours (in English)', async () => {
  const app = await App.start({ firstRun: true, language: 'en_GB.UTF-8' });
  try {
    await waitStep(app, 1);
    await app.click('[data-testid="wizard-start"]');
    await waitStep(app, 2);
    assert.equal(await app.text('[data-testid="wizard-skip"]'), 'later');
    assert.doesNotMatch(await app.exec('return document.body.innerText'), /wizard\./);
    await app.screenshot('wizard-2-en');
    await app.click('[data-testid="wizard-skip"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard]") === null && document.querySelector("nav") !== null'), {
      what: 'the main screens',
    });
    assert.deepEqual(await app.sql("SELECT value FROM settings WHERE key = 'wizard_completed'"), [{ value: 'true' }]);
    const plages = await app.sql('SELECT p.heure_debut, p.heure_fin FROM plages p JOIN profils_journee j ON j.id = p.profil_id WHERE j.is_default = 1 ORDER BY p.heure_debut');
    assert.deepEqual([plages.length, plages[0].heure_debut, plages[7].heure_fin], [8, '07:30', '18:30']);
  } finally {
    await app.close();
  }
});

e2eTest('on a French system, English chosen on the welcome step holds for the whole wizard, after a restart and beyond', async () => {
  const home = makeHome();
  let app = await App.start({ home, firstRun: true, language: 'fr_FR.UTF-8' });
  const titre = () => app.exec('return document.querySelector("[data-testid=wizard] h1, [data-testid=wizard] h2")?.textContent');
  try {
    await waitStep(app, 1);
    assert.equal(await titre(), 'bienvenue dans grelune');
    await app.screenshot('wizard-1-langues-fr');
    await app.click('[data-testid="wizard-langue-en"]');
    await app.waitFor(async () => (await titre()) === 'welcome to Grelune', { what: 'the English welcome' });
    assert.equal(await app.exec('return document.documentElement.lang'), 'en');
    await app.screenshot('wizard-1-langues-en');
    await app.click('[data-testid="wizard-start"]');
    await waitStep(app, 2);
  } finally {
    await app.close();
  }

  app = await App.start({ home, firstRun: true, language: 'fr_FR.UTF-8' });
  try {
    await waitStep(app, 2);
    assert.equal(await titre(), 'what would you like me to call you?');
    await app.type('[data-testid="wizard-prenom"]', 'Sophie');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 3);
    // Typed key by key, as people write times.
    await app.type('[data-testid="wizard-heure-accueil"]', '7.45');
    await app.type('[data-testid="wizard-heure-depart"]', '6:15 pm');
    await app.screenshot('wizard-3-horaires-en');
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 4);
    await app.click('[data-testid="wizard-next"]');
    await waitStep(app, 5);
    await app.click('[data-testid="wizard-enfant-add"]');
    await app.type('[data-testid="wizard-enfant-prenom"]', 'Léo');
    // The birth date typed as digits only, day first.
    const [annee, mois, jour] = new Date(Date.now() - 40 * 86_400_000).toISOString().slice(0, 10).split('-');
    await app.type('[data-testid="wizard-enfant-naissance"]', `${jour}${mois}${annee}`);
    await app.click('[data-testid="wizard-enfant-save"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard-enfants]").innerText.includes("1 month")'), {
      what: 'the child, one month old',
    });
    await app.screenshot('wizard-5-enfants-en');
    await app.click('[data-testid="wizard-skip"]');
    await app.waitFor(() => app.exec('return document.querySelector("[data-testid=wizard]") === null && document.querySelector("nav") !== null'), {
      what: 'the main screens',
    });
    assert.match(await app.exec('return document.querySelector("nav").innerText'), /today/);
    assert.deepEqual(await app.sql('SELECT heure_accueil, heure_dernier_depart FROM profil_am'), [
      { heure_accueil: '07:45', heure_dernier_depart: '18:15' },
    ]);
  } finally {
    await app.close();
  }
});
