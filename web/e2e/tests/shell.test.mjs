import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync, spawn } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';

import { App, ARTIFACTS, BINARY, makeHome } from '../driver.mjs';

const MAIN_NAV = 'nav[aria-label]';

e2eTest('a fresh start boots to the layout, and navigation and settings sections work', async () => {
  const app = await App.start({ language: 'fr_FR.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.equal(await app.exec('return document.documentElement.lang'), 'fr');
    assert.equal(await app.url(), 'app://localhost/');
    await app.screenshot('layout-fr');
    await app.click('a[href="/planning"]');
    await app.waitFor(async () => (await app.url()).endsWith('/planning'), { what: 'the planning route' });
    await app.click('a[href="/reglages"]');
    await app.waitFor(async () => (await app.url()).includes('/reglages'), { what: 'the settings' });
    const sections = await app.waitFor(
      async () => {
        const found = await app.findAll('main nav a[href^="/reglages/"]');
        return found.length >= 5 && found;
      },
      { what: 'the settings sections' },
    );
    assert.ok(sections.length >= 5);
    await app.screenshot('settings-fr');
    await app.navigate('app://localhost/nulle-part');
    await app.waitFor(async () => (await app.exec('return document.body.innerText')).includes("cette page n'existe pas"), {
      what: 'the not-found page',
    });
  } finally {
    await app.close();
  }
});

e2eTest('the language follows the system, then the stored choice', async () => {
  const home = makeHome();
  let app = await App.start({ home, language: 'de_DE.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.match(await app.exec('return localStorage.getItem("grln-language")'), /^de/);
    await app.screenshot('layout-de');
    await app.exec('localStorage.setItem("grln-language", "es")');
  } finally {
    await app.close();
  }
  app = await App.start({ home, language: 'de_DE.UTF-8' });
  try {
    await app.waitForElement(MAIN_NAV);
    assert.equal(await app.exec('return localStorage.getItem("grln-language")'), 'es');
    assert.equal(await app.exec('return document.documentElement.lang'), 'es');
  } finally {
    await app.close();
  }
});

e2eTest('a database that cannot be opened shows the boot error screen with the data folder', async () => {
  const home = makeHome();
  mkdirSync(join(home.dataDir, 'grelune.db'), { recursive: true }); // a folder where the file should be
  const app = await App.start({ home });
  try {
    const alert = await app.waitFor(
      async () => {
        const text = await app.text('[role="alert"]');
        return text.includes(home.dataDir) && text;
      },
      { what: 'the boot error screen naming the data folder' },
    );
    assert.doesNotMatch(alert, /macOS|Finder/);
    await app.screenshot('boot-error');
  } finally {
    await app.close();
  }
});

// The processes started, directly or not, by `pid`.
function descendants(pid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      parents.set(Number(entry), { ppid, name });
    } catch {
      // ended meanwhile
    }
  }
  const found = [];
  const walk = (p) => {
    for (const [child, { ppid, name }] of parents) {
      if (ppid === p) {
        found.push({ pid: child, name });
        walk(child);
      }
    }
  };
  walk(pid);
  return found;
}

const webProcessOf = (pid) => descendants(pid).find((p) => p.name.startsWith('WebKitWebProc'))?.pid;

// Without the driver: its session ends with the page's process, while the window lives on.
e2eTest('a crashed page is reloaded, and a page that keeps crashing gives way to a message', async () => {
  const home = makeHome();
  const app = spawn(BINARY, [], {
    env: { ...process.env, ...home, LANG: 'fr_FR.UTF-8', LANGUAGE: 'fr_FR.UTF-8', LC_ALL: 'fr_FR.UTF-8' },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let log = '';
  app.stderr.on('data', (d) => (log += d));
  const until = async (what, fn, timeout = 20_000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const v = fn();
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; host said: ${log}`);
      await sleep(100);
    }
  };
  try {
    let previous;
    for (let crash = 1; crash <= 4; crash++) {
      const pid = await until('a page process', () => {
        const p = webProcessOf(app.pid);
        return p !== previous && p;
      });
      await sleep(1500); // let the page load
      process.kill(pid, 'SIGKILL');
      previous = pid;
      const expected = crash < 4 ? `reloading (${crash} of 3)` : 'showing the message';
      await until(expected, () => log.includes(expected));
    }
    await sleep(1000);
    mkdirSync(ARTIFACTS, { recursive: true });
    execFileSync('import', ['-window', 'root', join(ARTIFACTS, 'page-crashed-fr.png')]);
    assert.equal(app.exitCode, null, 'the window is still there');
  } finally {
    app.kill('SIGTERM');
  }
});
