import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import { App, makeHome } from '../driver.mjs';
import { startSecretService } from '../services.mjs';

// Pairing the phone from the "appli mobile" section: a code is generated, its link carries the
// sealed payload in its query parameter t, and the phone's side (Python's cryptography here) opens it
// with the PIN on the screen, finding the journal key the desktop now keeps.
const OPENER = `
import base64, sys
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
qr, pin = sys.argv[1], sys.argv[2]
raw = base64.urlsafe_b64decode(qr + "=" * (-len(qr) % 4))
key = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=raw[:16], iterations=600000).derive(pin.encode())
sys.stdout.write(AESGCM(key).decrypt(raw[16:28], raw[28:], None).decode())
`;

e2eTest('phone pairing: a QR code and its PIN open the sealed link on the phone side', async () => {
  const keyring = await startSecretService();
  let app;
  try {
    app = await App.start({ home: makeHome(), language: 'fr_FR.UTF-8', env: keyring.env });
    await app.navigate('app://localhost/reglages/pwa-mobile');
    await app.click('[data-testid="pwa-generer"]');
    await app.waitForElement('[data-testid="qr-code"]');
    const pin = (await app.text('[data-testid="pwa-pin"]')).trim();
    const link = (await app.text('[data-testid="pwa-lien"]')).trim();
    assert.match(pin, /^\d{6}$/);
    const [, qrData] = /\/pair\?t=([A-Za-z0-9_-]+)$/.exec(link) ?? [];
    assert.ok(qrData, link);
    assert.match(await app.text('[data-testid="pwa-compte-a-rebours"]'), /expire dans (10:00|9:5\d)/);
    await app.screenshot('pairing-code');

    const payload = JSON.parse(execFileSync('/usr/bin/python3', ['-c', OPENER, qrData, pin], { encoding: 'utf8' }));
    assert.deepEqual(Object.keys(payload), ['desktopDeviceUuid', 'issuedAt', 'expiresAt', 'journalKey']);
    assert.equal(Buffer.from(payload.journalKey, 'base64').length, 32);
    assert.ok(keyring.lookup('sync-device-key'), 'the device key went to the keychain');
    const audit = await app.sql('SELECT pin_hash, expires_at FROM pairing_tokens');
    assert.deepEqual(audit, [{ pin_hash: 'audit-only', expires_at: payload.expiresAt }]);

    // Another code: new PIN material, same desktop identity.
    await app.click('[data-testid="pwa-autre-code"]');
    await app.waitFor(async () => (await app.text('[data-testid="pwa-lien"]')).trim() !== link, { what: 'a new link' });
    const second = JSON.parse(
      execFileSync('/usr/bin/python3', ['-c', OPENER, /\?t=(.+)$/.exec((await app.text('[data-testid="pwa-lien"]')).trim())[1], (await app.text('[data-testid="pwa-pin"]')).trim()], {
        encoding: 'utf8',
      }),
    );
    assert.equal(second.desktopDeviceUuid, payload.desktopDeviceUuid);
    assert.equal(second.journalKey, payload.journalKey);
  } finally {
    await app?.close();
    keyring.stop();
  }
});
