import { bench } from "vitest";
import { createEnfant } from "../src/children/enfants";
import { DropboxProvider } from "../src/cloud/dropbox";
import { closeDb, getDb } from "../src/data/db";
import { generateJournalKeyBase64, importJournalKey } from "../src/sync/journalCrypto";
import type { JournalKeyring } from "../src/sync/journalKey";
import { openJournalSegment, operationToEntry, sealJournalSegment } from "../src/sync/journalSegment";
import { applyJournalEntries } from "../src/sync/applyEntries";
import { RepoMergeHandler } from "../src/sync/repoMerge";
import { SyncEngine, SEGMENT_MAX_OPERATIONS } from "../src/sync/syncEngine";
import { listPendingOperations } from "../src/sync/syncStores";
import { connectCloud, resetSyncCaches } from "../src/test/syncSupport";
import { startFakeCloud } from "../src/test/fakeCloud";
import { installTestHost, type TestHost } from "../src/test/hostAdapter";

// The engine against its yardsticks: 1,000 changes pushed by one device through the fake cloud
// and pulled by another, next to sealing, opening and applying the same entries directly, and
// next to a plain batch insert of the same rows in one transaction. The stand-in host answers
// as the real bridge does, by promise resolution with no timer per call. Targets: the engine
// within twice the first yardstick; applying at least 2,000 entries a second. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/syncEngine.bench.ts

const A = "aaaaaaaa-1111-4111-8111-111111111111";
const B = "bbbbbbbb-2222-4222-8222-222222222222";
const TOTAL = 1000;

const cloud = await startFakeCloud();
const key = await importJournalKey(generateJournalKeyBase64());
const ring: JournalKeyring = { current: key, all: [key] };
const console_ = { info: console.info, warn: console.warn };
console.info = () => undefined;
console.warn = () => undefined;

interface Device {
  uuid: string;
  host: TestHost;
  webkit: typeof window.webkit;
}
async function device(uuid: string): Promise<Device> {
  await closeDb();
  const host = installTestHost({ answers: "promise" });
  resetSyncCaches();
  await connectCloud(host, uuid);
  return { uuid, host, webkit: window.webkit };
}
async function switchTo(d: Device): Promise<void> {
  await closeDb();
  window.webkit = d.webkit;
  resetSyncCaches();
  await getDb();
}
function engine(d: Device): SyncEngine {
  const cloudProvider = new DropboxProvider({ appKey: "k", redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: cloud.endpoints });
  cloudProvider.setCredentials({ accessToken: cloud.issueAccessToken(), refreshToken: "", expiresAt: "" });
  return new SyncEngine({ cloud: cloudProvider, thisDeviceUuid: d.uuid, merger: new RepoMergeHandler(d.uuid), keyring: ring });
}

const a = await device(A);
for (let i = 0; i < TOTAL; i++) {
  await createEnfant({ prenom: `Enfant ${i}`, nom: "Martin", jours_presence: ["lundi", "mardi"], allergies: "arachide" } as Parameters<typeof createEnfant>[0]);
}
const entries = (await listPendingOperations(TOTAL)).map(operationToEntry);
const b = await device(B);
const yard = await device("cccccccc-3333-4333-8333-333333333333");

// Yardstick: the same entries sealed, opened and applied on a fresh database.
await switchTo(yard);
let t = performance.now();
const handler = new RepoMergeHandler(yard.uuid);
for (let at = 0; at < entries.length; at += SEGMENT_MAX_OPERATIONS) {
  const name = `journal-${A}.${String(at / SEGMENT_MAX_OPERATIONS + 1).padStart(12, "0")}.ndjson`;
  const read = await openJournalSegment(name, await sealJournalSegment(entries.slice(at, at + SEGMENT_MAX_OPERATIONS), ring), ring);
  if (read.status !== "opened") throw new Error("segment not opened");
  await applyJournalEntries(handler, read.entries, A, { key: name, base: 0 });
}
const yardstickMs = performance.now() - t;

// Second yardstick: the same children as one plain batch of inserts, in one transaction.
const plain = await device("dddddddd-4444-4444-8444-444444444444");
await switchTo(plain);
const children = entries.map((e) => e.payload as Record<string, unknown>);
t = performance.now();
await (await getDb()).batch(
  children.map((c) => ({
    query: "INSERT INTO enfants (prenom, nom, allergies, jours_presence_json, demi_journees_json, date_creation) VALUES ($1, $2, $3, $4, $5, $6)",
    values: [String(c.prenom), String(c.nom), String(c.allergies), JSON.stringify(c.jours_presence), "{}", String(c.date_creation)],
  })),
);
const batchMs = performance.now() - t;

// The engine: A pushes everything (a segment per cycle), then B pulls it all in one cycle.
await switchTo(a);
t = performance.now();
let pushed = 0;
let pushCycles = 0;
for (; pushed < TOTAL; pushCycles++) pushed += (await engine(a).syncOnce()).pushedCount;
const pushMs = performance.now() - t;
await switchTo(b);
t = performance.now();
const pulled = (await engine(b).syncOnce()).pulledCount;
const pullMs = performance.now() - t;
if (pulled !== TOTAL) throw new Error(`pulled ${pulled}`);

const engineMs = pushMs + pullMs;
console_.info(
  `[bench] sync engine: ${TOTAL} changes — push ${Math.round(pushMs)} ms (${pushCycles} cycles), ` +
    `pull ${Math.round(pullMs)} ms (1 cycle), total ${Math.round(engineMs)} ms; yardstick ${Math.round(yardstickMs)} ms; ` +
    `ratio ${(engineMs / yardstickMs).toFixed(2)} (target ≤ 2)`,
);
const perSecond = (n: number, ms: number) => Math.round((n * 1000) / ms);
console_.info(
  `[bench] applying: ${perSecond(TOTAL, pullMs)} entries/s through the engine's pull, ${perSecond(TOTAL, yardstickMs)} entries/s ` +
    `opened and applied directly (target ≥ 2000); a plain batch insert of the same rows: ${perSecond(TOTAL, batchMs)} rows/s`,
);
console.info = console_.info;
console.warn = console_.warn;
await closeDb();
for (const d of [plain, yard, b, a]) d.host.uninstall();
await cloud.close();

bench("figures printed above", () => undefined);
