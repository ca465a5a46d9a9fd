import assert from 'node:assert/strict';

import { App } from '../driver.mjs';

// A text key shown in place of its text: two dots or more between lower-case segments.
const KEY = /\b[a-z]+(?:\.[a-z0-9_-]+){2,}\b/g;
const PAGES = ['/', '/reglages/profil', '/reglages/regles', '/reglages/email', '/reglages/dossier-export', '/planning', '/enfants', '/materiel', '/reglages/themes-materiel'];
const LOCALES = { fr: 'fr_FR.UTF-8', en: 'en_GB.UTF-8', es: 'es_ES.UTF-8', de: 'de_DE.UTF-8' };

for (const [langue, locale] of Object.entries(LOCALES)) {
  e2eTest(`the screens show no text key in ${langue}`, async () => {
    const app = await App.start({ language: locale });
    try {
      await app.waitForElement('nav[aria-label]');
      assert.equal(await app.exec('return document.documentElement.lang'), langue);
      for (const page of PAGES) {
        await app.navigate(`app://localhost${page}`);
        await app.waitForElement('main h1, main h2');
        await new Promise((r) => setTimeout(r, 400)); // the page's own reads
        // Addresses of outside pages shown as links (a provider's help page) are no keys.
        const text = await app.exec(
          "let t = document.body.innerText; for (const a of document.querySelectorAll('a[href^=\"http\"]')) t = t.replaceAll(a.innerText, ''); return t;",
        );
        assert.deepEqual(text.match(KEY) ?? [], [], `${page} in ${langue}`);
      }
      await app.navigate('app://localhost/reglages/profil');
      await app.waitForElement('[data-testid="profil-prenom"]');
      await app.screenshot(`profile-${langue}`);
      await app.navigate('app://localhost/reglages/email');
      await app.waitForElement('[data-testid="email-guide"]');
      await app.screenshot(`email-settings-${langue}`);
      await app.navigate('app://localhost/reglages/themes-materiel');
      await app.waitForElement('[data-testid="theme-carte"]');
      await app.screenshot(`themes-${langue}`);
    } finally {
      await app.close();
    }
  });
}
