import { i18n } from "../i18n";
import { mettreEnPage } from "./documentPdf";
import type { DailyReportPdfData } from "./documentTypes";
import { definirDessinEmoji } from "./emoji";

// What the report's layout worker receives, and what it does with it. The worker has no canvas
// and its own copy of the texts: the page sends the photos already drawable, the pictures of
// the emoji it drew, and the document's texts in its language and in French.

export interface DemandeMiseEnPage {
  /** The report, its photos already ones the engine draws. */
  data: DailyReportPdfData;
  /** The page's language code ("fr", "de-AT"…). */
  langue: string;
  /** The document's texts ("pdf." keys) by language: the page's and French. */
  textes: Record<string, Record<string, string>>;
  /** The picture of each emoji of the report's texts (variation selectors removed), null where the page could not draw it. */
  emojis: Record<string, string | null>;
}

export type ReponseMiseEnPage = { id: number; bytes: Uint8Array } | { id: number; erreur: string };

const emojisRecus = new Map<string, string | null>();
const dessinRecu = (emoji: string) => emojisRecus.get(emoji) ?? null;

/** Lays the document out as the page would, in the page's language; the fonts stay registered between calls. */
export async function executerDemande(demande: DemandeMiseEnPage): Promise<Uint8Array> {
  for (const [langue, textes] of Object.entries(demande.textes)) i18n.addResources(langue, "translation", textes);
  if (i18n.language !== demande.langue) await i18n.changeLanguage(demande.langue);
  for (const [emoji, image] of Object.entries(demande.emojis)) emojisRecus.set(emoji, image);
  definirDessinEmoji(dessinRecu);
  return mettreEnPage(demande.data);
}
