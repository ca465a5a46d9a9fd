import type { jsPDF } from "jspdf";
import inter400Italic from "@expo-google-fonts/inter/400Regular_Italic/Inter_400Regular_Italic.ttf?url";
import inter400 from "@expo-google-fonts/inter/400Regular/Inter_400Regular.ttf?url";
import inter700 from "@expo-google-fonts/inter/700Bold/Inter_700Bold.ttf?url";

// The planning print's typeface. The generator's built-in Helvetica holds only the Western
// European letters, so a child or a childminder named Ayşe, Małgorzata, Nguyễn or Ελένη would
// come out mangled. Inter, a sans of the same family of shapes, draws Latin with its
// extensions (Vietnamese included), Greek and Cyrillic; the generator embeds only the glyphs
// a document uses. It takes TrueType files only.

export const POLICE_PLANNING = "Inter";

export type StylePolice = "normal" | "bold" | "italic";

export type SourcesPolicePlanning = Record<StylePolice, string>;

export const SOURCES_POLICE_PLANNING: SourcesPolicePlanning = { normal: inter400, bold: inter700, italic: inter400Italic };

export type LecteurPolice = (source: string) => Promise<Uint8Array>;

const lireParLaPage: LecteurPolice = async (source) => {
  const reponse = await fetch(source);
  if (!reponse.ok) throw new Error(`police illisible : ${source} (${reponse.status})`);
  return new Uint8Array(await reponse.arrayBuffer());
};

let sources = SOURCES_POLICE_PLANNING;
let lire = lireParLaPage;
// Each face is read once for the life of the page, as the generator wants it: a binary string.
let faces: Promise<Record<StylePolice, string>> | null = null;

/** Where the faces are read from (the tests read the installed package from disk). */
export function definirPolicePlanning(autres: SourcesPolicePlanning, lecteur: LecteurPolice): void {
  sources = autres;
  lire = lecteur;
  faces = null;
}

function chaineBinaire(octets: Uint8Array): string {
  let texte = "";
  for (let i = 0; i < octets.length; i += 0x8000) {
    texte += String.fromCharCode(...octets.subarray(i, i + 0x8000));
  }
  return texte;
}

function chargerFaces(): Promise<Record<StylePolice, string>> {
  faces ??= Promise.all(
    (Object.keys(sources) as StylePolice[]).map(async (style) => [style, chaineBinaire(await lire(sources[style]))] as const),
  ).then(Object.fromEntries as (paires: (readonly [StylePolice, string])[]) => Record<StylePolice, string>);
  faces.catch(() => {
    faces = null;
  });
  return faces;
}

/** Adds the typeface's three styles to a document; set it with setFont(POLICE_PLANNING, style). */
export async function ajouterPolicePlanning(doc: jsPDF): Promise<void> {
  const lues = await chargerFaces();
  for (const style of Object.keys(lues) as StylePolice[]) {
    const fichier = `${POLICE_PLANNING}-${style}.ttf`;
    doc.addFileToVFS(fichier, lues[style]);
    doc.addFont(fichier, POLICE_PLANNING, style);
  }
}
