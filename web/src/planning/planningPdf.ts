import type { jsPDF } from "jspdf";
import { invoke } from "../app/bridge";
import { dateDeCle } from "../calendar/resolution";
import { toDateKey } from "../data/dates";
import { writeFileBytes } from "../data/fichiers";
import { currentLanguage, toIntlLocale } from "../i18n";
import { formatHeure, PLAGE_TYPE_LABELS } from "../profile/plages";
import { ensureDir, getPlanningsExportDir, offrirTelechargement } from "../reports/dossierExport";
import { caracteresNonImprimables, COUVERTURE_PLANNING } from "../reports/couverturePolices";
import { toast } from "../ui/toast";
import type { PlagePlanifiee } from "./modele";
import type { PlanningEnregistre } from "./planningStore";
import { ajouterPolicePlanning, POLICE_PLANNING } from "./policePlanning";

// The printable planning: landscape A4 pages of five stored days, the day's slots as rows and
// the activities in the cells, written into the export folder's "plannings" folder.

export type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

export type ResultatPdf = { kind: "saved"; filePath: string; dossier: string } | { kind: "downloaded" };

export const JOURS_PAR_PAGE = 5;
const MARGE = 14;
const ENTETE_RGB: [number, number, number] = [46, 92, 138];

const libelleType = (type: string) => (PLAGE_TYPE_LABELS as Record<string, string | undefined>)[type] ?? type;

/** Groups of five consecutive stored days, the last one maybe shorter. */
export function groupesDeJours<T>(jours: readonly T[]): T[][] {
  const groupes: T[][] = [];
  for (let i = 0; i < jours.length; i += JOURS_PAR_PAGE) groupes.push(jours.slice(i, i + JOURS_PAR_PAGE));
  return groupes;
}

const parHeure = (plages: readonly PlagePlanifiee[]) => [...plages].sort((a, b) => a.heureDebut.localeCompare(b.heureDebut));

/** The body rows of one group: one per distinct (start, type), the first cell the slot. */
export function lignesDuGroupe(
  jours: readonly PlagePlanifiee[][],
  libelle: (type: string) => string = libelleType,
  langue = "fr",
  ferie = "—",
): string[][] {
  const paires: { heure: string; type: string }[] = [];
  for (const plages of jours) {
    for (const plage of parHeure(plages)) {
      if (!paires.some((p) => p.heure === plage.heureDebut && p.type === plage.type)) {
        paires.push({ heure: plage.heureDebut, type: plage.type });
      }
    }
  }
  // A stable sort: pairs with the same start keep their first-seen order.
  paires.sort((a, b) => a.heure.localeCompare(b.heure));
  return paires.map(({ heure, type }) => [
    `${formatHeure(heure, langue)} · ${libelle(type)}`,
    ...jours.map((plages) => {
      // A day stored without slots is a holiday: its column says so.
      if (plages.length === 0) return ferie;
      const plage = parHeure(plages).find((p) => p.heureDebut === heure && p.type === type);
      if (!plage) return "—";
      return plage.activite?.titre ?? libelle(plage.type);
    }),
  ]);
}

export function nomFichierPlanning(aujourdhui: Date, vide: boolean): string {
  return vide ? "planning.pdf" : `planning-${toDateKey(aujourdhui)}.pdf`;
}

const dateLongue = (cle: string, locale: string) =>
  (dateDeCle(cle) ?? new Date(cle)).toLocaleDateString(locale, { weekday: "long", day: "numeric", month: "long", year: "numeric" });

function enteteJour(cle: string, locale: string): string {
  const date = dateDeCle(cle) ?? new Date(cle);
  return `${date.toLocaleDateString(locale, { weekday: "long" })} ${date.getDate()}/${date.getMonth() + 1}`;
}

// The generator and its table extension load with the first print, then stay.
let outils: Promise<{ JsPDF: typeof jsPDF; autoTable: typeof import("jspdf-autotable").default }> | null = null;
function chargerOutils() {
  outils ??= Promise.all([import("jspdf"), import("jspdf-autotable")]).then(([pdf, table]) => ({
    JsPDF: pdf.jsPDF,
    autoTable: table.default,
  }));
  return outils;
}

export async function exportPlanningPdf(
  plannings: readonly PlanningEnregistre[],
  nom: string,
  t: Traduction,
  aujourdhui: Date = new Date(),
): Promise<{ doc: jsPDF; fichier: string; nonImprimables: string[] }> {
  const { JsPDF, autoTable } = await chargerOutils();
  const locale = toIntlLocale(currentLanguage());
  const doc = new JsPDF({ orientation: "landscape", unit: "mm", format: "a4" });
  await ajouterPolicePlanning(doc);
  const largeur = doc.internal.pageSize.getWidth();
  const hauteur = doc.internal.pageSize.getHeight();
  // Slot types as the screens name them, so a Spanish plan reads "comida", not "repas".
  const libelle = (type: string) => {
    const cle = `reglages.plage_type.${type}`;
    const texte = t(cle);
    return texte === cle ? libelleType(type) : texte;
  };

  doc.setFont(POLICE_PLANNING, "bold");
  doc.setFontSize(16);
  doc.text("grelune", MARGE, 14);
  doc.setFont(POLICE_PLANNING, "normal");
  doc.setFontSize(10);
  if (nom) doc.text(t("pdf.planning.preparedBy", { name: nom }), largeur - MARGE, 14, { align: "right" });

  if (plannings.length === 0) {
    doc.setFontSize(12);
    doc.text(t("pdf.planning.noPlanningToPrint"), MARGE, 30);
    return { doc, fichier: nomFichierPlanning(aujourdhui, true), nonImprimables: caracteresNonImprimables([nom], COUVERTURE_PLANNING, false) };
  }

  // What she typed that the typeface cannot draw is said, never dropped silently.
  const cellules: string[] = [nom];
  groupesDeJours(plannings).forEach((groupe, i) => {
    if (i > 0) doc.addPage();
    doc.setFont(POLICE_PLANNING, "bold");
    doc.setFontSize(12);
    const de = dateLongue(groupe[0]!.date, locale);
    const a = dateLongue(groupe[groupe.length - 1]!.date, locale);
    doc.text(t("pdf.planning.weekRange", { from: de, to: a }), MARGE, 24);
    const lignes = lignesDuGroupe(groupe.map((p) => p.jour.plages), libelle, currentLanguage(), t("planning.day.holiday"));
    cellules.push(...lignes.flat());
    autoTable(doc, {
      startY: 30,
      theme: "grid",
      head: [[t("pdf.planning.columnSlot"), ...groupe.map((p) => enteteJour(p.date, locale))]],
      body: lignes,
      styles: { font: POLICE_PLANNING },
      headStyles: { fillColor: ENTETE_RGB, textColor: [255, 255, 255], fontStyle: "bold" },
      bodyStyles: { fontSize: 9, cellPadding: 2.5 },
      columnStyles: { 0: { cellWidth: 50, fontStyle: "bold" } },
      margin: { left: MARGE, right: MARGE },
    });
    doc.setFont(POLICE_PLANNING, "italic");
    doc.setFontSize(8);
    doc.text(t("pdf.planning.editedOn", { date: aujourdhui.toLocaleDateString(locale) }), largeur - MARGE, hauteur - 8, {
      align: "right",
    });
  });
  return { doc, fichier: nomFichierPlanning(aujourdhui, false), nonImprimables: caracteresNonImprimables(cellules, COUVERTURE_PLANNING, false) };
}

/** Writes the document into the plannings folder and opens it; a refused write downloads it. */
export async function savePlanningPdf(doc: jsPDF, fichier: string): Promise<ResultatPdf> {
  const bytes = new Uint8Array(doc.output("arraybuffer"));
  let path: string;
  let dossier: string;
  try {
    dossier = await getPlanningsExportDir();
    await ensureDir(dossier);
    path = await invoke<string>("plugin:path|join", { paths: [dossier, fichier] });
    await writeFileBytes(path, bytes);
  } catch (erreur) {
    console.warn("[planning-pdf] FS save failed, fallback download:", erreur);
    offrirTelechargement(bytes, fichier);
    return { kind: "downloaded" };
  }
  try {
    await invoke("plugin:opener|open_path", { path });
  } catch {
    // Opening is a convenience: the file is written.
  }
  return { kind: "saved", filePath: path, dossier };
}

/** The planning page's print action, with its notifications. */
export async function imprimerPlanning(t: Traduction, plannings: readonly PlanningEnregistre[], nom: string): Promise<void> {
  if (plannings.length === 0) {
    toast.info(t("planning.page.export_generate_first"));
    return;
  }
  try {
    const { doc, fichier, nonImprimables } = await exportPlanningPdf(plannings, nom, t);
    if (nonImprimables.length > 0) toast.warning(t("aujourdhui.crj.non_imprimables", { caracteres: nonImprimables.join(" ") }));
    const resultat = await savePlanningPdf(doc, fichier);
    if (resultat.kind === "saved") toast.success(t("planning.page.pdf_saved", { dossier: resultat.dossier }));
    else toast.info(t("planning.page.pdf_downloaded"));
  } catch (erreur) {
    console.error("[PlanningPage] pdf complet failed:", erreur);
    toast.error(t("planning.page.pdf_error"));
  }
}
