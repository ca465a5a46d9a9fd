import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { changeLanguage, type Langue } from "../i18n";
import { en } from "../i18n/en";
import { de } from "../i18n/de";
import { fr } from "../i18n/fr";
import { renderDailyReportPdf } from "./documentPdf";
import { definirDessinEmoji } from "./emoji";
import { executerDemande } from "./miseEnPageDemande";
import { preparerDemande } from "./miseEnPageEnTache";
import { JOURNEES_ORDINAIRES, loadReportFontsFromDisk, PHOTO_PNG } from "./testing";

// The worker lays the report out from what the page sends it: the same document as the page
// lays out itself, read back with pdftotext and pdfimages.

const dossier = mkdtempSync(join(tmpdir(), "grelune-tache-"));
beforeAll(loadReportFontsFromDisk);
afterAll(async () => {
  await changeLanguage("fr");
  definirDessinEmoji(() => null);
  rmSync(dossier, { recursive: true, force: true });
});

function lu(bytes: Uint8Array, nom: string) {
  const fichier = join(dossier, `${nom}.pdf`);
  writeFileSync(fichier, bytes);
  const images = execFileSync("pdfimages", ["-list", fichier], { encoding: "utf8" }).trim().split("\n").slice(2);
  return {
    texte: execFileSync("pdftotext", ["-layout", fichier, "-"], { encoding: "utf8" }),
    // Width and height of each picture.
    images: images.map((ligne) => ligne.trim().split(/\s+/).slice(3, 5).join("×")),
  };
}

const pdfDe = (table: Record<string, string>) => Object.fromEntries(Object.entries(table).filter(([cle]) => cle.startsWith("pdf.")));

it.each<[Langue, string, Record<string, string>]>([
  ["en", "😊", en],
  ["de", "🌈", de],
])("lays out in the worker the document the page lays out, in %s, emoji and photos included", async (langue, emoji, table) => {
  const data = { ...JOURNEES_ORDINAIRES["cinq-soins"]!, motLibre: `On a dansé avec les foulards. ${emoji}` };
  const dessinDeLaPage = (e: string) => (e === emoji ? PHOTO_PNG : null);
  definirDessinEmoji(dessinDeLaPage);
  await changeLanguage(langue);
  const demande = structuredClone(await preparerDemande(data));
  expect(demande.textes).toEqual({ [langue]: pdfDe(table), fr: pdfDe(fr) });
  expect(demande.emojis).toEqual({ [emoji]: PHOTO_PNG });

  // The worker starts in French and cannot draw: the first to lay this emoji out.
  await changeLanguage("fr");
  definirDessinEmoji(() => null);
  const enTache = lu(await executerDemande(demande), `tache-${langue}`);

  definirDessinEmoji(dessinDeLaPage);
  await changeLanguage(langue);
  const surLaPage = lu(await renderDailyReportPdf(data), `page-${langue}`);
  expect(enTache.texte).toBe(surLaPage.texte);
  expect(enTache.texte).toContain(table["pdf.daily.header_title"]);
  expect(enTache.images).toEqual(surLaPage.images);
  // The photos and the emoji are drawn; a 1×1 picture would be an emoji the worker could not draw.
  expect(enTache.images.filter((taille) => taille === "2×2")).toHaveLength(3);
  expect(enTache.images).not.toContain("1×1");
});
