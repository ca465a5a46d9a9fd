import assert from 'node:assert/strict';
import { join } from 'node:path';

import { App } from '../driver.mjs';

// A 1 × 1 PNG.
const PNG = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';

e2eTest('the content security policy holds in the window: foreign and inline scripts refused, https images allowed', async () => {
  const app = await App.start();
  try {
    await app.waitForElement('nav[aria-label]');
    const result = await app.cmd('POST', '/execute/async', {
      script: `const done = arguments[0];
        const seen = [];
        document.addEventListener('securitypolicyviolation', (e) => seen.push({ directive: e.effectiveDirective, uri: e.blockedURI }));
        const foreign = document.createElement('script');
        foreign.src = 'https://scripts.example.invalid/x.js';
        document.head.append(foreign);
        const inline = document.createElement('script');
        inline.textContent = 'window.__inlineRan = true';
        document.head.append(inline);
        const img = document.createElement('img');
        img.src = 'https://images.example.invalid/p.png';
        document.body.append(img);
        fetch('https://api.example.invalid/x').catch(() => {});
        fetch('app://localhost/').then((r) => {
          const policy = r.headers.get('content-security-policy');
          setTimeout(() => done({ seen, inlineRan: window.__inlineRan === true, policy }), 1500);
        });`,
      args: [],
    });
    const directives = result.seen.map((v) => `${v.directive} ${v.uri}`);
    assert.ok(directives.some((d) => d.startsWith('script-src-elem https://scripts.example.invalid')), directives.join('\n'));
    assert.ok(directives.some((d) => d.startsWith('script-src-elem inline')), directives.join('\n'));
    assert.ok(directives.some((d) => d.startsWith('connect-src https://api.example.invalid')), directives.join('\n'));
    assert.ok(!directives.some((d) => d.startsWith('img-src')), directives.join('\n'));
    assert.equal(result.inlineRan, false);
    // The identifiers registered with the cloud services are settings, never allowed addresses.
    const connect = result.policy.split('; ').find((d) => d.startsWith('connect-src '));
    assert.ok(!/googleusercontent|q7m2x9k4v1n8b3c/.test(connect), connect);
    // Twelve directives, in their order.
    assert.deepEqual(
      result.policy.split('; ').map((d) => d.split(' ')[0]),
      ['default-src', 'script-src', 'style-src', 'img-src', 'font-src', 'connect-src', 'object-src', 'base-uri',
        'frame-ancestors', 'form-action', 'worker-src', 'manifest-src'],
    );
  } finally {
    await app.close();
  }
});

e2eTest('the asset scheme shows a photo of the photos folder and nothing outside it', async () => {
  const app = await App.start();
  try {
    await app.waitForElement('nav[aria-label]');
    const data = app.home.dataDir;
    for (const folder of ['photos', 'exports']) {
      await app.invoke('plugin:fs|mkdir', { path: join(data, folder), recursive: true });
      await app.invoke('plugin:fs|write_file', { path: join(data, folder, 'p.png'), data: PNG });
    }
    const load = (path) =>
      app.cmd('POST', '/execute/async', {
        script: `const done = arguments[1];
          const img = new Image();
          img.onload = () => done(img.naturalWidth);
          img.onerror = () => done('refused');
          img.src = 'asset://localhost/' + arguments[0].split('/').filter(Boolean).map(encodeURIComponent).join('/');`,
        args: [path],
      });
    assert.equal(await load(join(data, 'photos', 'p.png')), 1);
    assert.equal(await load(join(data, 'exports', 'p.png')), 'refused');
    assert.equal(await load(join(data, 'photos', '..', 'grelune.db')), 'refused');
  } finally {
    await app.close();
  }
});
