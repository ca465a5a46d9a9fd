import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { changeLanguage, translateKey, type Langue } from "../i18n";
import { accentsDeLaSaison, entreGuillemets, renderDailyReportPdf } from "./documentPdf";
import type { DailyReportPdfData } from "./documentTypes";
import { definirDessinEmoji } from "./emoji";
import { JOURNEES_ORDINAIRES, JOURNEE_VIDE, loadReportFontsFromDisk, NOMS_DU_MONDE } from "./testing";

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
/** Renders the report into artifacts/reports/ (the PDF and a PNG of each page) and gives its path. */
async function rendu(data: DailyReportPdfData, nom: string): Promise<string> {
  const bytes = await renderDailyReportPdf(data);
  const fichier = join(ARTEFACTS, `${nom}-${(n += 1)}.pdf`);
  writeFileSync(fichier, bytes);
  execFileSync("pdftoppm", ["-png", "-r", "60", fichier, fichier.replace(/\.pdf$/, "")]);
  return fichier;
}

const texteDe = (fichier: string, ...pages: string[]) =>
  execFileSync("pdftotext", ["-layout", ...pages, fichier, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");

async function texteDu(data: DailyReportPdfData, nom: string): Promise<string> {
  return texteDe(await rendu(data, nom));
}

const pagesDe = (fichier: string) => Number(/Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [fichier], { encoding: "utf8" }))![1]);

/** How far down page 1 the text goes, in points, the footer left out. */
function basDuTextePage1(fichier: string): number {
  const xml = execFileSync("pdftotext", ["-bbox", "-f", "1", "-l", "1", fichier, "-"], { encoding: "utf8" });
  const bas = [...xml.matchAll(/yMax="([\d.]+)"/g)].map((m) => Number(m[1])).filter((y) => y < 842 - 30);
  return Math.max(...bas);
}

// Each section's text in the document's language, looked up in the interface tables.
const SECTIONS: [string, Record<string, string>?][] = [
  ["pdf.daily.header_title"],
  ["pdf.daily.chez_am", { prenom: "Nadia" }],
  ["pdf.daily.mood_label"],
  ["pdf.daily.section_accueil"],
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

  it("draws the header, the name, a kind line and the footer for an empty report, with the app as author", async () => {
    await changeLanguage("fr");
    const texte = await texteDu(VIDE, "vide");
    expect(texte).toContain("rien de particulier aujourd'hui");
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
    // Times as the screens write them.
    const [arrivee, depart] = langue === "fr" ? ["8h15", "17h30"] : ["8:15", "17:30"];
    expect(texte).toContain(compact(translateKey("pdf.daily.arrivee", { time: arrivee })));
    expect(texte).toContain(compact(translateKey("pdf.daily.depart", { time: depart })));
    const non = translateKey("pdf.daily.selles_label", { count: translateKey("aujourdhui.crj.non") as unknown as number });
    expect(texte).toContain(compact(non));
  });
});

const LANGUES = Object.keys(DATES) as Langue[];

describe.each(LANGUES)("an ordinary day in %s", (langue) => {
  it.each(Object.keys(JOURNEES_ORDINAIRES))("fits one A4 page: %s", async (journee) => {
    await changeLanguage(langue);
    const jour = JOURNEES_ORDINAIRES[journee]!;
    const fichier = await rendu(jour, `journee-${journee}-${langue}`);
    expect(pagesDe(fichier)).toBe(1);
    const texte = compact(texteDe(fichier));
    if (jour.affaires) expect(texte).toContain(compact(translateKey("pdf.daily.section_a_prevoir")));
    if (jour.motLibre) expect(texte).toContain(compact(jour.motLibre.slice(-30)));
    for (const activite of jour.activites) expect(texte).toContain(compact(activite.titre));
  });
});

describe("a day longer than a page", () => {
  const base = JOURNEES_ORDINAIRES["sept-soins"]!;
  const longMot = Array.from({ length: 6 }, () => base.motLibre).join(" ");
  const JOURS_LONGS: [string, DailyReportPdfData][] = [
    [
      "activites",
      {
        ...base,
        activites: Array.from({ length: 9 }, (_, i) => ({
          titre: `Activité ${i + 1}`,
          ressenti: "LOVED" as const,
          note: "une note assez longue pour prendre sa ligne entière sous le titre de l'activité",
        })),
        motLibre: longMot,
        affaires: "le doudou oublié ce matin",
      },
    ],
    ["message", { ...base, motLibre: `${longMot} ${longMot}`, affaires: "le doudou oublié ce matin" }],
  ];

  describe.each(LANGUES)("in %s", (langue) => {
    it.each(JOURS_LONGS)("flows on, with what to bring on page 1 and page 1 filled (long %s)", async (nom, jour) => {
      await changeLanguage(langue);
      const fichier = await rendu(jour, `journee-longue-${nom}-${langue}`);
      expect(pagesDe(fichier)).toBeGreaterThan(1);
      const page1 = compact(texteDe(fichier, "-f", "1", "-l", "1"));
      expect(page1).toContain(compact(translateKey("pdf.daily.section_a_prevoir")));
      expect(page1).toContain(compact("le doudou oublié ce matin"));
      // No card is pushed whole to the next page leaving a large blank behind it.
      expect(basDuTextePage1(fichier)).toBeGreaterThan(842 * 0.85);
    });
  });
});

describe("names and texts beyond Western Europe", () => {
  it.each(NOMS_DU_MONDE)("prints %s exactly wherever it is typed", async (nom) => {
    await changeLanguage("fr");
    const fichier = await rendu(
      {
        ...PLEIN,
        enfantPrenom: nom,
        amPrenom: nom,
        humeur: nom,
        activites: [{ titre: `Danse avec ${nom}`, ressenti: "LOVED", note: `avec ${nom}` }],
        photos: [{ dataUrl: PNG, legende: `photo de ${nom}` }],
        motLibre: `Une belle journée avec ${nom}.`,
        affaires: `le doudou de ${nom}`,
      },
      `nom-${NOMS_DU_MONDE.indexOf(nom)}`,
    );
    const texte = texteDe(fichier);
    for (const attendu of [
      `${nom} chez ${nom}`,
      `Danse avec ${nom}`,
      `« avec ${nom} »`,
      `photo de ${nom}`,
      `Une belle journée avec ${nom}.`,
      `le doudou de ${nom}`,
    ]) {
      expect(texte).toContain(attendu);
    }
    expect(compact(texte)).toContain(compact(`mon humeur ${nom}`));
  });
});

describe("an emoji at the end of the message", () => {
  const images = (fichier: string) =>
    execFileSync("pdfimages", ["-list", fichier], { encoding: "utf8" }).trim().split("\n").length - 2;

  it("is set as a picture drawn by the page", async () => {
    await changeLanguage("fr");
    const jour = { ...VIDE, motLibre: "On a dansé avec les foulards." };
    const sans = images(await rendu(jour, "emoji-sans"));
    definirDessinEmoji((emoji) => (emoji === "😊" ? PNG : null));
    try {
      const fichier = await rendu({ ...jour, motLibre: "On a dansé avec les foulards. 😊" }, "emoji");
      expect(images(fichier)).toBe(sans + 1);
      expect(texteDe(fichier)).toContain("On a dansé avec les foulards.");
    } finally {
      definirDessinEmoji(() => null);
    }
  });
});

describe("the activity's note", () => {
  it.each<[Langue, string]>([
    // The no-break spaces come back from the PDF as plain ones (one glyph): checked below.
    ["fr", "« fière de montrer son dessin »"],
    ["en", "\u201Cfière de montrer son dessin\u201D"],
    ["es", "«fière de montrer son dessin»"],
    ["de", "\u201Efière de montrer son dessin\u201C"],
  ])("is quoted as %s prints quotations", async (langue, cite) => {
    await changeLanguage(langue);
    const brut = execFileSync("pdftotext", [await rendu(PLEIN, `citation-${langue}`), "-"], { encoding: "utf8" });
    expect(brut).toContain(cite);
  });

  it("is set off by no-break spaces in French, so a guillemet never starts or ends a line", () => {
    expect(entreGuillemets("bravo", "fr")).toBe("«\u00A0bravo\u00A0»");
    expect(entreGuillemets("bravo", "de-AT")).toBe("\u201Ebravo\u201C");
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
