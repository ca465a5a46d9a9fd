// The web tests' fake cloud (src/test/fakeCloud.ts), served for the window on the port that the
// test build's deployment settings name for every cloud address. Node runs no TypeScript here:
// the file is turned into JavaScript with the project's own compiler first.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import ts from 'typescript';

const deployment = JSON.parse(readFileSync(join(import.meta.dirname, 'deployment.e2e.json'), 'utf8'));
export const CLOUD_PORT = Number(new URL(deployment.googleApis).port);

export async function startFakeCloud() {
  const source = readFileSync(join(import.meta.dirname, '..', 'src', 'test', 'fakeCloud.ts'), 'utf8');
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  });
  const dir = mkdtempSync(join(tmpdir(), 'grelune-e2e-cloud-'));
  const file = join(dir, 'fakeCloud.mjs');
  writeFileSync(file, outputText);
  try {
    const { startFakeCloud: start } = await import(pathToFileURL(file).href);
    return await start({ port: CLOUD_PORT });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
