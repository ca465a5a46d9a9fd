// A small WebDriver client for WebKitWebDriver, driving the real application window.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { trustEnv } from './testCerts.mjs';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
export const ROOT = resolve(import.meta.dirname, '../..');
export const ARTIFACTS = join(ROOT, 'artifacts', 'e2e');
export const BINARY = process.env.GRELUNE_BINARY ?? join(ROOT, 'host', 'build-test', 'grelune');

function freePort() {
  return new Promise((ok, fail) => {
    const srv = createServer();
    srv.listen(0, '127.0.0.1', () => {
      const { port } = srv.address();
      srv.close(() => ok(port));
    });
    srv.on('error', fail);
  });
}

/** A temporary home with its own XDG folders: each test starts on an empty data folder. */
export function makeHome() {
  const home = mkdtempSync(join(tmpdir(), 'grelune-e2e-'));
  const dirs = {
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_STATE_HOME: join(home, '.local/state'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_CONFIG_HOME: join(home, '.config'),
  };
  for (const d of Object.values(dirs)) mkdirSync(d, { recursive: true });
  return { ...dirs, dataDir: join(dirs.XDG_DATA_HOME, 'fr.grelune') };
}

async function request(base, method, path, body, timeoutMs = 30_000) {
  const res = await fetch(base + path, {
    method,
    headers: body ? { 'content-type': 'application/json' } : undefined,
    body: body ? JSON.stringify(body) : undefined,
    signal: AbortSignal.timeout(timeoutMs),
  });
  const json = await res.json().catch(() => ({}));
  if (!res.ok) throw new Error(`${method} ${path}: ${json.value?.error ?? res.status} ${json.value?.message ?? ''}`);
  return json.value;
}

const logs = [];

/** The last lines written by the applications started since the last call (a failed test's). */
export function takeLogs(lines = 30) {
  const texts = logs.splice(0).map((read) => read());
  return texts.map((text) => text.split('\n').filter((l) => l.trim() && !/locale/i.test(l)).slice(-lines).join('\n'));
}

export class App {
  /**
   * Starts the application through WebKitWebDriver on the given home (a new one by default).
   * A new data folder opens the first-run wizard; unless `firstRun` is set, the wizard is
   * marked done and the page restarted, so that the test begins on the main screens.
   */
  static async start({ home = makeHome(), env = {}, language, firstRun = false } = {}) {
    const port = await freePort();
    // Software GL under Xvfb was seen to crash the web process now and then; paint on the CPU.
    const childEnv = { WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1', ...process.env, ...trustEnv(), ...home, ...env };
    if (language) Object.assign(childEnv, { LANG: language, LANGUAGE: language, LC_ALL: language });
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: childEnv, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    driver.stderr.on('data', (d) => (stderr += d));
    // The driver's and the application's own messages, shown when the test fails.
    logs.push(() => stderr);
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; ; i++) {
      try {
        await request(base, 'GET', '/status', undefined, 1000);
        break;
      } catch (e) {
        if (i > 100) throw new Error(`WebKitWebDriver did not start: ${stderr || e.message}`);
        await sleep(100);
      }
    }
    const caps = {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary: BINARY, args: ['--automation'] } },
      },
    };
    let session;
    try {
      session = await request(base, 'POST', '/session', caps, 30_000);
    } catch (e) {
      driver.kill();
      throw e;
    }
    const app = new App(base, session.sessionId, driver, home);
    await app.setTimeouts({ script: 30_000, implicit: 0 });
    if (!firstRun) await app.skipWizard();
    return app;
  }

  constructor(base, id, driver, home) {
    this.base = base;
    this.id = id;
    this.driver = driver;
    this.home = home;
  }

  cmd(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  setTimeouts(t) {
    return this.cmd('POST', '/timeouts', t);
  }

  /** Runs a function body in the page; `args` arrive as `arguments`. */
  exec(script, ...args) {
    return this.cmd('POST', '/execute/sync', { script, args });
  }

  /** Calls the host through the page's own bridge, as the page does. */
  async invoke(cmd, args = {}) {
    const reply = await this.cmd('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        window.webkit.messageHandlers.grelune.postMessage(JSON.stringify({cmd: arguments[0], args: arguments[1]}))
          .then((r) => done(JSON.parse(r)), (e) => done({ok: false, error: String(e)}));`,
      args: [cmd, args],
    });
    if (!reply.ok) throw new Error(reply.error);
    return reply.value;
  }

  /** Marks the first-run wizard done (a no-op once it is) and restarts the page. */
  async skipWizard() {
    await this.waitForElement('#root');
    let done;
    try {
      done = await this.sql('SELECT value FROM settings WHERE key = $1', ['wizard_completed']);
    } catch {
      return; // a database that cannot open: the page shows its own boot error
    }
    if (done[0]?.value === 'true') return;
    await this.sql("INSERT INTO settings (key, value) VALUES ('wizard_completed', 'true') ON CONFLICT(key) DO UPDATE SET value = 'true'");
    await this.navigate('app://localhost/');
  }

  /** Reads (or, for a statement that returns nothing, runs) SQL on the application's database. */
  async sql(query, values = []) {
    const db = 'sqlite:grelune.db';
    await this.invoke('plugin:sql|load', { db });
    if (/^\s*(select|pragma)/i.test(query)) return this.invoke('plugin:sql|select', { db, query, values });
    return this.invoke('plugin:sql|execute', { db, query, values });
  }

  async waitFor(fn, { timeout = 20_000, interval = 100, what = 'condition' } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
      try {
        const v = await fn();
        if (v) return v;
      } catch (e) {
        last = e;
      }
      if (Date.now() > end) {
        // What the window showed then, kept beside the run's other pictures.
        const picture = await this.screenshot(`timed-out-${Date.now()}`).catch(() => null);
        throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ''}${picture ? ` (window: ${picture})` : ''}`);
      }
      await sleep(interval);
    }
  }

  async find(css) {
    const el = await this.cmd('POST', '/element', { using: 'css selector', value: css });
    return el[ELEMENT];
  }

  async findAll(css) {
    const els = await this.cmd('POST', '/elements', { using: 'css selector', value: css });
    return els.map((e) => e[ELEMENT]);
  }

  waitForElement(css, opts = {}) {
    return this.waitFor(() => this.find(css), { what: css, ...opts });
  }

  /** Clicks once the element is there and nothing (a closing dialog, a toast) covers it. */
  async click(css) {
    await this.waitFor(async () => this.clickElement(await this.find(css)), { what: `a click on ${css}` });
  }

  /** Clicks the element (its WebDriver id) if it stands still; answers whether it did. */
  async clickElement(el) {
    // Aimed only at an element that has stopped moving: a click aimed at one that moves as
    // the screen fills (a section loaded above it) lands on whatever took its place.
    if (!(await this.still(el))) return false;
    await this.cmd('POST', `/element/${el}/click`, {});
    return true;
  }

  /** Brings the element into view and answers whether it stayed in place over two frames. */
  still(el) {
    return this.cmd('POST', '/execute/async', {
      script: `const [el, done] = arguments;
        el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const at = (r) => [r.left, r.top, r.width, r.height].join();
        const before = at(el.getBoundingClientRect());
        requestAnimationFrame(() => requestAnimationFrame(() => done(el.isConnected && at(el.getBoundingClientRect()) === before)));`,
      args: [{ [ELEMENT]: el }],
    });
  }

  async type(css, text) {
    const el = await this.waitForElement(css);
    await this.cmd('POST', `/element/${el}/clear`, {});
    await this.cmd('POST', `/element/${el}/value`, { text });
  }

  /** Sets an input's value the way typing does, so React sees it (time, date and number fields too). */
  async fill(css, value) {
    await this.waitForElement(css);
    await this.exec(
      `const el = document.querySelector(arguments[0]);
       const proto = el instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
       Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, arguments[1]);
       el.dispatchEvent(new Event('input', { bubbles: true }));`,
      css,
      value,
    );
  }

  /** Waits for a notification holding the text, and answers all the notifications' text. */
  waitForToast(text) {
    return this.waitFor(
      async () => {
        const all = await this.exec('return [...document.querySelectorAll("[data-sonner-toast]")].map((t) => t.textContent).join("\\n").replace(/\\u00a0/g, " ")');
        return all.includes(text) && all;
      },
      { what: `the notification "${text}"` },
    );
  }

  async text(css) {
    const el = await this.waitForElement(css);
    return this.cmd('GET', `/element/${el}/text`);
  }

  url() {
    return this.cmd('GET', '/url');
  }

  navigate(url) {
    return this.cmd('POST', '/url', { url });
  }

  setWindowRect(rect) {
    return this.cmd('POST', '/window/rect', rect);
  }

  /** Saves a PNG of the web view under artifacts/e2e/<name>.png. */
  /**
   * Chooses the menu entry leading to `to` and answers the milliseconds until `ready` is on
   * screen and drawn: the wait she sees when she opens that page.
   */
  timeMenuOpening(to, ready) {
    return this.cmd('POST', '/execute/async', {
      script: `const [to, ready, done] = arguments;
        const start = performance.now();
        const look = () => {
          if (!document.querySelector(ready)) return void setTimeout(look, 2);
          requestAnimationFrame(() => done(performance.now() - start));
        };
        document.querySelector('nav a[href="' + to + '"]').click();
        look();`,
      args: [to, ready],
    });
  }

  async screenshot(name) {
    // Two frames and a short pause, so the picture shows what the page has just drawn.
    await this.cmd('POST', '/execute/async', {
      script: 'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 250)));',
      args: [],
    });
    const png = await this.cmd('GET', '/screenshot');
    mkdirSync(ARTIFACTS, { recursive: true });
    const file = join(ARTIFACTS, `${name}.png`);
    writeFileSync(file, Buffer.from(png, 'base64'));
    return file;
  }

  async close() {
    try {
      await this.cmd('DELETE', '');
    } catch {
      // the application may already be gone
    }
    this.driver.kill();
  }
}
