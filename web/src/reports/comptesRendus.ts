import { getDb } from "../data/db";
import { isSyncActive, trackWrite } from "../sync/trackWrite";

// One daily report per child and day: the liaison-book note for the parents. The PDF's path is
// local to this device: it is stored beside the row but never travels.

export type Appetit = "bien" | "moyen" | "peu";
export type Selles = "oui" | "non";

export const APPETITS: readonly Appetit[] = ["bien", "moyen", "peu"];

/** The report's free texts, trimmed on save (an empty one becomes null). */
export const CHAMPS_TEXTE = [
  "arrivee",
  "depart",
  "repasNote",
  "gouterNote",
  "biberons",
  "sieste",
  "change",
  "humeur",
  "temperature",
  "sante",
  "motLibre",
  "affaires",
] as const;

export type ChampTexte = (typeof CHAMPS_TEXTE)[number];

export type ValeursCompteRendu = Record<ChampTexte, string | null> & {
  inclureActivites: boolean;
  repasAppetit: Appetit | null;
  gouterAppetit: Appetit | null;
  selles: Selles | null;
};

export interface CompteRenduJourInput extends ValeursCompteRendu {
  enfantId: number;
  date: string;
}

export interface CompteRenduJour extends CompteRenduJourInput {
  id: number;
  createdAt: string;
  updatedAt: string;
}

const COLONNES: Record<ChampTexte | "repasAppetit" | "gouterAppetit" | "selles", string> = {
  arrivee: "arrivee",
  depart: "depart",
  repasAppetit: "repas_appetit",
  repasNote: "repas_note",
  gouterAppetit: "gouter_appetit",
  gouterNote: "gouter_note",
  biberons: "biberons",
  sieste: "sieste",
  change: "change",
  selles: "selles",
  humeur: "humeur",
  temperature: "temperature",
  sante: "sante",
  motLibre: "mot_libre",
  affaires: "affaires",
};

type Ligne = Record<string, unknown>;

const texte = (v: unknown) => (typeof v === "string" ? v : null);
const appetit = (v: unknown): Appetit | null => (APPETITS.includes(v as Appetit) ? (v as Appetit) : null);
const selles = (v: unknown): Selles | null => (v === "oui" || v === "non" ? v : null);

function lireLigne(l: Ligne): CompteRenduJour {
  const textes = Object.fromEntries(CHAMPS_TEXTE.map((c) => [c, texte(l[COLONNES[c]])])) as Record<
    ChampTexte,
    string | null
  >;
  return {
    id: Number(l.id),
    enfantId: Number(l.enfant_id),
    date: String(l.date),
    inclureActivites: Number(l.inclure_activites) !== 0,
    ...textes,
    repasAppetit: appetit(l.repas_appetit),
    gouterAppetit: appetit(l.gouter_appetit),
    selles: selles(l.selles),
    createdAt: String(l.created_at),
    updatedAt: String(l.updated_at),
  };
}

const SELECT_COLONNES =
  "id, enfant_id, date, inclure_activites, arrivee, depart, repas_appetit, repas_note, gouter_appetit, " +
  "gouter_note, biberons, sieste, change, selles, humeur, temperature, sante, mot_libre, affaires, " +
  "created_at, updated_at";

export async function getCompteRenduJour(enfantId: number, date: string): Promise<CompteRenduJour | null> {
  const db = await getDb();
  const rows = await db.select<Ligne>(
    `SELECT ${SELECT_COLONNES} FROM comptes_rendus_jour WHERE enfant_id = $1 AND date = $2`,
    [enfantId, date],
  );
  return rows[0] ? lireLigne(rows[0]) : null;
}

export async function listComptesRendusJour(enfantId: number): Promise<{ date: string; filePath: string | null }[]> {
  const db = await getDb();
  const rows = await db.select<{ date: string; file_path: string | null }>(
    "SELECT date, file_path FROM comptes_rendus_jour WHERE enfant_id = $1 ORDER BY date DESC",
    [enfantId],
  );
  return rows.map((r) => ({ date: r.date, filePath: r.file_path ?? null }));
}

/** Remembers where the last PDF went; a failure only loses that memory, never the report. */
export async function setCompteRenduPdfPath(enfantId: number, date: string, path: string): Promise<void> {
  try {
    const db = await getDb();
    await db.execute("UPDATE comptes_rendus_jour SET file_path = $1 WHERE enfant_id = $2 AND date = $3", [
      path,
      enfantId,
      date,
    ]);
  } catch (error) {
    console.warn("[comptes-rendus-jour] chemin du PDF non mémorisé (ignoré) :", error);
  }
}

/** Trims each free text; blank becomes null. */
export function normaliserValeurs(v: ValeursCompteRendu): ValeursCompteRendu {
  const textes = Object.fromEntries(CHAMPS_TEXTE.map((c) => [c, v[c]?.trim() || null]));
  return { ...v, ...textes };
}

const COLONNES_FORMULAIRE = [
  "inclure_activites",
  "arrivee",
  "depart",
  "repas_appetit",
  "repas_note",
  "gouter_appetit",
  "gouter_note",
  "biberons",
  "sieste",
  "change",
  "selles",
  "humeur",
  "temperature",
  "sante",
  "mot_libre",
  "affaires",
] as const;

const UPSERT =
  `INSERT INTO comptes_rendus_jour (enfant_id, date, ${COLONNES_FORMULAIRE.join(", ")}, created_at, updated_at) ` +
  `VALUES (${Array.from({ length: COLONNES_FORMULAIRE.length + 4 }, (_, i) => `$${i + 1}`).join(", ")}) ` +
  `ON CONFLICT (enfant_id, date) DO UPDATE SET ` +
  [...COLONNES_FORMULAIRE, "updated_at"].map((c) => `${c} = excluded.${c}`).join(", ");

/** Creates or updates the child's report of that day; the first save's date and the PDF path stay. */
export async function saveCompteRenduJour(input: CompteRenduJourInput): Promise<void> {
  const now = new Date().toISOString();
  const v = normaliserValeurs(input);
  const inclure = v.inclureActivites ? 1 : 0;
  const formulaire = {
    inclure_activites: inclure,
    arrivee: v.arrivee,
    depart: v.depart,
    repas_appetit: v.repasAppetit,
    repas_note: v.repasNote,
    gouter_appetit: v.gouterAppetit,
    gouter_note: v.gouterNote,
    biberons: v.biberons,
    sieste: v.sieste,
    change: v.change,
    selles: v.selles,
    humeur: v.humeur,
    temperature: v.temperature,
    sante: v.sante,
    mot_libre: v.motLibre,
    affaires: v.affaires,
  };
  const db = await getDb();
  await db.execute(UPSERT, [input.enfantId, input.date, ...COLONNES_FORMULAIRE.map((c) => formulaire[c]), now, now]);

  await journaliser(input, formulaire, now);
}

// The journal never fails the save: the report is written either way.
async function journaliser(input: CompteRenduJourInput, formulaire: Record<string, unknown>, now: string) {
  try {
    if (!(await isSyncActive())) return;
    const { syncIdDeLEnfant, syncIdDuCarnet } = await import("../sync/syncIds");
    await trackWrite({
      tableName: "comptes_rendus_jour",
      rowId: await syncIdDuCarnet(input.enfantId, input.date),
      op: "update",
      payload: {
        enfant_sync_id: await syncIdDeLEnfant(input.enfantId),
        date: input.date,
        ...formulaire,
        created_at: now,
      },
      rowUpdatedAt: now,
    });
  } catch (error) {
    console.warn("[comptes-rendus-jour] journal non écrit (ignoré) :", error);
  }
}
