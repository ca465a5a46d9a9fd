import { join } from "node:path";
import type { ValeursCompteRendu } from "./comptesRendus";
import { loadReportFonts } from "./polices";

// Shared by the report's tests and benchmark.

/** Registers the report's typefaces from the installed font packages (no dev server to serve them). */
export function loadReportFontsFromDisk(): void {
  const fontes = join(import.meta.dirname, "../../node_modules/@fontsource");
  loadReportFonts({
    nunito400: join(fontes, "nunito-sans/files/nunito-sans-latin-400-normal.woff"),
    nunito600: join(fontes, "nunito-sans/files/nunito-sans-latin-600-normal.woff"),
    caveat600: join(fontes, "caveat/files/caveat-latin-600-normal.woff"),
    lora400: join(fontes, "lora/files/lora-latin-400-normal.woff"),
    lora500: join(fontes, "lora/files/lora-latin-500-normal.woff"),
    lora400Italic: join(fontes, "lora/files/lora-latin-400-italic.woff"),
  });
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
