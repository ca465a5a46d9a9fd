// The test desktop's default applications, replaced by one that writes down what it is asked to open.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

/**
 * Makes a recorder the default application of `mimeTypes` in the test's home; returns a function
 * that reads what it was given so far, one argument a line.
 */
export function recordOpened(home, name, mimeTypes) {
  const log = join(home.HOME, `${name}.log`);
  const script = join(home.HOME, `${name}.sh`);
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`);
  chmodSync(script, 0o755);
  mkdirSync(join(home.XDG_DATA_HOME, 'applications'), { recursive: true });
  writeFileSync(
    join(home.XDG_DATA_HOME, 'applications', `${name}.desktop`),
    `[Desktop Entry]\nType=Application\nName=${name}\nExec=${script} %u\nMimeType=${mimeTypes.map((m) => `${m};`).join('')}\n`,
  );
  writeFileSync(
    join(home.XDG_CONFIG_HOME, 'mimeapps.list'),
    `[Default Applications]\n${mimeTypes.map((m) => `${m}=${name}.desktop\n`).join('')}`,
  );
  return () => (existsSync(log) ? readFileSync(log, 'utf8') : '');
}
