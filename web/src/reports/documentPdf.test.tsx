import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { changeLanguage, translateKey, type Langue } from "../i18n";
import { accentsDeLaSaison, renderDailyReportPdf } from "./documentPdf";
import type { DailyReportPdfData } from "./documentTypes";
import { JOURNEE_VIDE, loadReportFontsFromDisk } from "./testing";

// The report rendered for real, read back with pdftotext. Each rendering is also kept as a PDF
// and a PNG under artifacts/reports/ to be looked at.

const racine = join(dirname(fileURLToPath(import.meta.url)), "../../..");
const ARTEFACTS = join(racine, "artifacts", "reports");

beforeAll(() => {
  loadReportFontsFromDisk();
  mkdirSync(ARTEFACTS, { recursive: true });
});

afterAll(async () => {
  await changeLanguage("fr");
  process.env.TZ = "Europe/Paris";
});

// A 2×2 PNG, red and blue, as a photo of the moment.
const PNG =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDK+mmyAAAAABJRU5ErkJggg==";

const VIDE: DailyReportPdfData = {
  enfantId: 12,
  enfantPrenom: "Zoé",
  amPrenom: "",
  dateIso: "2026-03-14",
  activites: [],
  photos: [],
  ...JOURNEE_VIDE,
  couleurSaison: null,
};

const PLEIN: DailyReportPdfData = {
  ...VIDE,
  amPrenom: "Nadia",
  activites: [
    { titre: "Peinture propre", ressenti: "LOVED", note: "fière de montrer son dessin" },
    { titre: "Parcours moteur", ressenti: "PASSED", note: null },
  ],
  photos: [
    { dataUrl: PNG, legende: "au parc" },
    { dataUrl: PNG, legende: null },
    { dataUrl: PNG, legende: "troisième" },
  ],
  arrivee: "08:15",
  depart: "17:30",
  repasAppetit: "bien",
  repasNote: "purée",
  gouterAppetit: "peu",
  biberons: "10h 120 ml",
  sieste: "13h – 14h30",
  change: "RAS",
  selles: "non",
  humeur: "calme",
  temperature: "37,2",
  sante: "rien",
  motLibre: "Une belle journée.",
  affaires: "couches",
  couleurSaison: "#6FA56F",
};

let n = 0;
async function texteDu(data: DailyReportPdfData, nom: string): Promise<string> {
  const bytes = await renderDailyReportPdf(data);
  const fichier = join(ARTEFACTS, `${nom}-${(n += 1)}.pdf`);
  writeFileSync(fichier, bytes);
  execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", fichier, fichier.replace(/\.pdf$/, "")]);
  return execFileSync("pdftotext", ["-layout", fichier, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
}

// Each section's text in the document's language, looked up in the interface tables.
const SECTIONS: [string, Record<string, string>?][] = [
  ["pdf.daily.header_title"],
  ["pdf.daily.chez_am", { prenom: "Nadia" }],
  ["pdf.daily.mood_label"],
  ["pdf.daily.section_accueil"],
  ["pdf.daily.arrivee", { time: "08:15" }],
  ["pdf.daily.depart", { time: "17:30" }],
  ["pdf.daily.section_repas"],
  ["pdf.daily.appetit_bien"],
  ["pdf.daily.section_gouter"],
  ["pdf.daily.appetit_peu"],
  ["pdf.daily.section_biberons"],
  ["pdf.daily.section_dodos"],
  ["pdf.daily.section_hygiene"],
  ["pdf.daily.section_sante"],
  ["pdf.daily.section_activites"],
  ["pdf.daily.ressenti_loved"],
  ["pdf.daily.ressenti_passed"],
  ["pdf.daily.section_photos"],
  ["pdf.daily.mot_am_label"],
  ["pdf.daily.section_a_prevoir"],
  ["pdf.daily.footer", { appName: "Grelune" }],
];

const DATES: Record<Langue, string> = {
  fr: "Samedi 14 mars 2026",
  en: "Saturday, 14 March 2026",
  es: "Sábado, 14 de marzo de 2026",
  de: "Samstag, 14. März 2026",
};

// Letter-spaced titles come out of pdftotext with blanks inside words: compare without blanks.
const compact = (texte: string) => texte.replace(/\s+/g, "").toLowerCase();

describe("the report document", () => {
  it.each(["Pacific/Auckland", "America/Los_Angeles"])("dates the calendar day the same in %s", async (tz) => {
    process.env.TZ = tz;
    await changeLanguage("fr");
    expect(await texteDu(VIDE, `date-${tz.replace("/", "-")}`)).toContain("Samedi 14 mars 2026");
  });

  it("draws only the header, the name and the footer for an empty report, with the app as author", async () => {
    await changeLanguage("fr");
    const texte = await texteDu(VIDE, "vide");
    for (const absent of ["mon humeur", "accueil", "activités", "en images", "à prévoir", "chez"]) {
      expect(texte.toLowerCase()).not.toContain(absent);
    }
    expect(texte).toContain("Zoé");
    const infos = execFileSync("pdfinfo", [join(ARTEFACTS, `vide-${n}.pdf`)], { encoding: "utf8" });
    expect(infos).toMatch(/Author:\s+Grelune/);
    expect(infos).toMatch(/Title:\s+Compte-rendu du jour — Zoé/);
  });

  it("leaves the activities out when they are not included, and draws two photos at most", async () => {
    await changeLanguage("fr");
    const texte = await texteDu({ ...PLEIN, inclureActivites: false }, "sans-activites");
    expect(texte).not.toContain("Peinture propre");
    expect(texte).toContain("au parc");
    expect(texte).not.toContain("troisième");
  });
});

describe.each(Object.keys(DATES) as Langue[])("the full report in %s", (langue) => {
  it("shows every section, yes/no in its language, and the long date", async () => {
    await changeLanguage(langue);
    const texte = compact(await texteDu(PLEIN, `plein-${langue}`));
    expect(texte).toContain(compact(DATES[langue]));
    for (const [cle, valeurs] of SECTIONS) expect(texte).toContain(compact(translateKey(cle, valeurs)));
    const non = translateKey("pdf.daily.selles_label", { count: translateKey("aujourdhui.crj.non") as unknown as number });
    expect(texte).toContain(compact(non));
  });
});

describe("season accents", () => {
  it.each<[string | null, ReturnType<typeof accentsDeLaSaison>]>([
    [null, { vif: "#E0705B", profond: "#C9543F", doux: "#F2C9BC", voile: "#FCEDE7" }],
    ["pas une couleur", { vif: "#E0705B", profond: "#C9543F", doux: "#F2C9BC", voile: "#FCEDE7" }],
    ["#000000", { vif: "#000000", profond: "#000000", doux: "#9e9e9e", voile: "#e6e6e6" }],
  ])("of %j", (couleur, accents) => {
    expect(accentsDeLaSaison(couleur)).toEqual(accents);
  });
});
