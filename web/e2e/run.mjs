// Runs every e2e/tests/*.test.mjs in the real window, one after another, and ends with the
// plain closing line "N passed, N failed".
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { takeLogs } from './driver.mjs';

const tests = [];
globalThis.e2eTest = (name, fn, { timeout = 120_000 } = {}) => tests.push({ name, fn, timeout });

const dir = join(import.meta.dirname, 'tests');
const only = process.argv[2];
for (const file of readdirSync(dir).filter((f) => f.endsWith('.test.mjs')).sort()) {
  if (only && !file.includes(only)) continue;
  await import(pathToFileURL(join(dir, file)).href);
}

let passed = 0;
let failed = 0;
for (const t of tests) {
  const started = Date.now();
  takeLogs();
  try {
    await Promise.race([
      t.fn(),
      new Promise((_, fail) => setTimeout(() => fail(new Error(`timed out after ${t.timeout} ms`)), t.timeout).unref()),
    ]);
    passed++;
    console.log(`ok   ${t.name} (${Date.now() - started} ms)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${t.name}\n     ${e?.stack ?? e}`);
    for (const log of takeLogs()) if (log) console.log(`     the application said:\n${log.replace(/^/gm, '       ')}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
