// Real services for the end-to-end tests: the SMTP test servers and a private Secret Service
// (host/tests/tools). Each test starts its own and stops them in its `finally`.
//
//   const smtp = await startSmtpServers();
//   const keyring = await startSecretService();
//   const app = await App.start({ env: { ...keyring.env, ...smtp.env } });
//   ...
//   smtp.received() / smtp.message(record) / keyring.lookup('smtp-password')
//   finally: await app.close(); smtp.stop(); keyring.stop();
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

import { ROOT } from './driver.mjs';

const TOOLS = join(ROOT, 'host', 'tests', 'tools');
const PYTHON = '/usr/bin/python3';

/** Starts a helper script and resolves with its first line of output (JSON). */
function startHelper(script, args) {
  const child = spawn(PYTHON, [join(TOOLS, script), ...args], { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    const lines = createInterface({ input: child.stdout });
    const timer = setTimeout(() => reject(new Error(`${script} did not start`)), 30_000);
    lines.once('line', (line) => {
      clearTimeout(timer);
      lines.close();
      resolve({ child, info: JSON.parse(line) });
    });
    child.once('exit', (code) => reject(new Error(`${script} exited (${code})`)));
  });
}

/**
 * Three SMTP servers on 127.0.0.1 with a certificate made for this run: `starttls` (STARTTLS
 * required), `tls` (implicit TLS) and `plain` (no STARTTLS). `env` makes the test build of the
 * application trust their certificate (GRELUNE_TEST_CA_FILE); with `certs`, the folder of
 * scripts/make-test-certs.sh, they present that run's certificate instead of their own. They accept `user` with `password` (a 16-letter
 * application password written in four groups).
 */
export async function startSmtpServers({ refuseNoop = false, certs } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'grelune-e2e-smtp-'));
  const args = ['--dir', dir, ...(refuseNoop ? ['--refuse-noop'] : [])];
  // Certificates of scripts/make-test-certs.sh, when other fake servers of the test share them.
  if (certs) args.push('--cert', join(certs, 'server.pem'), '--key', join(certs, 'server-key.pem'), '--ca', join(certs, 'ca.pem'));
  const { child, info } = await startHelper('smtp_server.py', args);
  return {
    ...info,
    env: { GRELUNE_TEST_CA_FILE: info.ca },
    /** The messages received so far, oldest first: {server, mail_from, rcpt_tos, login, eml}. */
    received() {
      if (!existsSync(info.mail)) return [];
      return readdirSync(info.mail)
        .filter((f) => f.endsWith('.json'))
        .sort()
        .map((f) => JSON.parse(readFileSync(join(info.mail, f), 'utf8')));
    },
    /** The AUTH attempts so far: {server, mechanism, login, ok}. */
    authAttempts() {
      if (!existsSync(info.auth_log)) return [];
      return readFileSync(info.auth_log, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
    },
    /**
     * A received message as Python's MIME parser reads it: {from, to, subject, text,
     * attachments: [{filename, content_type, size, bytes (a Buffer)}], headers}.
     */
    message(record) {
      const parsed = JSON.parse(execFileSync(PYTHON, [join(TOOLS, 'mail_parts.py'), record.eml], { encoding: 'utf8' }));
      for (const a of parsed.attachments) a.bytes = Buffer.from(a.base64, 'base64');
      return parsed;
    },
    stop() {
      child.stdin.end();
      child.kill();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

/**
 * A private, unlocked Secret Service (gnome-keyring on a session bus of its own). Pass `env` to
 * the application; `lookup(account)` reads the "grelune" item from outside with secret-tool
 * (null when there is none).
 */
export async function startSecretService() {
  const { child, info } = await startHelper('secret_service.py', []);
  const env = { DBUS_SESSION_BUS_ADDRESS: info.DBUS_SESSION_BUS_ADDRESS };
  return {
    env,
    lookup(account) {
      try {
        return execFileSync('secret-tool', ['lookup', 'service', 'grelune', 'account', account], {
          env: { ...process.env, ...env },
          encoding: 'utf8',
          stdio: ['ignore', 'pipe', 'ignore'],
        });
      } catch {
        return null;
      }
    },
    stop() {
      child.stdin.end();
    },
  };
}

/**
 * A session bus whose Secret Service never answers (`mute`: its name is owned, every call is
 * swallowed) or is not there (`absent`); nothing is started on demand. Pass `env` to the
 * application.
 */
export async function startSilentBus(mode = 'mute') {
  const { child, info } = await startHelper('mute_secret_service.py', [mode]);
  return {
    env: { DBUS_SESSION_BUS_ADDRESS: info.DBUS_SESSION_BUS_ADDRESS },
    stop() {
      child.stdin.end();
    },
  };
}
