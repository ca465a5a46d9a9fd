import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { App } from '../driver.mjs';
import { startSecretService, startSmtpServers } from '../services.mjs';

e2eTest('the host keeps the password in the keychain and sends a report with its PDF', async () => {
  const smtp = await startSmtpServers();
  const keyring = await startSecretService();
  let app;
  try {
    app = await App.start({ env: { ...keyring.env, ...smtp.env } });
    await app.invoke('keyring_set_smtp_password', { value: smtp.password });
    assert.equal(keyring.lookup('smtp-password'), smtp.password);
    assert.equal(await app.invoke('keyring_has_smtp_password'), true);

    const server = { smtpHost: 'localhost', smtpPort: smtp.starttls, security: 'starttls', username: smtp.user };
    assert.equal(await app.invoke('smtp_test', { payload: server }), true);

    const folder = join(app.home.dataDir, 'exports', '3-Lea');
    mkdirSync(folder, { recursive: true });
    const pdf = Buffer.concat([Buffer.from('%PDF-1.4\n'), Buffer.from(Array.from({ length: 4096 }, (_, i) => i % 256))]);
    const path = join(folder, 'compte-rendu-jour-2026-05-01.pdf');
    writeFileSync(path, pdf);
    await app.invoke('send_report_email', {
      payload: {
        ...server,
        fromEmail: 'maryse@example.test',
        fromName: 'Maryse',
        to: ['parent@example.test', ' Parent@example.test '],
        subject: 'Compte-rendu de Léa',
        body: 'Bonne soirée !',
        attachmentPath: path,
        attachmentName: 'compte-rendu-jour-2026-05-01.pdf',
      },
    });
    const [record] = smtp.received();
    assert.deepEqual(record.rcpt_tos, ['parent@example.test']);
    const message = smtp.message(record);
    assert.equal(message.subject, 'Compte-rendu de Léa');
    assert.ok(message.attachments[0].bytes.equals(pdf), 'the attachment is the file, byte for byte');

    // A file outside the export folder is not sent, whatever its name.
    const elsewhere = join(app.home.HOME, 'Documents', 'secret.pdf');
    mkdirSync(join(app.home.HOME, 'Documents'), { recursive: true });
    writeFileSync(elsewhere, pdf);
    await assert.rejects(
      app.invoke('send_report_email', {
        payload: { ...server, fromEmail: 'maryse@example.test', fromName: '', to: ['parent@example.test'], subject: 's',
          body: 'b', attachmentPath: elsewhere, attachmentName: 'secret.pdf' },
      }),
      /pièce jointe invalide \(un PDF est attendu\)\./,
    );

    await app.invoke('keyring_clear_smtp_password');
    assert.equal(keyring.lookup('smtp-password'), null);
    assert.equal(await app.invoke('keyring_has_smtp_password'), false);
  } finally {
    await app?.close();
    smtp.stop();
    keyring.stop();
  }
});
