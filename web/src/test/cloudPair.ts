import { copyFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, beforeEach, vi } from "vitest";
import { invoke } from "../app/bridge";
import { closeDb, DB_URL, getDb } from "../data/db";
import type { createEnfant } from "../children/enfants";
import { _resetDeviceKeyCache } from "../cloud/deviceKey";
import { DropboxProvider } from "../cloud/dropbox";
import { GoogleDriveProvider } from "../cloud/googleDrive";
import type { CloudProvider } from "../cloud/provider";
import { installTestHost, type TestHost } from "./hostAdapter";
import { startFakeCloud, type FakeCloud, type FakeFile } from "./fakeCloud";
import { generateJournalKeyBase64, importJournalKey } from "../sync/journalCrypto";
import type { JournalKeyring } from "../sync/journalKey";
import { RepoMergeHandler } from "../sync/repoMerge";
import { SyncEngine, type SyncProgress } from "../sync/syncEngine";
import { connectCloud, resetSyncCaches } from "./syncSupport";

// Test set-up: two installations, each with its own database on the real migrations, meeting in
// one fake cloud folder through the real providers, sharing one journal key.

export const A = "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";
export const B = "bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb";
export const C = "cccccccc-cccc-4ccc-8ccc-cccccccccccc";
export type ProviderId = "google-drive" | "dropbox";
/** Settings the host's restore leaves as they are on the machine. */
const MACHINE_SETTINGS = ["sync.device_uuid", "sync.journal.next_seq"];

export interface Device {
  uuid: string;
  host: TestHost;
  webkit: typeof window.webkit;
}

export type Row = Record<string, unknown>;

/**
 * Registers the hooks of a suite of devices (A and B unless told), fresh for every test. Every
 * device's account is stored from the start; one joins the folder at its first cycle.
 */
export function twoDevicesInCloud(uuids: readonly string[] = [A, B]) {
  let cloud!: FakeCloud;
  let keyring!: JournalKeyring;
  let keyBase64 = "";
  let devices: Device[] = [];
  let current: Device | null = null;

  beforeAll(async () => {
    cloud = await startFakeCloud();
    keyBase64 = generateJournalKeyBase64();
    const key = await importJournalKey(keyBase64);
    keyring = { current: key, all: [key] };
  });
  afterAll(() => cloud.close());

  beforeEach(async () => {
    cloud.drive.clear();
    cloud.dropbox.clear();
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    vi.spyOn(console, "info").mockImplementation(() => undefined);
    devices = [];
    for (const uuid of uuids) {
      const host = installTestHost();
      const device = { uuid, host, webkit: window.webkit };
      devices.push(device);
      current = device;
      resetSyncCaches();
      await connectCloud(host, uuid);
      await closeDb();
    }
    current = null;
  });

  afterEach(async () => {
    await closeDb();
    for (const d of [...devices].reverse()) d.host.uninstall();
    vi.useRealTimers();
  });

  /** Runs `work` with `device` as the page's host, as after a reload of its page. */
  async function on<T>(device: Device, work: () => Promise<T>): Promise<T> {
    if (current !== device) {
      await closeDb();
      window.webkit = device.webkit;
      resetSyncCaches();
      _resetDeviceKeyCache();
      current = device;
      await getDb();
    }
    return work();
  }

  function provider(id: ProviderId): CloudProvider {
    const common = { redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: cloud.endpoints, timeoutMs: 2000 };
    const p = id === "dropbox" ? new DropboxProvider({ appKey: "k", ...common }) : new GoogleDriveProvider({ clientId: "c", ...common });
    p.setCredentials({ accessToken: cloud.issueAccessToken(), refreshToken: "", expiresAt: "" });
    return p;
  }

  const engineFor = (d: Device, id: ProviderId, onProgress?: (progress: SyncProgress) => void) =>
    new SyncEngine({ cloud: provider(id), thisDeviceUuid: d.uuid, merger: new RepoMergeHandler(d.uuid), keyring, onProgress });
  const cycle = (d: Device, id: ProviderId) => on(d, () => engineFor(d, id).syncOnce());

  /** Cycles the devices (all unless told) until a round moves nothing. */
  async function settle(id: ProviderId, among: readonly Device[] = devices): Promise<void> {
    for (let round = 0; round < 8; round++) {
      let moved = 0;
      for (const d of among) {
        const r = await cycle(d, id);
        moved += r.pushedCount + r.pulledCount;
      }
      if (moved === 0) return;
    }
    throw new Error("no quiescence");
  }

  const q = (d: Device, sql: string, ...params: unknown[]) => d.host.sqlite().prepare(sql).all(...params) as Row[];

  /** The shared tables by sync id, without local ids. */
  function shared(d: Device) {
    return {
      enfants: q(
        d,
        "SELECT s.sync_id, e.prenom, e.nom, e.allergies, e.est_archive FROM enfants e JOIN sync_row_state s " +
          "ON s.table_name = 'enfants' AND s.local_id = CAST(e.id AS TEXT) AND s.deleted = 0 ORDER BY s.sync_id",
      ),
      materiel: q(
        d,
        "SELECT s.sync_id, m.nom, m.lieu, length(m.photo_path) AS photo FROM materiel m JOIN sync_row_state s " +
          "ON s.table_name = 'materiel' AND s.local_id = CAST(m.id AS TEXT) AND s.deleted = 0 ORDER BY s.sync_id",
      ),
    };
  }

  const folder = (id: ProviderId) => (id === "dropbox" ? cloud.dropbox : cloud.drive);
  const files = (id: ProviderId): FakeFile[] => [...folder(id).values()];
  const segmentNames = (id: ProviderId, uuid: string) =>
    files(id)
      .filter((f) => f.name.startsWith(`journal-${uuid}.`))
      .map((f) => f.name)
      .sort();
  const unresolved = (d: Device) => q(d, "SELECT table_name, row_id FROM sync_conflicts WHERE resolved_at IS NULL");
  async function writeToFolder(id: ProviderId, name: string, bytes: Uint8Array): Promise<void> {
    const p = provider(id);
    await p.writeFile(await p.ensureSyncFolder(), name, bytes);
  }

  let copies = 0;
  /** A consistent copy of the device's database as it stands now, as an archive holds it. */
  const copyDatabase = (d: Device): Promise<string> =>
    on(d, () => invoke<string>("plugin:sql|backup_to", { db: DB_URL, name: `grelune-copy-${++copies}.db` }));

  /**
   * Puts an earlier copy back in place of the device's database: everything the copy holds comes
   * back (its sync state included), and the page opens it afresh. `asHost` keeps this machine's
   * own settings (its device id and last segment number) as the host's restore does; without it,
   * the segment number goes back too, as a database copied back by hand would.
   */
  async function restoreDatabase(d: Device, copy: string, { asHost = false } = {}): Promise<void> {
    const keys = asHost ? MACHINE_SETTINGS : [];
    const kept = d.host.sqlite().prepare(`SELECT key, value FROM settings WHERE key IN (${keys.map(() => "?").join(", ")})`).all(...keys);
    await on(d, () => closeDb());
    const file = join(d.host.dataDir, "grelune.db");
    for (const side of ["-wal", "-shm", "-journal"]) rmSync(file + side, { force: true });
    copyFileSync(copy, file);
    const restored = d.host.sqlite();
    for (const { key, value } of kept as { key: string; value: string }[]) {
      restored.prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)").run(key, value);
    }
    current = null;
    await on(d, () => getDb());
  }

  const child = (prenom: string) => ({ prenom, nom: "Martin", jours_presence: ["lundi"] }) as Parameters<typeof createEnfant>[0];

  return {
    get cloud() {
      return cloud;
    },
    get keyring() {
      return keyring;
    },
    /** The journal key both devices share, as a pairing code carries it. */
    get keyBase64() {
      return keyBase64;
    },
    devA: () => devices[0]!,
    devB: () => devices[1]!,
    devC: () => devices[2]!,
    on,
    provider,
    engineFor,
    cycle,
    settle,
    q,
    shared,
    folder,
    files,
    segmentNames,
    unresolved,
    child,
    writeToFolder,
    copyDatabase,
    restoreDatabase,
  };
}
