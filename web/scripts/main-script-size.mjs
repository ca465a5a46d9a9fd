// Prints the size of the main script: the entry script of dist/index.html and the chunks it
// preloads. The screens' French texts are a script of their own, fetched at once and parsed while
// the boot waits on the host: printed apart. The texts of another language, the screens opened
// later and the report's layout engine are not part of either.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const dist = process.argv[2] ?? join(import.meta.dirname, "..", "dist");
const html = readFileSync(join(dist, 'index.html'), 'utf8');
const scripts = [
  ...html.matchAll(/<script[^>]+type="module"[^>]+src="([^"]+)"/g),
  ...html.matchAll(/<link[^>]+rel="modulepreload"[^>]+href="([^"]+)"/g),
].map((m) => m[1]);
let raw = 0;
let gzip = 0;
for (const src of scripts) {
  const bytes = readFileSync(join(dist, src.replace(/^\//, '')));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
}
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
console.log(`main script: ${kb(raw)}, ${kb(gzip)} gzip (${scripts.length} file${scripts.length > 1 ? 's' : ''}; target 200 KB gzip)`);
const texts = readdirSync(join(dist, 'assets')).find((file) => /^frEcrans-[\w-]+\.js$/.test(file));
if (texts) {
  const bytes = readFileSync(join(dist, 'assets', texts));
  console.log(`screens' French texts: ${kb(bytes.length)}, ${kb(gzipSync(bytes, { level: 9 }).length)} gzip (loaded beside the boot)`);
}
