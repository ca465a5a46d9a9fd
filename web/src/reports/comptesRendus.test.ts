import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, DEVICE_U, outboxRows, resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import type { PhotoMoment } from "../today/photosMoment";
import {
  getCompteRenduJour,
  listComptesRendusJour,
  saveCompteRenduJour,
  setCompteRenduPdfPath,
  type CompteRenduJourInput,
} from "./comptesRendus";
import {
  compteRenduFileName,
  EXPORT_ROOT_KEY,
  getEnfantExportDir,
  getExportRoot,
  getPlanningsExportDir,
  photosPourCompteRendu,
  slugDossierEnfant,
  writeDailyReportPdf,
} from "./dossierExport";
import type { DailyReportPdfData } from "./documentTypes";
import { JOURNEE_VIDE } from "./testing";

vi.mock("./documentPdf", () => ({
  renderDailyReportPdf: async (data: DailyReportPdfData) => new TextEncoder().encode(`%PDF ${data.dateIso}`),
}));

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  host.handle("plugin:opener|open_path", () => null);
  await getDb();
});

const VIDE: CompteRenduJourInput = { enfantId: 12, date: "2026-03-14", ...JOURNEE_VIDE };

const row = () =>
  host.sqlite().prepare("SELECT * FROM comptes_rendus_jour WHERE enfant_id = 12").all() as Record<string, unknown>[];
const setting = (key: string) =>
  (host.sqlite().prepare("SELECT value FROM settings WHERE key = ?").get(key) as { value: string } | undefined)?.value;

describe("saving a report", () => {
  it("trims the free texts, stores blanks as NULL and keeps choices as passed", async () => {
    await saveCompteRenduJour({
      ...VIDE,
      arrivee: " 08:15 ",
      motLibre: "  une belle journée ",
      sante: "   ",
      affaires: "",
      selles: "non",
      repasAppetit: "bien",
      inclureActivites: false,
    });
    expect(row()).toEqual([
      expect.objectContaining({
        arrivee: "08:15",
        mot_libre: "une belle journée",
        sante: null,
        affaires: null,
        selles: "non",
        repas_appetit: "bien",
        inclure_activites: 0,
        file_path: null,
      }),
    ]);
    expect(await getCompteRenduJour(12, "2026-03-14")).toMatchObject({
      arrivee: "08:15",
      selles: "non",
      repasAppetit: "bien",
      gouterAppetit: null,
      inclureActivites: false,
    });
    expect(await getCompteRenduJour(12, "2026-03-15")).toBeNull();
  });

  it("keeps one row per child and day: the first save's date and the PDF path stay", async () => {
    await connectCloud(host);
    await saveCompteRenduJour({ ...VIDE, humeur: "calme" });
    const [premier] = row();
    await setCompteRenduPdfPath(12, "2026-03-14", "/exports/12-Zoe/compte-rendu-jour-2026-03-14.pdf");
    await new Promise((r) => setTimeout(r, 5));
    await saveCompteRenduJour({ ...VIDE, humeur: "grognon·ne" });
    const lignes = row();
    expect(lignes).toHaveLength(1);
    expect(lignes[0]).toMatchObject({
      humeur: "grognon·ne",
      created_at: premier!.created_at,
      file_path: "/exports/12-Zoe/compte-rendu-jour-2026-03-14.pdf",
    });
    expect(lignes[0]!.updated_at).not.toBe(premier!.updated_at);

    const journal = outboxRows(host);
    expect(journal.map((o) => [o.table_name, o.op, o.row_id])).toEqual([
      ["comptes_rendus_jour", "update", `${DEVICE_U}:12#2026-03-14`],
      ["comptes_rendus_jour", "update", `${DEVICE_U}:12#2026-03-14`],
    ]);
    // The second payload carries its own instant as created_at; no local id, no path.
    expect(journal[1]!.payload).toMatchObject({
      enfant_sync_id: `${DEVICE_U}:12`,
      date: "2026-03-14",
      humeur: "grognon·ne",
      created_at: lignes[0]!.updated_at,
    });
    expect(journal[1]!.payload).not.toHaveProperty("file_path");
    expect(journal[1]!.payload).not.toHaveProperty("enfant_id");
  });

  it("journals nothing while no cloud account is connected", async () => {
    await saveCompteRenduJour(VIDE);
    expect(outboxRows(host)).toEqual([]);
  });

  it("lists a child's reports newest first with their paths", async () => {
    await saveCompteRenduJour({ ...VIDE, date: "2026-03-13" });
    await saveCompteRenduJour(VIDE);
    await setCompteRenduPdfPath(12, "2026-03-13", "/x.pdf");
    expect(await listComptesRendusJour(12)).toEqual([
      { date: "2026-03-14", filePath: null },
      { date: "2026-03-13", filePath: "/x.pdf" },
    ]);
  });

  it("loses only the path when it cannot be remembered", async () => {
    host.failNext("plugin:sql|execute", "disk I/O error", 1);
    await expect(setCompteRenduPdfPath(12, "2026-03-14", "/x.pdf")).resolves.toBeUndefined();
  });
});

describe("the export folder", () => {
  it.each([
    ["Zoé", "Zoe"],
    ["Marie Lou", "Marie-Lou"],
    ["Anne-Sophie !", "Anne-Sophie"],
    ["", ""],
    ["  Éloïse  ", "Eloise"],
    ["Jean--Baptiste", "Jean-Baptiste"],
    ["Ñandú Björn", "Nandu-Bjorn"],
    ["../..", ""],
    ["Maximilien-Alexandre-Théophile de la Tour", "Maximilien-Alexandre-Theophile-de-la-Tour"],
  ])("names the folder of %j with %j", (prenom, slug) => {
    expect(slugDossierEnfant(prenom)).toBe(slug);
  });

  it("defaults to exports in the local data folder and writes the default back, a blank setting too", async () => {
    const attendu = join(host.dataDir, "exports");
    expect(await getExportRoot()).toBe(attendu);
    expect(setting(EXPORT_ROOT_KEY)).toBe(attendu);
    host.sqlite().prepare("UPDATE settings SET value = '   ' WHERE key = ?").run(EXPORT_ROOT_KEY);
    expect(await getExportRoot()).toBe(attendu);
    expect(setting(EXPORT_ROOT_KEY)).toBe(attendu);
    host.sqlite().prepare("UPDATE settings SET value = '/ailleurs/docs' WHERE key = ?").run(EXPORT_ROOT_KEY);
    expect(await getEnfantExportDir(12, "Zoé")).toBe("/ailleurs/docs/12-Zoe");
    expect(await getEnfantExportDir(12, "")).toBe("/ailleurs/docs/12-");
    expect(await getPlanningsExportDir()).toBe("/ailleurs/docs/plannings");
  });

  it("writes the report into the child's folder, replaces it on a second run and opens it", async () => {
    const data = { enfantId: 12, enfantPrenom: "Zoé", dateIso: "2026-03-14" } as DailyReportPdfData;
    const attendu = join(host.dataDir, "exports", "12-Zoe", "compte-rendu-jour-2026-03-14.pdf");
    expect(compteRenduFileName("2026-03-14")).toBe("compte-rendu-jour-2026-03-14.pdf");
    expect(await writeDailyReportPdf(data)).toEqual({ kind: "saved", filePath: attendu, opened: true });
    host.failNext("plugin:opener|open_path", "No application is registered as handling this file");
    expect(await writeDailyReportPdf(data)).toEqual({ kind: "saved", filePath: attendu, opened: false });
    expect(readFileSync(attendu, "utf8")).toBe("%PDF 2026-03-14");
    expect(host.callsOf("plugin:opener|open_path").map((c) => c.args.path)).toEqual([attendu, attendu]);
  });

  it("falls back to a download named like the file when the folder is refused", async () => {
    const clics: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clics.push(this.download);
    });
    host.failNext("plugin:fs|write_file", "forbidden path: /hors/12-Zoe/compte-rendu-jour-2026-03-14.pdf");
    const data = { enfantId: 12, enfantPrenom: "Zoé", dateIso: "2026-03-14" } as DailyReportPdfData;
    expect(await writeDailyReportPdf(data)).toEqual({ kind: "downloaded" });
    expect(clics).toEqual(["compte-rendu-jour-2026-03-14.pdf"]);
    expect(host.callsOf("plugin:opener|open_path")).toEqual([]);
    expect(existsSync(join(host.dataDir, "exports", "12-Zoe", "compte-rendu-jour-2026-03-14.pdf"))).toBe(false);
  });

  it("carries only the inline photos marked for the report, in order", () => {
    const photo = (id: number, photoPath: string, inclure: boolean, legende: string | null = null): PhotoMoment => ({
      id,
      enfantId: 12,
      date: "2026-03-14",
      plageId: null,
      activiteId: null,
      photoPath,
      legende,
      inclureCompteRendu: inclure,
      createdAt: "",
      updatedAt: null,
    });
    const photos = [
      photo(1, "data:image/jpeg;base64,AAAA", true, "au parc"),
      photo(2, "photos/0f8e2c1a-3b4d-4e5f-8a9b-0c1d2e3f4a5b.jpg", true),
      photo(3, "data:image/png;base64,BBBB", false),
      photo(4, "data:image/svg+xml;base64,PHN2Zz4=", true),
      photo(5, "data:image/webp;base64,CCCC", true),
    ];
    expect(photosPourCompteRendu(photos)).toEqual([
      { dataUrl: "data:image/jpeg;base64,AAAA", legende: "au parc" },
      { dataUrl: "data:image/webp;base64,CCCC", legende: null },
    ]);
  });
});
