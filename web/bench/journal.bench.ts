import { bench, describe } from "vitest";
import { closeDb, getDb } from "../src/data/db";
import { importJournalKey, generateJournalKeyBase64 } from "../src/sync/journalCrypto";
import type { JournalEntry } from "../src/sync/journalFormat";
import type { JournalKeyring } from "../src/sync/journalKey";
import { openJournalSegment, sealJournalSegment } from "../src/sync/journalSegment";
import { applyJournalEntries } from "../src/sync/applyEntries";
import { RepoMergeHandler } from "../src/sync/repoMerge";
import { installTestHost } from "../src/test/hostAdapter";

// The journal's yardstick: 1,000 realistic entries sealed, opened and applied to a database, in
// segments of 100 as the engine pushes them, with and without pictures. The engine's own
// benchmark compares with these figures. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/journal.bench.ts

const PEER = "bbbbbbbb-2222-4222-8222-222222222222";
const ME = "aaaaaaaa-1111-4111-8111-111111111111";
const SEGMENT = 100;
const TOTAL = 1000;

// A phone picture as the recorder embeds it: about 120 KB of JPEG, as a data URL.
const picture = (() => {
  const bytes = new Uint8Array(120_000);
  for (let i = 0; i < bytes.length; i += 65536) crypto.getRandomValues(bytes.subarray(i, i + 65536));
  return "data:image/jpeg;base64," + Buffer.from(bytes).toString("base64");
})();

const clock = (i: number) => new Date(Date.UTC(2025, 0, 1, 8, 0, i)).toISOString();

function childEntry(i: number): JournalEntry {
  return {
    sourceId: i,
    tableName: "enfants",
    rowId: `${PEER}:${i}`,
    op: "insert",
    rowUpdatedAt: clock(i),
    payload: {
      id: i,
      prenom: `Enfant ${i}`,
      nom: "Martin",
      date_naissance: "2023-05-01",
      jours_presence: ["lundi", "mardi", "jeudi", "vendredi"],
      demi_journees: { mercredi: "matin" },
      heure_arrivee: "08:00",
      heure_depart: "17:30",
      allergies: "arachide",
      parent1_nom: "Claire Martin",
      parent1_tel: "06 12 34 56 78",
      parent1_email: "claire@example.fr",
      autorisation_photos: true,
      est_archive: false,
      date_creation: clock(i),
    },
  };
}

/** Without pictures: children, their ratings and daily reports. With: photos of the moment. */
function entries(withPictures: boolean): JournalEntry[] {
  const list: JournalEntry[] = [];
  for (let i = 1; list.length < TOTAL; i += 1) {
    if (withPictures) {
      list.push({
        sourceId: i,
        tableName: "photos_moment",
        rowId: `${PEER}:${i}`,
        op: "insert",
        rowUpdatedAt: clock(i),
        payload: { enfant_sync_id: `${PEER}:1`, date: "2025-03-04", plage_id: i, activite_id: "ACT001", photo_path: picture, legende: "Peinture au doigt", inclure_compte_rendu: 1, created_at: clock(i) },
      });
      continue;
    }
    list.push(childEntry(i));
    list.push({ sourceId: i, tableName: "ratings", rowId: `${PEER}:${i}#2025-03-04#2`, op: "update", rowUpdatedAt: clock(i), payload: { activite_id: "ACT001", value: "LOVED", note: "a adoré", created_at: clock(i) } });
    list.push({ sourceId: i, tableName: "comptes_rendus_jour", rowId: `${PEER}:${i}#2025-03-04`, op: "update", rowUpdatedAt: clock(i), payload: { inclure_activites: 1, arrivee: "08:05", depart: "17:20", repas_appetit: "bien", humeur: "joyeux", sieste: "13:00-15:00", mot_libre: "Belle journée au parc.", created_at: clock(i) } });
  }
  return list.slice(0, TOTAL);
}

async function measure(label: string, withPictures: boolean, ring: JournalKeyring): Promise<void> {
  // Answered at once: a timer per call (a millisecond or more in Node) would bound the apply rate.
  const host = installTestHost({ answers: "promise" });
  await getDb();
  const handler = new RepoMergeHandler(ME);
  if (withPictures) await applyJournalEntries(handler, [childEntry(1)], PEER);
  const list = entries(withPictures);
  let sealMs = 0;
  let openMs = 0;
  let applyMs = 0;
  let bytes = 0;
  for (let at = 0; at < list.length; at += SEGMENT) {
    const name = `journal-${PEER}.${String(at / SEGMENT + 1).padStart(12, "0")}.ndjson`;
    let t = performance.now();
    const sealed = await sealJournalSegment(list.slice(at, at + SEGMENT), ring);
    sealMs += performance.now() - t;
    bytes += sealed.length;
    t = performance.now();
    const read = await openJournalSegment(name, sealed, ring);
    openMs += performance.now() - t;
    if (read.status !== "opened") throw new Error(`segment not opened: ${read.status}`);
    t = performance.now();
    await applyJournalEntries(handler, read.entries, PEER, { key: name, base: 0 });
    applyMs += performance.now() - t;
  }
  const rate = (ms: number) => Math.round((list.length / ms) * 1000).toLocaleString("en-GB");
  console.info(
    `[bench] journal ${label}: ${list.length} entries, ${(bytes / 1e6).toFixed(1)} MB sealed — ` +
      `seal ${rate(sealMs)} entries/s, open ${rate(openMs)} entries/s, apply ${rate(applyMs)} entries/s`,
  );
  await closeDb();
  host.uninstall();
}

const key = await importJournalKey(generateJournalKeyBase64());
const ring: JournalKeyring = { current: key, all: [key] };
await measure("without pictures", false, ring);
await measure("with pictures", true, ring);

describe("journal segment of 100 entries without pictures", () => {
  const segment = entries(false).slice(0, SEGMENT);
  bench("seal", async () => {
    await sealJournalSegment(segment, ring);
  });
});
