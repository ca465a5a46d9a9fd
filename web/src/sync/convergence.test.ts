import { describe, expect, it, vi } from "vitest";
import { createEnfant, deleteEnfant, updateEnfant } from "../children/enfants";
import { ratingRepo } from "../children/ratings";
import { saveCloudCredentials } from "../cloud/credentials";
import { deviceKeySource, getDeviceKey } from "../cloud/deviceKey";
import { DropboxProvider } from "../cloud/dropbox";
import { GoogleDriveProvider } from "../cloud/googleDrive";
import type { Fault } from "../test/fakeCloud";
import { createMateriel, deleteMateriel, updateMateriel } from "../materials/materiel";
import { A, B, C, twoDevicesInCloud, type Device, type ProviderId } from "../test/cloudPair";
import { storeJournalKeyBase64 } from "./journalKey";
import { readyProvider, runSyncIfConnected, type ProviderFactory } from "./syncRunner";
import { seedExistingRowsForSync, SEEDED_KEY } from "./syncSeed";
import { memoryKeychain } from "../test/syncSupport";

// Devices that write at random, each on its own database, synchronising through the runner and
// the providers with the cloud failing at random (refusals, errors, hangs, lost answers, damaged
// downloads, lagging listings) and cycles that crash part-way. Once the cloud behaves again and
// every device has cycled enough, every device holds the same rows, each field with the value of
// its last writer (the later clock; on equal clocks the greater device id), deleted rows gone,
// and nothing twice. A failure names its seed; SYNC_FUZZ_SEEDS=n runs n seeds per configuration.

vi.setConfig({ testTimeout: 120_000 });

const pair = twoDevicesInCloud([A, B, C]);
const { on, q } = pair;

const SEEDS = Number(process.env.SYNC_FUZZ_SEEDS ?? 0);
const STEPS = Number(process.env.SYNC_FUZZ_STEPS ?? 40);
const T0 = Date.parse("2026-03-02T08:00:00.000Z");
const NOMS = ["Martin", "Bernard", "Petit", "Durand"];
const ALLERGIES = [null, "lait", "arachide", "gluten"];
const LIEUX = [null, "interieur", "exterieur"] as const;
const VALEURS = ["LOVED", "OK", "PASSED"] as const;

/** A small seeded generator (mulberry32), so a failing run can be replayed. */
function random(seed: number) {
  let s = seed >>> 0;
  const next = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, pick: <T>(list: readonly T[]): T => list[Math.floor(next() * list.length)]!, chance: (p: number) => next() < p };
}

interface Config {
  name: string;
  devices: number;
  deletions: boolean;
  /** The step at which the third device joins. */
  joinAt?: number;
  /** The step at which a device goes back to an earlier copy of its database. */
  restoreAt?: number;
}

/** A write as the model keeps it: the last writer of each field wins. */
interface Write {
  clock: number;
  device: string;
  value: unknown;
}
const later = (a: Write, b: Write | undefined) => !b || a.clock > b.clock || (a.clock === b.clock && a.device > b.device);

class Model {
  fields = new Map<string, Map<string, Write>>();
  deleted = new Set<string>();
  write(row: string, field: string, w: Write): void {
    const fields = this.fields.get(row) ?? new Map<string, Write>();
    if (later(w, fields.get(field))) fields.set(field, w);
    this.fields.set(row, fields);
  }
  /** The rows that stay, each field with its last writer's value; `gone` also removes a row (its parent deleted). */
  expected(gone: (row: string) => boolean = () => false): Record<string, Record<string, unknown>> {
    const out: Record<string, Record<string, unknown>> = {};
    for (const [row, fields] of [...this.fields].sort(([a], [b]) => (a < b ? -1 : 1))) {
      if (this.deleted.has(row) || gone(row)) continue;
      out[row] = Object.fromEntries([...fields].sort(([a], [b]) => (a < b ? -1 : 1)).map(([f, w]) => [f, w.value]));
    }
    return out;
  }
}

function factory(id: ProviderId): ProviderFactory {
  const common = { redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: pair.cloud.endpoints, timeoutMs: 1500 };
  return {
    buildProvider: (stored) =>
      readyProvider(id === "dropbox" ? new DropboxProvider({ appKey: "k", ...common }) : new GoogleDriveProvider({ clientId: "c", ...common }), stored),
  };
}

/** The account sealed with the device's own key, and the journal key its pairing gave it. */
async function connectForRunner(d: Device, id: ProviderId): Promise<void> {
  memoryKeychain(d.host);
  await on(d, async () => {
    d.host.sqlite().exec("DELETE FROM cloud_credentials");
    await saveCloudCredentials(await getDeviceKey(), {
      provider: id,
      deviceUuid: d.uuid,
      folderId: "",
      credentials: { accessToken: pair.cloud.issueAccessToken(), refreshToken: "", expiresAt: "2099-01-01T00:00:00.000Z" },
    });
    await storeJournalKeyBase64(deviceKeySource, pair.keyBase64);
    d.host.sqlite().prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)").run(SEEDED_KEY, new Date().toISOString());
  });
}

/** One fault of the cloud for the next cycle, matched on the provider's own requests. */
function someFault(r: ReturnType<typeof random>, id: ProviderId): Fault | "lag" {
  const drop = id === "dropbox";
  const upload = drop ? /\/2\/files\/upload$/ : /^\/upload\/drive\/v3\/files/;
  const download = drop ? /\/2\/files\/download$/ : /^\/drive\/v3\/files\/fi-/;
  const listing = drop ? /\/2\/files\/list_folder$/ : /^\/drive\/v3\/files$/;
  const remove = drop ? /\/2\/files\/delete_v2$/ : /^\/drive\/v3\/files\/fi-/;
  const skip = Math.floor(r.next() * 3);
  return r.pick<Fault | "lag">([
    { path: listing, method: drop ? undefined : "GET", status: 429, skip: drop ? 0 : 1 },
    { path: upload, status: r.pick([429, 500, 503]), skip },
    { path: download, method: drop ? undefined : "GET", status: 503, skip },
    { path: upload, hang: true, skip },
    { path: download, method: drop ? undefined : "GET", hang: true, skip },
    { path: upload, lose: true, skip },
    { path: remove, method: drop ? undefined : "DELETE", lose: true },
    { path: remove, method: drop ? undefined : "DELETE", status: 500 },
    { path: download, method: drop ? undefined : "GET", status: 200, body: "GRJ2 damaged on the way", skip },
    "lag",
  ]);
}

async function run(config: Config, seed: number): Promise<void> {
  const r = random(seed);
  const id: ProviderId = seed % 2 === 0 ? "dropbox" : "google-drive";
  const all = [pair.devA(), pair.devB(), pair.devC()].slice(0, config.devices);
  const joined = new Set(all.slice(0, config.joinAt === undefined ? all.length : 2));
  const children = new Model();
  const materials = new Model();
  const ratings = new Model();
  let names = 0;
  let clock = T0;
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(clock);
  for (const d of all) await connectForRunner(d, id);

  /** The rows of `table` on the device, by sync id (deleted ones left out). */
  const rowsOf = (d: Device, table: "enfants" | "materiel") =>
    q(d, `SELECT s.sync_id, t.id FROM ${table} t JOIN sync_row_state s ON s.table_name = '${table}' AND s.local_id = CAST(t.id AS TEXT) AND s.deleted = 0`);
  const cycle = async (d: Device) => (await on(d, () => runSyncIfConnected(factory(id)))) ?? { pushedCount: 0, pulledCount: 0, errorCount: 1 };

  async function write(d: Device, tieWith?: Device): Promise<void> {
    const stamp = { clock, device: d.uuid };
    const kids = rowsOf(d, "enfants").filter((k) => !children.deleted.has(String(k.sync_id)));
    const things = rowsOf(d, "materiel").filter((m) => !materials.deleted.has(String(m.sync_id)));
    const action = r.pick(["child", "child", "edit", "edit", "rate", "rate", "material", "lieu", "delete", "delete-material"]);
    if (action === "child" || (kids.length === 0 && action !== "material")) {
      const prenom = `E${++names}`;
      const nom = r.pick(NOMS);
      const local = await on(d, () => createEnfant({ prenom, nom, jours_presence: ["lundi"] } as Parameters<typeof createEnfant>[0]));
      const row = `${d.uuid}:${local}`;
      for (const [f, v] of [["prenom", prenom], ["nom", nom], ["allergies", null]] as const) children.write(row, f, { ...stamp, value: v });
    } else if (action === "edit") {
      const kid = r.pick(kids);
      const [field, value] = r.chance(0.5) ? ["nom", r.pick(NOMS)] : ["allergies", r.pick(ALLERGIES)];
      await on(d, () => updateEnfant(Number(kid.id), { [field]: value }));
      children.write(String(kid.sync_id), field, { ...stamp, value });
      if (tieWith) {
        // The same row edited elsewhere at the very same instant.
        const there = rowsOf(tieWith, "enfants").find((k) => k.sync_id === kid.sync_id);
        if (there) {
          const other = r.pick(NOMS);
          await on(tieWith, () => updateEnfant(Number(there.id), { nom: other }));
          children.write(String(kid.sync_id), "nom", { clock, device: tieWith.uuid, value: other });
        }
      }
    } else if (action === "rate") {
      const kid = r.pick(kids);
      const [date, slot, value] = [r.pick(["2026-03-02", "2026-03-03"]), r.pick([1, 2]), r.pick(VALEURS)];
      await on(d, () => ratingRepo.upsert({ enfantId: Number(kid.id), planningDate: date, plageId: slot, activiteId: "ACT001", value, note: null }));
      ratings.write(`${String(kid.sync_id)}#${date}#${slot}`, "value", { ...stamp, value });
    } else if (action === "material" || things.length === 0) {
      const nom = `M${++names}`;
      const lieu = r.pick(LIEUX);
      const local = await on(d, () => createMateriel({ nom, photo_path: null, themes: [], age_min_mois: null, lieu }));
      for (const [f, v] of [["nom", nom], ["lieu", lieu]] as const) materials.write(`${d.uuid}:${local}`, f, { ...stamp, value: v });
    } else if (action === "lieu") {
      const thing = r.pick(things);
      const lieu = r.pick(LIEUX);
      const nom = String(q(d, "SELECT nom FROM materiel WHERE id = ?", thing.id)[0]!.nom);
      await on(d, () => updateMateriel(Number(thing.id), { nom, photo_path: null, themes: [], age_min_mois: null, lieu }));
      materials.write(String(thing.sync_id), "lieu", { ...stamp, value: lieu });
      materials.write(String(thing.sync_id), "nom", { ...stamp, value: nom });
    } else if (config.deletions && action === "delete") {
      const kid = r.pick(kids);
      await on(d, () => deleteEnfant(Number(kid.id)));
      children.deleted.add(String(kid.sync_id));
    } else if (config.deletions && action === "delete-material") {
      const thing = r.pick(things);
      await on(d, () => deleteMateriel(Number(thing.id)));
      materials.deleted.add(String(thing.sync_id));
    }
  }

  async function faultyCycle(d: Device): Promise<void> {
    const fault = r.chance(0.35) ? someFault(r, id) : null;
    if (fault === "lag") pair.cloud.listingLag = 1 + Math.floor(r.next() * 3);
    else if (fault) pair.cloud.fault(fault);
    // A crash part-way through applying what it reads: the page dies and starts again.
    const crash = r.chance(0.1);
    if (crash) await on(d, async () => d.host.sqlite().exec("CREATE TEMP TRIGGER crash BEFORE INSERT ON enfants BEGIN SELECT RAISE(ABORT, 'crash'); END"));
    await cycle(d);
    if (crash) await on(d, async () => d.host.sqlite().exec("DROP TRIGGER IF EXISTS temp.crash"));
    pair.cloud.clearFaults();
    pair.cloud.listingLag = 0;
  }

  async function settle(): Promise<void> {
    for (let round = 0; round < 12; round++) {
      let moved = 0;
      for (const d of joined) {
        const res = await cycle(d);
        moved += res.pushedCount + res.pulledCount + res.errorCount;
      }
      if (moved === 0) return;
    }
    const last = vi.mocked(console.warn).mock.calls.slice(-3).map((c) => c.map(String).join(" "));
    throw new Error(`the devices never came to rest; last warnings:\n${last.join("\n")}`);
  }

  for (let step = 0; step < STEPS; step++) {
    clock += 1000;
    vi.setSystemTime(clock);
    if (step === config.joinAt) joined.add(all[2]!);
    if (step === config.restoreAt) {
      // A copy taken while all is in step; the library re-sent (its numbers used and purged)
      // before she goes back to it.
      const d = all[0]!;
      await settle();
      const copy = await pair.copyDatabase(d);
      await on(d, () => seedExistingRowsForSync(true));
      await settle();
      // As the host restores: this machine's last segment number stays.
      await pair.restoreDatabase(d, copy, { asHost: true });
      continue;
    }
    const devices = [...joined];
    const d = r.pick(devices);
    if (r.chance(0.45)) await faultyCycle(d);
    else if (r.chance(0.15) && devices.length > 1) await write(d, r.pick(devices.filter((x) => x !== d)));
    else await write(d);
  }
  await settle();

  const expected = {
    children: children.expected(),
    materials: materials.expected(),
    // A child's ratings go with it.
    ratings: ratings.expected((row) => children.deleted.has(row.split("#")[0]!)),
  };
  for (const d of joined) {
    const held = {
      children: Object.fromEntries(
        q(d, "SELECT s.sync_id, e.allergies, e.nom, e.prenom FROM enfants e JOIN sync_row_state s ON s.table_name = 'enfants' AND s.local_id = CAST(e.id AS TEXT) AND s.deleted = 0 ORDER BY s.sync_id").map(
          ({ sync_id, ...rest }) => [String(sync_id), rest],
        ),
      ),
      materials: Object.fromEntries(
        q(d, "SELECT s.sync_id, m.lieu, m.nom FROM materiel m JOIN sync_row_state s ON s.table_name = 'materiel' AND s.local_id = CAST(m.id AS TEXT) AND s.deleted = 0 ORDER BY s.sync_id").map(
          ({ sync_id, ...rest }) => [String(sync_id), rest],
        ),
      ),
      ratings: Object.fromEntries(
        q(d, "SELECT s.sync_id || '#' || r.planning_date || '#' || r.plage_id AS k, r.value FROM ratings r JOIN sync_row_state s ON s.table_name = 'enfants' AND s.local_id = CAST(r.enfant_id AS TEXT) AND s.deleted = 0 ORDER BY k").map(
          ({ k, value }) => [String(k), { value }],
        ),
      ),
    };
    expect({ device: d.uuid, ...held }).toEqual({ device: d.uuid, ...expected });
    // Nothing twice: every local row is one shared row.
    expect(q(d, "SELECT count(*) AS n FROM enfants")[0]!.n).toBe(Object.keys(held.children).length);
    expect(q(d, "SELECT count(*) AS n FROM materiel")[0]!.n).toBe(Object.keys(held.materials).length);
  }
}

const CONFIGS: (Config & { seeds: number[]; failing: Record<number, string> })[] = [
  { name: "two devices", devices: 2, deletions: false, seeds: [1, 1021], failing: {} },
  {
    name: "two devices, deletions on",
    devices: 2,
    deletions: true,
    seeds: [3, 4],
    failing: {},
  },
  {
    name: "three devices, one joining, deletions on, a restore",
    devices: 3,
    deletions: true,
    joinAt: 12,
    restoreAt: 24,
    seeds: [5, 6, 1008],
    failing: {},
  },
];

describe.each(CONFIGS)("$name, with the cloud failing at random", (config) => {
  const seeds = SEEDS > 0 ? Array.from({ length: SEEDS }, (_, i) => 1000 + i) : config.seeds;
  it.each(seeds)("ends with the same rows everywhere, each the last writer's (seed %i)", async (seed) => {
    try {
      await run(config, seed);
    } catch (error) {
      console.error(`[convergence] ${config.name}: seed ${seed} failed`);
      throw error;
    }
  });
  for (const [seed, why] of Object.entries(config.failing)) it.skip(`seed ${seed}, known to fail: ${why}`, () => run(config, Number(seed)));
});
