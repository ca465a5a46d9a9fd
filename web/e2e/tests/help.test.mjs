import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

const cards = (app) => app.exec('return [...document.querySelectorAll("[data-testid^=aide-carte-]")].map((c) => c.dataset.testid.slice(11))');

/** Searches the help index and answers the ids of the result cards, best first. */
async function search(app, query) {
  await app.fill('[data-testid="aide-recherche"]', query);
  await app.waitForElement('[data-testid="aide-nombre"], [data-testid="aide-aucun"]');
  return cards(app);
}

const HELP_IN = [
  { langue: 'fr', locale: 'fr_FR.UTF-8', query: 'ajouter un enfant', first: 'ajouter-enfant', title: 'ajouter un enfant', link: '/enfants' },
  { langue: 'en', locale: 'en_GB.UTF-8', query: 'Weather', first: 'configurer-meteo', title: 'turning on the weather', link: '/reglages/profil' },
  { langue: 'es', locale: 'es_ES.UTF-8', query: 'añadir un niño', first: 'ajouter-enfant', title: 'añadir un niño', link: '/enfants' },
  { langue: 'de', locale: 'de_DE.UTF-8', query: 'Kind hinzufügen', first: 'ajouter-enfant', title: 'Ein Kind hinzufügen', link: '/enfants' },
];

for (const { langue, locale, query, first, title, link } of HELP_IN) {
  e2eTest(`help in ${langue}: a search finds the article, which opens and leads to its page`, async () => {
    const app = await App.start({ language: locale });
    try {
      await app.navigate('app://localhost/aide');
      await app.waitForElement('[data-testid="aide-categorie-premiers-pas"]');
      assert.equal((await app.findAll('section[data-testid^="aide-categorie-"]')).length, 9);
      await app.screenshot(`help-index-${langue}`);

      const found = await search(app, query);
      assert.equal(found[0], first);
      await app.screenshot(`help-search-${langue}`);
      assert.deepEqual(await search(app, 'zzzz qqqq'), []);
      await app.fill('[data-testid="aide-recherche"]', '   ');
      await app.waitForElement('[data-testid="aide-categorie-synchro"]');

      await search(app, query);
      await app.click(`[data-testid="aide-carte-${first}"]`);
      await app.waitForElement(`[data-testid="aide-article-${first}"]`);
      assert.equal(await app.text('main h1'), title);
      await app.screenshot(`help-article-${langue}`);
      await app.click(`[data-testid="aide-liens"] a[href="${link}"]`);
      await app.waitFor(async () => new URL(await app.url()).pathname === link, { what: `the page ${link}` });

      // An article without links, and an unknown one.
      await app.navigate('app://localhost/aide/navigation');
      await app.waitForElement('[data-testid="aide-article-navigation"]');
      assert.equal((await app.findAll('[data-testid="aide-liens"]')).length, 0);
      await app.navigate('app://localhost/aide/pas-un-article');
      await app.waitForElement('[data-testid="aide-introuvable"]');
      await app.click('[data-testid="aide-introuvable"] button');
      await app.waitForElement('[data-testid="aide-recherche"]');
    } finally {
      await app.close();
    }
  });
}
