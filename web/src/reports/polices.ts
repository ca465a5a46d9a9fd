import { Font } from "@react-pdf/renderer";
import caveat600 from "@fontsource/caveat/files/caveat-latin-600-normal.woff?url";
import lora400 from "@fontsource/lora/files/lora-latin-400-normal.woff?url";
import lora400Italic from "@fontsource/lora/files/lora-latin-400-italic.woff?url";
import lora500 from "@fontsource/lora/files/lora-latin-500-normal.woff?url";
import nunito400 from "@fontsource/nunito-sans/files/nunito-sans-latin-400-normal.woff?url";
import nunito600 from "@fontsource/nunito-sans/files/nunito-sans-latin-600-normal.woff?url";

// The report's typefaces, registered once with the PDF layout engine. WOFF, not WOFF2: the
// engine's font reader takes the former only. Latin subsets cover French, English, Spanish
// and German.

export interface SourcesPolices {
  nunito400: string;
  nunito600: string;
  caveat600: string;
  lora400: string;
  lora500: string;
  lora400Italic: string;
}

export const SOURCES_POLICES: SourcesPolices = { nunito400, nunito600, caveat600, lora400, lora500, lora400Italic };

let enregistrees = false;

/** Registers the three families; later calls do nothing (the first call's sources stay). */
export function loadReportFonts(sources: SourcesPolices = SOURCES_POLICES): void {
  if (enregistrees) return;
  Font.register({
    family: "NunitoSans",
    fonts: [
      { src: sources.nunito400, fontWeight: 400 },
      { src: sources.nunito600, fontWeight: 600 },
    ],
  });
  Font.register({ family: "Caveat", fonts: [{ src: sources.caveat600, fontWeight: 600 }] });
  Font.register({
    family: "Lora",
    fonts: [
      { src: sources.lora400, fontWeight: 400 },
      { src: sources.lora500, fontWeight: 500 },
      { src: sources.lora400Italic, fontWeight: 400, fontStyle: "italic" },
    ],
  });
  // Words are never cut: the engine's hyphenation rules are English ones.
  Font.registerHyphenationCallback((word) => [word]);
  enregistrees = true;
}
