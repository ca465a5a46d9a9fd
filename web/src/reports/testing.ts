import { join } from "node:path";
import type { ValeursCompteRendu } from "./comptesRendus";
import type { DailyReportPdfData } from "./documentTypes";
import { loadReportFonts } from "./polices";

// Shared by the report's tests and benchmark.

/** Registers the report's typefaces from the installed font packages (no dev server to serve them). */
export function loadReportFontsFromDisk(): void {
  const web = join(import.meta.dirname, "../..");
  loadReportFonts((fichier) => join(web, fichier));
}

/** A day with nothing noted, activities included. */
export const JOURNEE_VIDE: ValeursCompteRendu = {
  inclureActivites: true,
  arrivee: null,
  depart: null,
  repasAppetit: null,
  repasNote: null,
  gouterAppetit: null,
  gouterNote: null,
  biberons: null,
  sieste: null,
  change: null,
  selles: null,
  humeur: null,
  temperature: null,
  sante: null,
  motLibre: null,
  affaires: null,
};

// A photo of the moment as the phone stores it would be a JPEG; its size does not change the
// layout (the picture box is fixed), so a tiny PNG stands in for it.
export const PHOTO_PNG =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDK+mmyAAAAABJRU5ErkJggg==";

const BASE_JOURNEE: DailyReportPdfData = {
  enfantId: 7,
  enfantPrenom: "Zoé",
  amPrenom: "Nadia",
  dateIso: "2026-03-18",
  activites: [],
  photos: [],
  ...JOURNEE_VIDE,
  couleurSaison: "#6FA56F",
};

const ACTIVITES: DailyReportPdfData["activites"] = [
  { titre: "Danse des foulards", ressenti: "LOVED", note: "elle a fait tourner le foulard rouge en riant aux éclats" },
  { titre: "Peinture propre", ressenti: "OK", note: null },
  { titre: "Comptines à gestes", ressenti: "PASSED", note: null },
  { titre: "Parcours moteur", ressenti: "LOVED", note: null },
  { titre: "Pâte à sel", ressenti: "OK", note: null },
  { titre: "Lecture d'imagiers", ressenti: null, note: null },
];

const PHOTOS: DailyReportPdfData["photos"] = [
  { dataUrl: PHOTO_PNG, legende: "au parc, sous les arbres" },
  { dataUrl: PHOTO_PNG, legende: "la peinture du matin" },
];

const MOT =
  "Une belle journée pleine de découvertes : Zoé a beaucoup ri pendant la danse des foulards et a partagé " +
  "ses jouets avec Tom sans qu'on le lui demande. Elle s'est endormie vite après le repas et nous avons fini " +
  "l'après-midi dehors à ramasser des feuilles.";

const SOINS_CINQ = {
  arrivee: "08:15",
  depart: "17:30",
  repasAppetit: "bien",
  repasNote: "purée de carottes, poisson",
  gouterAppetit: "moyen",
  gouterNote: "compote",
  sieste: "13h – 14h30, bien dormi",
  change: "RAS",
  selles: "oui",
} as const;

/** The ordinary days that must each fit one A4 page, in every language. */
export const JOURNEES_ORDINAIRES: Record<string, DailyReportPdfData> = {
  "cinq-soins": {
    ...BASE_JOURNEE,
    ...SOINS_CINQ,
    humeur: "de bonne humeur",
    activites: ACTIVITES.slice(0, 3),
    photos: PHOTOS,
    motLibre: MOT,
    affaires: "couches taille 4, vêtements de rechange",
  },
  "sept-soins": {
    ...BASE_JOURNEE,
    ...SOINS_CINQ,
    humeur: "en pleine forme",
    biberons: "10h 120 ml · 15h 150 ml",
    temperature: "37,2 °C",
    sante: "petite bosse au front, rien de grave",
    activites: ACTIVITES.slice(0, 3),
    photos: PHOTOS,
    motLibre: MOT,
    affaires: "crème solaire et chapeau pour demain",
  },
  "six-activites": {
    ...BASE_JOURNEE,
    ...SOINS_CINQ,
    humeur: "calme",
    activites: ACTIVITES.map((a, i) => (i === 3 ? { ...a, note: "a grimpé seule sur le gros coussin" } : a)),
    photos: PHOTOS,
    motLibre: "Une journée calme et douce, avec beaucoup de câlins.",
  },
  "trois-activites": {
    ...BASE_JOURNEE,
    ...SOINS_CINQ,
    humeur: "un peu fatiguée",
    sante: "rien à signaler",
    activites: ACTIVITES.slice(0, 3),
    photos: PHOTOS.slice(0, 1),
    motLibre: MOT,
  },
};

/** Names as families write them, from Latin-1 to Latin Extended, Vietnamese, Greek and Cyrillic. */
export const NOMS_DU_MONDE: readonly string[] = [
  "Zoé Jörg Søren",
  "Ayşe Yılmaz",
  "Małgorzata Wójcik",
  "Đorđe Petrović",
  "Nguyễn Thị Thu",
  "Ioana-Ştefania Țîrlea",
  "Žofie Čížková",
  "Ελένη Παπαδοπούλου",
  "Дмитрий Иванов",
];
