import { randomBytes } from "node:crypto";
import { cpSync, mkdirSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, bench, describe } from "vitest";
import { buildBackupArchive, exportBackupZip, restoreBackupZip } from "../src/backup/archive";
import { getDb } from "../src/data/db";
import { installTestHost } from "../src/test/hostAdapter";

// Export and restore of an installation of 2,000 rows and 300 photos of 200 KB, next to a plain
// copy of the same files (target: each within 3× the copy). Photos are random bytes, which
// compress no better than JPEGs. The host's swap is stood in for by the same renames. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/backup.bench.ts

const host = installTestHost();
const photos = join(host.dataDir, "photos");
const db = await getDb();
await db.batch(
  Array.from({ length: 2000 }, (_, i) => ({
    query: "INSERT INTO enfants (prenom, date_naissance, jours_presence_json, notes_libres, date_creation) VALUES ($1, '2023-01-01', '[]', $2, 'x')",
    values: [`enfant ${i}`, "quelques lignes de notes sur la journée ".repeat(4)],
  })),
);
mkdirSync(photos, { recursive: true });
for (let i = 0; i < 300; i++) writeFileSync(join(photos, `${String(i).padStart(4, "0")}.jpg`), randomBytes(200 * 1024));

host.handle("plugin:sql|restore", () => {
  for (const name of ["grelune.db", "photos"]) {
    rmSync(join(host.dataDir, name), { recursive: true, force: true });
    renameSync(join(host.dataDir, `${name}.restore-new`), join(host.dataDir, name));
  }
  return null;
});

const archive = await buildBackupArchive();
host.handle("plugin:dialog|save", () => join(host.dataDir, "..", "sauvegarde.zip"));
afterAll(() => host.uninstall());

describe(`backup of 2,000 rows and 300 photos (archive ${(archive.length / 1e6).toFixed(1)} MB)`, () => {
  bench("plain copy of the database and photos", () => {
    const to = join(host.dataDir, "..", "copy");
    rmSync(to, { recursive: true, force: true });
    cpSync(join(host.dataDir, "grelune.db"), join(to, "grelune.db"));
    cpSync(photos, join(to, "photos"), { recursive: true });
  }, { iterations: 3, warmupIterations: 0 });
  bench("export (snapshot, photos read, zip, archive written)", async () => {
    await exportBackupZip();
  }, { iterations: 3, warmupIterations: 0 });
  bench("restore (unzip, checks, staging)", async () => {
    await restoreBackupZip(archive);
  }, { iterations: 3, warmupIterations: 0 });
});
