// Start-up benchmark, as the user sees it: a screen sampler (first-paint) times each program
// from its process start to the first frame holding content and to the last change before the
// screen stays still, under one Xvfb, the two programs taking turns. First start: a new data
// folder every run (migrations, seeding, the first-run wizard). Warm start: one data folder per
// program, used before (the application's wizard done, so the today screen opens). Warm start
// with a real day: the same, with six children expected every day and today planned, so the
// today screen opens on the whole day (cards, ratings, reports, the next day's panel).
// Usage: node web/bench/startup.mjs <app> <bare-window> <first-paint> [runs] [day]; "day" runs the
// warm start with a real day alone (beside its bare-window anchor), without the memory line.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const [appBinary, bareBinary, firstPaint, runsArg, only] = process.argv.slice(2);
const runs = Number(runsArg ?? 5);
const dayOnly = only === 'day';
const root = mkdtempSync(join(tmpdir(), 'grelune-bench-'));

function homeEnv(dir) {
  return {
    ...process.env,
    HOME: dir,
    XDG_DATA_HOME: join(dir, 'data'),
    XDG_CACHE_HOME: join(dir, 'cache'),
    XDG_CONFIG_HOME: join(dir, 'config'),
    XDG_STATE_HOME: join(dir, 'state'),
    LANG: 'fr_FR.UTF-8',
    LANGUAGE: 'fr_FR.UTF-8',
  };
}

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const display = await new Promise((ok) => xvfb.stdout.once('data', (d) => ok(`:${String(d).trim()}`)));
  return { xvfb, display };
}

// One measured start: first content and settled, in ms since the process started.
// A run that shows nothing (the sampler gives up) is tried again, twice at most.
function measure(display, program, dir, tries = 3) {
  let text;
  try {
    text = execFileSync(firstPaint, [display, ...program], { env: homeEnv(dir), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (e) {
    text = String(e.stdout ?? '');
  }
  const m = /first_paint_ms=(-?\d+) settled_ms=(-?\d+)/.exec(text);
  if (m && Number(m[1]) >= 0) return { first: Number(m[1]), settled: Number(m[2]) };
  if (tries > 1) return measure(display, program, dir, tries - 1);
  throw new Error(`${program[0]} showed nothing on ${display}`);
}

function tree(pid) {
  const info = new Map();
  for (const e of readdirSync('/proc')) {
    if (!/^\d+$/.test(e)) continue;
    try {
      const stat = readFileSync(`/proc/${e}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const rss = Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${e}/status`, 'utf8'))?.[1] ?? 0);
      info.set(Number(e), { ppid, rss });
    } catch {
      // ended meanwhile
    }
  }
  const out = [];
  const walk = (p) => {
    for (const [c, v] of info) {
      if (v.ppid !== p) continue;
      out.push(c);
      walk(c);
    }
  };
  walk(pid);
  return { host: info.get(pid)?.rss ?? 0, children: out.reduce((s, c) => s + info.get(c).rss, 0) };
}

// Memory once the screen is still: the host and every process it started, in MiB.
async function memory(display, program, dir) {
  const child = spawn(program[0], program.slice(1), { env: { ...homeEnv(dir), DISPLAY: display }, stdio: 'ignore' });
  await sleep(8000);
  const { host, children } = tree(child.pid);
  child.kill('SIGTERM');
  await new Promise((ok) => child.once('exit', ok));
  return { host: host / 1024, web: children / 1024 };
}

// Six children expected every day of the week, and today planned on the default day profile: an
// activity from the catalogue in each activity slot, every child concerned.
const REAL_DAY = `
WITH t(prenom, naissance) AS (VALUES ('Léo', '2024-02-11'), ('Zoé', '2023-06-02'), ('Inès', '2024-09-20'),
                                      ('Noah', '2022-12-01'), ('Lina', '2023-03-15'), ('Malo', '2024-05-30'))
INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation)
SELECT prenom, naissance, '["lundi","mardi","mercredi","jeudi","vendredi","samedi","dimanche"]', '2026-01-05T08:00:00.000Z'
FROM t;
INSERT INTO planning (date, profil_id, plages_json, statistiques_json, contexte_json, date_generation)
SELECT date('now', 'localtime'), p.id,
  (SELECT json_group_array(json(CASE WHEN s.type LIKE 'activite%' THEN json_set(s.base, '$.activite', json_object(
      'activiteId', a.id, 'titre', a.titre, 'themes', json_array(a.theme_principal),
      'enfantsConcernes', (SELECT json_group_array(id) FROM enfants), 'duree', a.duree_max_min,
      'materielRequis', json_array(), 'raisonsDuChoix', json_array())) ELSE s.base END))
   FROM (SELECT pl.type, (SELECT id FROM activites WHERE rowid = (pl.id * 13) % (SELECT COUNT(*) FROM activites) + 1) AS activite_id,
                json_object('plageHoraireId', pl.id, 'heureDebut', pl.heure_debut, 'heureFin', pl.heure_fin,
                            'type', pl.type, 'nom', pl.nom) AS base
         FROM plages pl WHERE pl.profil_id = p.id ORDER BY pl.heure_debut) AS s
   LEFT JOIN activites a ON a.id = s.activite_id),
  NULL, '{"mood":"normal"}', strftime('%Y-%m-%dT%H:%M:%fZ', 'now')
FROM profils_journee p WHERE p.is_default = 1;
`;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const dirFor = (name) => mkdtempSync(join(root, `${name}-`));

const { xvfb, display } = await startXvfb();
try {
  // The bare window stays open long after its screen (it closes by itself otherwise, which
  // the sampler would take for a change of the screen).
  const programs = { app: [appBinary], bare: [bareBinary, '60'] };
  const results = { first: { app: [], bare: [] }, warm: { app: [], bare: [] }, day: { app: [], bare: [] } };

  // Warm folders: used once; the application's wizard is then marked done.
  const warm = { app: dirFor('warm-app'), bare: dirFor('warm-bare') };
  const day = dirFor('warm-day');
  for (const name of ['app', 'bare']) measure(display, programs[name], warm[name]);
  measure(display, programs.app, day);
  for (const dir of [warm.app, day]) {
    execFileSync('sqlite3', [
      join(dir, 'data', 'fr.grelune', 'grelune.db'),
      "INSERT OR REPLACE INTO settings(key, value) VALUES ('wizard_completed', 'true')",
    ]);
    measure(display, programs.app, dir);
  }
  execFileSync('sqlite3', [join(day, 'data', 'fr.grelune', 'grelune.db'), REAL_DAY]);
  measure(display, programs.app, day);

  for (let i = 0; i < runs; i++) {
    for (const name of ['bare', 'app']) {
      if (!dayOnly) {
        const fresh = dirFor(`first-${name}`);
        results.first[name].push(measure(display, programs[name], fresh));
        rmSync(fresh, { recursive: true, force: true });
        results.warm[name].push(measure(display, programs[name], warm[name]));
      }
      // The bare window again, so each case has its own anchor taken alongside.
      results.day[name].push(measure(display, programs[name], name === 'app' ? day : warm.bare));
    }
  }

  const line = (label, kind, field, target = '') => {
    const a = median(results[kind].app.map((r) => r[field]));
    const b = median(results[kind].bare.map((r) => r[field]));
    console.log(
      `${label.padEnd(36)} application ${String(a).padStart(5)} ms   bare window ${String(b).padStart(5)} ms   ratio ${(a / b).toFixed(2)}${target}`,
    );
  };
  console.log(`medians of ${runs} runs (sampled every 20 ms; compare the ratios)`);
  if (!dayOnly) {
    line('first start, first content', 'first', 'first');
    line('first start, screen still', 'first', 'settled');
    line('warm start, first content', 'warm', 'first');
    line('warm start, today screen still', 'warm', 'settled');
  }
  line('warm start with a day, first content', 'day', 'first');
  line('warm start with a day, screen still', 'day', 'settled', '   (target at most 1.00)');

  if (!dayOnly) {
    // The page's process varies by a few per cent from one start to the next (when its
    // collector last ran): the start with the median total of three, each program in turn.
    const total = (m) => m.host + m.web;
    const samples = { app: [], bare: [] };
    for (let i = 0; i < 3; i++) {
      for (const name of ['bare', 'app']) samples[name].push(await memory(display, programs[name], warm[name]));
    }
    const middle = (ms) => [...ms].sort((a, b) => total(a) - total(b))[1];
    const appMem = middle(samples.app);
    const bareMem = middle(samples.bare);
    const mib = (m) => `host ${m.host.toFixed(0)} MiB + web ${m.web.toFixed(0)} MiB = ${total(m).toFixed(0)} MiB`;
    console.log(`memory, today screen (median of 3): application ${mib(appMem)}; bare window ${mib(bareMem)}; ratio ${(total(appMem) / total(bareMem)).toFixed(2)}`);
  }
} finally {
  xvfb.kill();
  rmSync(root, { recursive: true, force: true });
}
