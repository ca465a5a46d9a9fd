import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

// Filling the page's forms as a person would, shared by the tests that walk the same screens.

/** Types into a field once it is scrolled into the middle of the window. */
export async function fill(app, testid, value) {
  await app.exec(`document.querySelector('[data-testid="${testid}"]').scrollIntoView({ block: 'center' })`);
  await app.type(`[data-testid="${testid}"]`, value);
}

const listOpen = (app) => app.exec('return !!document.querySelector(\'[role="listbox"]\')');

/** Picks an option of a select list, as a person would: open it, click the option. */
export async function choose(app, trigger, option) {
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

/**
 * On the e-mail settings screen: her own server (the local test server `smtp` of services.mjs,
 * STARTTLS), her name and address, its login and password. Nothing is saved or tested.
 */
export async function fillOwnSmtpServer(app, smtp, { fromName = 'Maryse Dupré', fromEmail = 'maryse@example.test' } = {}) {
  await choose(app, 'email-provider', 'email-provider-custom');
  await app.waitFor(async () => !(await app.exec('return document.querySelector(\'[data-testid="email-host"]\').disabled')), {
    what: 'the server fields unlocked',
  });
  await sleep(300); // the list of providers closing
  await fill(app, 'email-host', 'localhost');
  await fill(app, 'email-port', String(smtp.starttls));
  await choose(app, 'email-security', 'email-security-starttls');
  await fill(app, 'email-from-name', fromName);
  await fill(app, 'email-from-email', fromEmail);
  await fill(app, 'email-username', smtp.user);
  await fill(app, 'email-password', smtp.password);
}
