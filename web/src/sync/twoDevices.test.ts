import { afterEach, expect, it, vi } from "vitest";
import { createEnfant, updateEnfant, type EnfantInput } from "../children/enfants";
import { ratingRepo } from "../children/ratings";
import { closeDb, getDb } from "../data/db";
import { createMateriel, deleteMateriel } from "../materials/materiel";
import { savePlanningDay } from "../planning/planningStore";
import { installTestHost, type TestHost } from "../test/hostAdapter";
import { photosMomentRepo } from "../today/photosMoment";
import { getOrCreateJournalKeyBase64, loadJournalKeyring, storeJournalKeyBase64, type DeviceKeySource } from "./journalKey";
import { openJournalSegment, operationToEntry, sealJournalSegment } from "./journalSegment";
import { applyJournalEntries } from "./applyEntries";
import { RepoMergeHandler } from "./repoMerge";
import { listPendingOperations } from "./syncStores";
import { connectCloud } from "../test/syncSupport";

// Written on one database, sealed, opened and merged into a second: the same rows there.

const A = "aaaaaaaa-1111-4111-8111-111111111111";
const B = "bbbbbbbb-2222-4222-8222-222222222222";
const PICTURE = "data:image/jpeg;base64,/9j/4AAQSkZJRgABAQ==";

let host: TestHost | null = null;
afterEach(async () => {
  await closeDb();
  host?.uninstall();
  host = null;
});

const child = (over: Partial<EnfantInput>): EnfantInput => ({
  prenom: "",
  nom: "Martin",
  date_naissance: "2023-05-01",
  genre: null,
  photo_path: null,
  jours_presence: ["mardi"],
  demi_journees: {},
  heure_arrivee: "08:00",
  heure_depart: "17:00",
  allergies: null,
  preferences: "pâte à modeler",
  a_eviter: null,
  langue_maison: "fr",
  parent1_nom: "Claire Martin",
  parent1_tel: "0600000000",
  parent1_email: null,
  parent2_nom: null,
  parent2_tel: null,
  parent2_email: null,
  ...over,
});

async function deviceKey(): Promise<DeviceKeySource> {
  const key = await crypto.subtle.generateKey({ name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
  return { getDeviceKey: () => Promise.resolve(key) };
}

function snapshot(db: TestHost) {
  const rows = (q: string) => db.sqlite().prepare(q).all();
  return {
    enfants: rows(
      "SELECT prenom, nom, date_naissance, jours_presence_json, demi_journees_json, heure_arrivee, preferences, parent1_nom, parent1_email, allergies, est_archive, date_creation FROM enfants ORDER BY prenom",
    ),
    materiel: rows("SELECT nom, themes_json, saisons_json, age_min_mois, lieu, est_disponible, date_creation FROM materiel ORDER BY nom"),
    ratings: rows(
      "SELECT e.prenom, r.planning_date, r.plage_id, r.activite_id, r.value, r.note FROM ratings r JOIN enfants e ON e.id = r.enfant_id ORDER BY e.prenom",
    ),
    photos: rows("SELECT e.prenom, p.date, p.plage_id, p.photo_path, p.legende FROM photos_moment p JOIN enfants e ON e.id = p.enfant_id"),
    planning: rows("SELECT date, profil_id, plages_json FROM planning ORDER BY date"),
  };
}

it("gives the second database the rows written on the first", async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
  host = installTestHost();
  await connectCloud(host, A);

  const lea = await createEnfant(child({ prenom: "Léa", jours_presence: ["lundi", "jeudi"], demi_journees: { jeudi: { matin: true, aprem: false } } }));
  const tom = await createEnfant(child({ prenom: "Tom", date_naissance: null, parent1_email: "tom@example.org" }));
  await updateEnfant(lea, { allergies: "lait" });
  const pate = await createMateriel({ nom: "Pâte à sel", photo_path: null, themes: ["art"], saisons: ["hiver"], age_min_mois: 18, lieu: "interieur" });
  const seau = await createMateriel({ nom: "Seau", photo_path: null, themes: [], age_min_mois: null, lieu: null });
  await deleteMateriel(seau);
  await ratingRepo.upsert({ enfantId: tom, planningDate: "2025-03-04", plageId: 2, activiteId: "ACT001", value: "LOVED", note: "ravi" });
  await photosMomentRepo.ajouterPhoto({ enfantId: lea, date: "2025-03-04", plageId: 2, activiteId: "ACT001", photoPath: PICTURE, legende: "Pâte" });
  await savePlanningDay(1, "2025-03-05", [{ plageHoraireId: 1, heureDebut: "09:00", heureFin: "10:00", type: "activite", nom: "Matin" }] as never);
  expect(pate).toBeGreaterThan(0);

  const sourceA = await deviceKey();
  const journalKey = await getOrCreateJournalKeyBase64(sourceA);
  const entries = (await listPendingOperations()).map(operationToEntry);
  const segment = await sealJournalSegment(entries, await loadJournalKeyring(sourceA));
  const expected = snapshot(host);
  await closeDb();
  host.uninstall();

  host = installTestHost();
  await getDb();
  // A local child first, so every received row lands under other local ids than on A.
  host.sqlite().prepare("INSERT INTO enfants (prenom, date_creation) VALUES ('Zoé', '2020-01-01T00:00:00.000Z')").run();
  const sourceB = await deviceKey();
  await storeJournalKeyBase64(sourceB, journalKey);
  const read = await openJournalSegment(`journal-${A}.000000000001.ndjson`, segment, await loadJournalKeyring(sourceB));
  expect(read.status).toBe("opened");
  if (read.status !== "opened") return;
  const counts = await applyJournalEntries(new RepoMergeHandler(B), read.entries, A, { key: "seg", base: 0 });
  expect(counts).toEqual({ pulledCount: entries.length, conflictsCount: 0 });

  host.sqlite().prepare("DELETE FROM enfants WHERE prenom = 'Zoé'").run();
  expect(snapshot(host)).toEqual(expected);
  expect(expected.materiel).toHaveLength(1);
  expect(expected.photos).toHaveLength(1);
});
