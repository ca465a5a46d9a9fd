import { execFileSync } from "node:child_process";
import { bench, describe } from "vitest";
import { renderDailyReportPdf } from "../src/reports/documentPdf";
import type { DailyReportPdfData } from "../src/reports/documentTypes";
import { loadReportFontsFromDisk } from "../src/reports/testing";

// The daily report's rendering: a full report with two photos of the moment next to the same
// report without photos, and the size of each PDF (targets: under 1 s, under 1 MB with two
// photos). In the application it runs in a worker, so the window keeps answering whatever it
// takes; what is timed here is how long she waits for the document. The photos are 800 × 600 JPEGs of photographic noise, as the phone stores them
// (longer side 800, quality 85), made with ImageMagick. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/rapport.bench.ts

loadReportFontsFromDisk();

const photo = (graine: number) =>
  "data:image/jpeg;base64," +
  execFileSync("convert", ["-seed", String(graine), "-size", "800x600", "plasma:fractal", "-quality", "85", "jpg:-"]).toString(
    "base64",
  );

const SANS_PHOTOS: DailyReportPdfData = {
  enfantId: 1,
  enfantPrenom: "Zoé",
  amPrenom: "Nadia",
  dateIso: "2026-03-14",
  activites: [
    { titre: "Peinture propre", ressenti: "LOVED", note: "fière de montrer son dessin" },
    { titre: "Parcours moteur", ressenti: "OK", note: null },
    { titre: "Comptines à gestes", ressenti: "PASSED", note: null },
  ],
  photos: [],
  inclureActivites: true,
  arrivee: "08:15",
  depart: "17:30",
  repasAppetit: "bien",
  repasNote: "purée de carottes",
  gouterAppetit: "moyen",
  gouterNote: "compote",
  biberons: null,
  sieste: "13h – 14h30, bien dormi",
  change: "RAS",
  selles: "oui",
  humeur: "de bonne humeur",
  temperature: null,
  sante: "rien à signaler",
  motLibre: "Une belle journée pleine de découvertes, Zoé a beaucoup ri au parc.",
  affaires: "couches, vêtements de rechange",
  couleurSaison: "#6FA56F",
};
const AVEC_PHOTOS: DailyReportPdfData = {
  ...SANS_PHOTOS,
  photos: [
    { dataUrl: photo(1), legende: "au parc" },
    { dataUrl: photo(2), legende: "la peinture" },
  ],
};

// The first rendering also parses the fonts: done once here, as the page does at its first report.
const debut = performance.now();
const premier = await renderDailyReportPdf(SANS_PHOTOS);
const premierMs = performance.now() - debut;
const debutAvec = performance.now();
const avec = await renderDailyReportPdf(AVEC_PHOTOS);
const avecMs = performance.now() - debutAvec;
console.log(
  `     first report (fonts parsed): ${premierMs.toFixed(0)} ms; then with two photos ${avecMs.toFixed(0)} ms (target: under 1000 ms); ` +
    `PDF without photos ${(premier.length / 1024).toFixed(0)} KiB, with two photos ${(avec.length / 1024).toFixed(0)} KiB (target: under 1024 KiB)`,
);

describe("daily report PDF", () => {
  for (const [nom, data] of [
    ["without photos", SANS_PHOTOS],
    ["with two photos", AVEC_PHOTOS],
  ] as const) {
    bench(nom, async () => {
      await renderDailyReportPdf(data);
    });
  }
});
