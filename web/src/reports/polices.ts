import { Font } from "@react-pdf/renderer";
import { imageEmojiDesCodes } from "./emoji";

// The report's typefaces, registered once with the PDF layout engine. WOFF, not WOFF2: the
// engine's font reader takes the former only. Each typeface ships in subsets (Latin, Latin
// Extended, Cyrillic, Vietnamese…); the Latin ones carry the design and the others are
// registered as fallbacks, so that Ayşe, Małgorzata, Nguyễn or Дмитрий print as written. The
// engine picks, letter by letter, the first family of a text's list that has the letter. Greek
// comes from Inter, the only one of the page's typefaces that has it.

// Every face file the report uses, each given its address by the bundler.
const FICHIERS: Record<string, string> = import.meta.glob<string>(
  [
    "/node_modules/@fontsource/nunito-sans/files/nunito-sans-{latin,latin-ext,cyrillic,cyrillic-ext,vietnamese}-{400,600}-normal.woff",
    "/node_modules/@fontsource/nunito-sans/files/nunito-sans-{latin-ext,cyrillic,cyrillic-ext,vietnamese}-400-italic.woff",
    "/node_modules/@fontsource/caveat/files/caveat-{latin,latin-ext,cyrillic,cyrillic-ext}-600-normal.woff",
    "/node_modules/@fontsource/lora/files/lora-{latin,latin-ext,cyrillic,cyrillic-ext,vietnamese}-{400,500}-normal.woff",
    "/node_modules/@fontsource/lora/files/lora-{latin,latin-ext,cyrillic,cyrillic-ext,vietnamese}-400-italic.woff",
    "/node_modules/@fontsource/inter/files/inter-{greek,greek-ext}-{400,600}-normal.woff",
    "/node_modules/@fontsource/inter/files/inter-{greek,greek-ext}-400-italic.woff",
  ],
  { query: "?url", import: "default", eager: true },
);

export interface FacePolice {
  /** The file, from the web folder ("/node_modules/@fontsource/…"). */
  fichier: string;
  fontWeight: number;
  fontStyle: "normal" | "italic";
}

type Graisse = [number, FacePolice["fontStyle"]];

const faces = (paquet: string, prefixe: string, sousEnsemble: string, graisses: Graisse[]): FacePolice[] =>
  graisses.map(([fontWeight, fontStyle]) => ({
    fichier: `/node_modules/@fontsource/${paquet}/files/${prefixe}-${sousEnsemble}-${fontWeight}-${fontStyle}.woff`,
    fontWeight,
    fontStyle,
  }));

const SOUS_ENSEMBLES = ["latin-ext", "cyrillic", "cyrillic-ext", "vietnamese"] as const;
const TEXTE: Graisse[] = [
  [400, "normal"],
  [600, "normal"],
  [400, "italic"],
];
const LORA: Graisse[] = [
  [400, "normal"],
  [500, "normal"],
  [400, "italic"],
];

/** The registered families: the three of the design under their own names, then the fallbacks. */
export const FAMILLES: Record<string, FacePolice[]> = {
  NunitoSans: faces("nunito-sans", "nunito-sans", "latin", [
    [400, "normal"],
    [600, "normal"],
  ]),
  Caveat: faces("caveat", "caveat", "latin", [[600, "normal"]]),
  Lora: faces("lora", "lora", "latin", LORA),
  ...Object.fromEntries(SOUS_ENSEMBLES.map((s) => [`NunitoSans-${s}`, faces("nunito-sans", "nunito-sans", s, TEXTE)])),
  ...Object.fromEntries(
    SOUS_ENSEMBLES.filter((s) => s !== "vietnamese").map((s) => [`Caveat-${s}`, faces("caveat", "caveat", s, [[600, "normal"]])]),
  ),
  ...Object.fromEntries(SOUS_ENSEMBLES.map((s) => [`Lora-${s}`, faces("lora", "lora", s, LORA)])),
  "Inter-greek": faces("inter", "inter", "greek", TEXTE),
  "Inter-greek-ext": faces("inter", "inter", "greek-ext", TEXTE),
};

const GREC = ["Inter-greek", "Inter-greek-ext"];
const REPLIS_SANS = SOUS_ENSEMBLES.map((s) => `NunitoSans-${s}`);
const REPLIS_LORA = SOUS_ENSEMBLES.map((s) => `Lora-${s}`);

/** The lists of families that the document's texts are set in, the design's family first. */
export const POLICES = {
  sans: ["NunitoSans", ...REPLIS_SANS, ...GREC, ...REPLIS_LORA],
  serif: ["Lora", ...REPLIS_LORA, ...GREC, ...REPLIS_SANS],
  // The hand-written face has no Greek and no Vietnamese: a text that needs them is set in
  // the sans as a whole rather than mixing two hands in one word.
  manuscrite: ["Caveat", "Caveat-latin-ext", "Caveat-cyrillic", "Caveat-cyrillic-ext"],
} as const;

/** Where a face file is fetched from: the page's own embedded copy. */
export type AdressePolice = (fichier: string) => string;

const adresseEmbarquee: AdressePolice = (fichier) => {
  const adresse = FICHIERS[fichier];
  if (!adresse) throw new Error(`police non embarquée : ${fichier}`);
  return adresse;
};

let enregistrees = false;

/** Registers every family; later calls do nothing (the first call's addresses stay). */
export function loadReportFonts(adresse: AdressePolice = adresseEmbarquee): void {
  if (enregistrees) return;
  for (const [family, liste] of Object.entries(FAMILLES)) {
    Font.register({
      family,
      fonts: liste.map(({ fichier, fontWeight, fontStyle }) => ({ src: adresse(fichier), fontWeight, fontStyle })),
    });
  }
  Font.registerEmojiSource({ builder: imageEmojiDesCodes });
  // Words are never cut: the engine's hyphenation rules are English ones.
  Font.registerHyphenationCallback((word) => [word]);
  enregistrees = true;
}
