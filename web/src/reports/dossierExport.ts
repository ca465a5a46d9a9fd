import { invoke } from "../app/bridge";
import { writeFileBytes } from "../data/fichiers";
import { getSettings, setSettings } from "../data/settings";
import { translateKey } from "../i18n";
import type { PhotoMoment } from "../today/photosMoment";
import type { DailyReportPdfData, PhotoDuRapport } from "./documentTypes";

// Where documents go: the export folder (a setting), one folder per child, and the writing of
// a report PDF, which falls back to a download when the folder cannot be written.

export const EXPORT_ROOT_KEY = "output.root_directory";

/** `opened` is false when no viewer took the file: the panel must not claim it is on screen. */
export type DailyReportWriteResult = { kind: "saved"; filePath: string; opened: boolean } | { kind: "downloaded" };

const join = (...paths: string[]) => invoke<string>("plugin:path|join", { paths });

export async function getExportRoot(): Promise<string> {
  const stored = await getSettings(EXPORT_ROOT_KEY);
  if (stored && stored.trim()) return stored;
  const local = await invoke<string>("plugin:path|resolve_directory", { directory: "AppLocalData" });
  const root = await join(local, "exports");
  await setSettings(EXPORT_ROOT_KEY, root);
  // Made now, so that a new user is not told that a folder she never chose is unreachable.
  await ensureDir(root).catch((error: unknown) => console.warn("[dossierExport] creating the default folder failed:", error));
  return root;
}

export async function setExportRoot(path: string): Promise<void> {
  await setSettings(EXPORT_ROOT_KEY, path);
}

export async function exportPathExists(path: string): Promise<boolean> {
  if (!path.trim()) return false;
  try {
    return await invoke<boolean>("plugin:fs|exists", { path });
  } catch {
    return false;
  }
}

/** The child's folder name part: accents dropped, anything but letters and digits a hyphen. */
export function slugDossierEnfant(prenom: string): string {
  return prenom
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[^A-Za-z0-9]/g, "-")
    .replace(/-+/g, "-")
    .replace(/^-/, "")
    .replace(/-$/, "");
}

export async function getEnfantExportDir(enfantId: number, prenom: string): Promise<string> {
  return join(await getExportRoot(), `${enfantId}-${slugDossierEnfant(prenom)}`);
}

export async function getPlanningsExportDir(): Promise<string> {
  return join(await getExportRoot(), "plannings");
}

export async function ensureDir(path: string): Promise<void> {
  if (!(await invoke<boolean>("plugin:fs|exists", { path }))) {
    await invoke("plugin:fs|mkdir", { path, recursive: true });
  }
}

/**
 * "compte-rendu-jour-2026-03-14.pdf", named in the language of `t` when one is given (the
 * document's own language): "daily-report-2026-03-14.pdf".
 */
export function compteRenduFileName(dateIso: string, t?: (cle: string) => string): string {
  return `${t ? t("aujourdhui.crj.fichier.jour") : "compte-rendu-jour"}-${dateIso}.pdf`;
}

/** Inline pictures the document can draw; anything else is left out. */
const PHOTO_INLINE = /^data:image\/(jpeg|png|webp);base64,/;

export function photosPourCompteRendu(photos: readonly PhotoMoment[]): PhotoDuRapport[] {
  return photos
    .filter((p) => p.inclureCompteRendu && PHOTO_INLINE.test(p.photoPath))
    .map((p) => ({ dataUrl: p.photoPath, legende: p.legende }));
}

const LIBERATION_MS = 60_000;

/** Hands the bytes to the web view as a download; the host puts it in the downloads folder. */
export function offrirTelechargement(bytes: Uint8Array, nom: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: "application/pdf" }));
  try {
    const lien = document.createElement("a");
    lien.href = url;
    lien.download = nom;
    lien.rel = "noopener";
    document.body.appendChild(lien);
    lien.click();
    lien.remove();
  } finally {
    // The web view reads the address after the click returns: released once it surely has.
    setTimeout(() => URL.revokeObjectURL(url), LIBERATION_MS);
  }
}

export async function writeDailyReportPdf(data: DailyReportPdfData): Promise<DailyReportWriteResult> {
  const { renderDailyReportPdfEnTache } = await import("./miseEnPageEnTache");
  const bytes = await renderDailyReportPdfEnTache(data);
  const nom = compteRenduFileName(data.dateIso, (cle) => translateKey(cle));
  let path: string;
  try {
    const dossier = await getEnfantExportDir(data.enfantId, data.enfantPrenom);
    await ensureDir(dossier);
    path = await join(dossier, nom);
    await writeFileBytes(path, bytes);
  } catch (error) {
    console.warn("[daily-report-pdf] écriture refusée, repli téléchargement :", error);
    offrirTelechargement(bytes, nom);
    return { kind: "downloaded" };
  }
  try {
    await invoke("plugin:opener|open_path", { path });
  } catch (error) {
    console.warn("[daily-report-pdf] ouverture impossible :", path, error);
    return { kind: "saved", filePath: path, opened: false };
  }
  return { kind: "saved", filePath: path, opened: true };
}
