// The certificates of one end-to-end run: a certificate authority that the test build trusts
// (GRELUNE_TEST_CA_FILE, set on every application started after they are made) and a server
// certificate for 127.0.0.1 that the fake HTTPS servers present. Made once per run, on demand.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

let certs = null;

export function testCerts() {
  if (!certs) {
    const dir = mkdtempSync(join(tmpdir(), 'grelune-certs-'));
    execFileSync(resolve(import.meta.dirname, '../../scripts/make-test-certs.sh'), [dir]);
    certs = {
      dir,
      ca: join(dir, 'ca.pem'),
      cert: readFileSync(join(dir, 'server.pem')),
      key: readFileSync(join(dir, 'server-key.pem')),
    };
  }
  return certs;
}

/** The environment an application needs to trust this run's servers (empty before any is made). */
export function trustEnv() {
  return certs ? { GRELUNE_TEST_CA_FILE: certs.ca } : {};
}
