import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { loadCloudCredentials } from "../cloud/credentials";
import { _resetDeviceKeyCache, getDeviceKey } from "../cloud/deviceKey";
import { GOOGLE_SYNC_FOLDER_NAME } from "../cloud/googleDrive";
import { i18n } from "../i18n";
import type { JournalEntry } from "./journalFormat";
import { mergeEntry } from "./mergeEntry";
import { RepoMergeHandler } from "./repoMerge";
import { recordConflict, type SyncConflict } from "./syncStores";
import { conflictSubject, lastSyncText, SynchronisationSection } from "./SynchronisationSection";
import { DEVICE_U, resetSyncCaches } from "../test/syncSupport";
import { PAIRED_AT_STORAGE_KEY, trackWrite } from "./trackWrite";
import { _resetSyncStore, useSyncStore } from "./useSyncStore";
import { browserAndListener, syncSectionFixture } from "../test/syncSectionFixture";

// The section on the real database; connecting goes through the host's listener and browser
// (answered here as the host does: the browser follows the fake provider's page back to the
// listener) and the cloud on 127.0.0.1.

const fixture = syncSectionFixture();
const { host } = fixture;

beforeEach(async () => {
  await i18n.changeLanguage("fr");
  browserAndListener(host);
});

const flat = (s: string | null | undefined) => (s ?? "").replace(/\u00a0/g, " ");
/** The cycles that ran, by the runner's own closing line. */
const cycles = () => vi.mocked(console.info).mock.calls.filter((c) => c[0] === "[sync] cycle terminé :").length;

async function connectGoogle() {
  render(<SynchronisationSection />);
  fireEvent.click(await screen.findByTestId("sync-connecter-google"));
  await screen.findByTestId("sync-connecte");
  // The first cycle starts by itself once connected.
  await waitFor(() => expect(screen.getByTestId("sync-derniere").textContent).not.toBe("jamais"));
  await waitFor(() => expect(screen.getByTestId("sync-maintenant").textContent).toBe("synchroniser maintenant"));
}

const V = "22222222-2222-4222-8222-222222222222";
const entry = (op: JournalEntry["op"], nom: string, rowUpdatedAt: string): JournalEntry => ({
  sourceId: 1,
  tableName: "materiel",
  rowId: `${V}:7`,
  op,
  rowUpdatedAt,
  payload: { id: 7, nom },
});
const materielId = () => (host.sqlite().prepare("SELECT id FROM materiel").get() as { id: number }).id;
const materielNom = () => (host.sqlite().prepare("SELECT nom FROM materiel").get() as { nom: string }).nom;

/** A material the other device created, then edited while she edited it later here (connected then). */
async function conflictOnMaterial(): Promise<void> {
  localStorage.setItem(PAIRED_AT_STORAGE_KEY, "2025-03-01T00:00:00.000Z");
  resetSyncCaches();
  const handler = new RepoMergeHandler(DEVICE_U);
  await mergeEntry(handler, entry("insert", "Pâte à sel", "2025-03-04T10:00:00.000Z"), V);
  const id = (host.sqlite().prepare("SELECT id FROM materiel").get() as { id: number }).id;
  host.sqlite().prepare("UPDATE materiel SET nom = 'Pâte à modeler' WHERE id = ?").run(id);
  await trackWrite({ tableName: "materiel", rowId: id, op: "update", payload: { id, nom: "Pâte à modeler" }, rowUpdatedAt: "2025-03-04T12:00:00.000Z" });
  expect(await mergeEntry(handler, entry("update", "Pâte à sel maison", "2025-03-04T11:00:00.000Z"), V)).toBe("conflict");
  localStorage.removeItem(PAIRED_AT_STORAGE_KEY);
  resetSyncCaches();
}

describe("the synchronisation section", () => {
  it("connects Google Drive through the browser, stores the account and runs the first cycle", async () => {
    render(<SynchronisationSection />);
    const aucun = await screen.findByTestId("sync-aucun");
    expect(flat(aucun.textContent)).toContain("aucun cloud connecté");
    expect(flat(aucun.textContent)).toContain("pas de compte Google ?");
    expect(screen.getByTestId("sync-connecter-dropbox")).toBeTruthy();

    fireEvent.click(screen.getByTestId("sync-connecter-google"));
    const card = await screen.findByTestId("sync-connecte");
    expect(flat(card.textContent)).toContain("connecté à Google Drive");
    const folder = [...fixture.cloud.drive.values()].find((f) => f.name === GOOGLE_SYNC_FOLDER_NAME)!;
    expect(screen.getByTestId("sync-dossier").textContent).toBe(`${folder.id.slice(0, 12)}…`);
    expect(await loadCloudCredentials(await getDeviceKey(), "google-drive")).toMatchObject({ folderId: folder.id, deviceUuid: DEVICE_U });
    await waitFor(() => expect(screen.getByTestId("sync-derniere").textContent).toMatch(/^\d{1,2} \S+ \d{2}:\d{2}$/));
    expect(cycles()).toBe(1);
    expect(screen.getByTestId("sync-attente").textContent).toBe("à jour");
  });

  it("shows why a connection failed, and stores nothing", async () => {
    fixture.cloud.authorizeError = "access_denied";
    render(<SynchronisationSection />);
    fireEvent.click(await screen.findByTestId("sync-connecter-google"));
    expect(screen.getByTestId("sync-connecter-google").textContent).toBe("connexion…");
    expect((screen.getByTestId("sync-connecter-dropbox") as HTMLButtonElement).disabled).toBe(true);
    const box = await screen.findByTestId("sync-echec-connexion");
    expect(flat(box.textContent)).toContain("connexion impossible");
    expect(flat(box.textContent)).toContain("l'autorisation a été refusée");
    expect(screen.getByTestId("sync-connecter-google").textContent).toBe("connecter mon Google Drive");
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM cloud_credentials").get()).toEqual({ n: 0 });
  });

  it("runs one cycle for a double click, shows the button busy meanwhile, and disconnects after asking", async () => {
    await connectGoogle();
    const before = cycles();
    const button = screen.getByTestId("sync-maintenant") as HTMLButtonElement;
    fireEvent.click(button);
    fireEvent.click(button);
    expect(button.textContent).toBe("synchronisation…");
    expect(button.disabled).toBe(true);
    await waitFor(() => expect(button.textContent).toBe("synchroniser maintenant"));
    expect(cycles()).toBe(before + 1);

    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.encryption_incomplete', '1')").run();
    await act(() => useSyncStore.getState().refresh());
    expect(flat(screen.getByTestId("sync-chiffrement").textContent)).toContain("chiffrement à renouveler entre vos appareils");

    fireEvent.click(screen.getByTestId("sync-deconnecter"));
    const dialog = await screen.findByRole("dialog");
    expect(flat(dialog.textContent)).toContain("déconnecter le cloud ? vos données locales restent sur cet ordinateur.");
    fireEvent.click(within(dialog).getByRole("button", { name: "déconnecter" }));
    await screen.findByTestId("sync-aucun");
    expect(screen.queryByTestId("sync-chiffrement")).toBeNull();
    expect(host.sqlite().prepare("SELECT COUNT(*) AS n FROM cloud_credentials").get()).toEqual({ n: 0 });
    // This device's journal and cursor files left the folder; the folder itself stays.
    expect([...fixture.cloud.drive.values()].map((f) => f.name)).toEqual([GOOGLE_SYNC_FOLDER_NAME]);
  });

  it("sends a whole library with one press, showing how far the sending has gone meanwhile", async () => {
    await connectGoogle();
    // 250 changes waiting: three segments' worth.
    host.sqlite().exec(`
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)
      INSERT INTO sync_operations (table_name, row_id, op, payload_json, row_updated_at, created_at)
      SELECT 'materiel', '${DEVICE_U}:' || i, 'insert', json_object('id', i, 'nom', 'Matériel ' || i), '2025-03-04T10:00:00.000Z', '2025-03-04T10:00:00.000Z' FROM n`);
    await act(() => useSyncStore.getState().refresh());
    expect(screen.getByTestId("sync-attente").textContent).toBe("250 modifications");
    const seen: string[] = [];
    const unwatch = useSyncStore.subscribe((s) => seen.push(s.progress ? `${s.progress.sent}/${s.progress.total}` : "-"));
    fireEvent.click(screen.getByTestId("sync-maintenant"));
    expect(flat((await screen.findByTestId("sync-progression")).textContent)).toMatch(/^envoi en cours : \d+ sur 250 modifications$/);
    await waitFor(() => expect(screen.getByTestId("sync-attente").textContent).toBe("à jour"));
    unwatch();
    expect(seen.filter((p, i) => p !== seen[i - 1])).toEqual(["-", "0/250", "100/250", "200/250", "250/250", "-"]);
    expect(screen.queryByTestId("sync-progression")).toBeNull();
    expect([...fixture.cloud.drive.values()].filter((f) => f.name.startsWith("journal-")).map((f) => f.name.slice(-19))).toEqual(
      ["000000000001.ndjson", "000000000002.ndjson", "000000000003.ndjson"],
    );
  });

  it("settles conflicts both ways, and shows them with no account connected", async () => {
    await conflictOnMaterial();
    render(<SynchronisationSection />);
    const card = await screen.findByTestId("sync-conflits");
    expect(screen.getByTestId("sync-aucun")).toBeTruthy();
    expect(flat(card.textContent)).toContain("1 modification en conflit à arbitrer");
    const line = screen.getByTestId("sync-conflit");
    expect(flat(line.textContent)).toContain("matériel · modifiée des deux côtés");
    expect(screen.getByTestId("sync-conflit-sujet").textContent).toBe("Pâte à modeler");

    fireEvent.click(within(line).getByTestId("sync-garder"));
    await waitFor(() => expect(screen.queryByTestId("sync-conflits")).toBeNull());
    expect(materielNom()).toBe("Pâte à modeler");

    // The other device edits again, earlier than her: a new conflict, settled its way.
    localStorage.setItem(PAIRED_AT_STORAGE_KEY, "2025-03-01T00:00:00.000Z");
    resetSyncCaches();
    await trackWrite({ tableName: "materiel", rowId: materielId(), op: "update", payload: { id: materielId(), nom: "Pâte à modeler" }, rowUpdatedAt: "2025-03-05T12:00:00.000Z" });
    expect(await mergeEntry(new RepoMergeHandler(DEVICE_U), entry("update", "Pâte à sel fine", "2025-03-05T11:00:00.000Z"), V)).toBe("conflict");
    await act(() => useSyncStore.getState().refresh());
    fireEvent.click(within(await screen.findByTestId("sync-conflit")).getByTestId("sync-prendre"));
    await waitFor(() => expect(screen.queryByTestId("sync-conflits")).toBeNull());
    expect(materielNom()).toBe("Pâte à sel fine");
  });

  it.each([
    { table: "photos_moment", shown: "photo du moment" },
    { table: "comptes_rendus_jour", shown: "compte-rendu du jour" },
    { table: "une_table_future", shown: "une_table_future" },
  ])("labels a conflict on $table as $shown", async ({ table, shown }) => {
    await recordConflict({
      tableName: table,
      rowId: `${V}:3`,
      localPayloadJson: "{}",
      remotePayloadJson: "{}",
      localUpdatedAt: "2025-03-04T12:00:00.000Z",
      remoteUpdatedAt: "2025-03-04T11:00:00.000Z",
    });
    render(<SynchronisationSection />);
    expect(flat((await screen.findByTestId("sync-conflit")).textContent)).toContain(`${shown} · modifiée des deux côtés`);
    expect(screen.queryByTestId("sync-conflit-sujet")).toBeNull();
  });
});

describe("what the section writes", () => {
  const t = i18n.getFixedT("fr");
  it.each([
    { at: null, fr: "jamais" },
    { at: "pas une date", fr: "pas une date" },
    { at: "2025-03-04T13:05:00.000Z", fr: "4 mars, 14:05" },
  ])("the last cycle $at", ({ at, fr }) => {
    expect(lastSyncText(t, "fr", at)).toBe(fr);
  });

  it.each([
    { payload: '{"prenom":"Léa","nom":"Martin"}', subject: "Léa Martin" },
    { payload: '{"nom":"Pâte à sel"}', subject: "Pâte à sel" },
    { payload: '{"date":"2025-03-04","plages":[]}', subject: "2025-03-04" },
    { payload: "{not json", subject: null },
  ])("the subject of $payload", ({ payload, subject }) => {
    expect(conflictSubject({ localPayloadJson: payload } as SyncConflict)).toBe(subject);
  });
});
