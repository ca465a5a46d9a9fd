// Turns the activity pictures (pictures/activites/*.svg) into the WebP files the page serves
// from /activites/. Needs Debian's librsvg2-bin (rsvg-convert) and webp (cwebp).
// Usage: node scripts/build-pictures.mjs [--force]
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, renameSync, rmSync, statSync } from "node:fs";
import { join } from "node:path";

const WIDTH = 800;
const HEIGHT = 537;
const QUALITY = 82;
// Plain names only: a file name is passed to the tools as an argument and becomes an asset key.
const PICTURE = /^[A-Za-z0-9_-]+\.svg$/;

const web = join(import.meta.dirname, "..");
const sourceDir = join(web, "pictures", "activites");
const outputDir = join(web, "public", "activites");
const force = process.argv.includes("--force");

function run(tool, args) {
  const result = spawnSync(tool, args, { encoding: "utf8" });
  if (result.error?.code === "ENOENT") {
    throw new Error(`${tool} is missing: install the Debian packages librsvg2-bin and webp`);
  }
  if (result.error) throw result.error;
  if (result.status !== 0) {
    throw new Error(`${tool} failed (status ${result.status}): ${result.stderr.trim()}`);
  }
}

function mtime(path) {
  try {
    return statSync(path).mtimeMs;
  } catch {
    return undefined;
  }
}

function convert(svg, webp, work) {
  const png = join(work, "picture.png");
  const partial = join(work, "picture.webp");
  run("rsvg-convert", ["--width", String(WIDTH), "--height", String(HEIGHT), "--format", "png", "--output", png, svg]);
  run("cwebp", ["-quiet", "-q", String(QUALITY), "-m", "6", "-metadata", "none", png, "-o", partial]);
  // Written aside and moved in place: an interrupted build never leaves a truncated file that looks up to date.
  renameSync(partial, webp);
}

function main() {
  const names = readdirSync(sourceDir).filter((name) => name.endsWith(".svg"));
  const odd = names.filter((name) => !PICTURE.test(name));
  if (odd.length > 0) throw new Error(`unexpected picture names: ${odd.join(", ")}`);

  mkdirSync(outputDir, { recursive: true });
  const work = mkdtempSync(join(outputDir, ".work-"));
  let converted = 0;
  try {
    for (const name of names) {
      const svg = join(sourceDir, name);
      const webp = join(outputDir, name.replace(/\.svg$/, ".webp"));
      const built = mtime(webp);
      if (!force && built !== undefined && built > mtime(svg)) continue;
      convert(svg, webp, work);
      converted += 1;
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }

  // A picture whose source is gone must not stay among the embedded assets.
  const wanted = new Set(names.map((name) => name.replace(/\.svg$/, ".webp")));
  const stale = readdirSync(outputDir).filter((name) => name.endsWith(".webp") && !wanted.has(name));
  for (const name of stale) rmSync(join(outputDir, name));

  console.log(
    `pictures: ${converted} converted, ${names.length - converted} up to date` +
      (stale.length > 0 ? `, ${stale.length} removed` : ""),
  );
}

try {
  main();
} catch (error) {
  console.error(`build-pictures: ${error.message}`);
  process.exit(1);
}
