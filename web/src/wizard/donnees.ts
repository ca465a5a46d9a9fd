import { getDb, type SqlValue } from "../data/db";
import { HEURE_ACCUEIL_DEFAUT, HEURE_DEPART_DEFAUT, journeeDansLesHeures, timeToMinutes, type TypePlage } from "../profile/plages";
import { joursOuvres, type JoursTravail } from "../profile/joursTravail";
import { loadJoursTravail } from "../profile/profilAm";
import { texteOuNull } from "../profile/semaine";

// What the wizard's steps read and write: row 1 of the profile, its own day (`horaires`),
// quick child records and the themes that matter to her. None of it is journalled.

export async function loadWizardPrenom(): Promise<string> {
  const db = await getDb();
  const rows = await db.select<{ prenom: string | null }>("SELECT prenom FROM profil_am WHERE id = 1");
  return rows[0]?.prenom ?? "";
}

export async function saveWizardPrenom(prenom: string): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO profil_am (id, prenom) VALUES (1, $1) ON CONFLICT(id) DO UPDATE SET prenom = excluded.prenom",
    [prenom.trim()],
  );
}

export interface HorairesWizard {
  heureAccueil: string;
  heureDernierDepart: string;
}

export async function loadWizardHoraires(): Promise<HorairesWizard> {
  const db = await getDb();
  const rows = await db.select<{ heure_accueil: string | null; heure_dernier_depart: string | null }>(
    "SELECT heure_accueil, heure_dernier_depart FROM profil_am WHERE id = 1",
  );
  return {
    heureAccueil: rows[0]?.heure_accueil ?? HEURE_ACCUEIL_DEFAUT,
    heureDernierDepart: rows[0]?.heure_dernier_depart ?? HEURE_DEPART_DEFAUT,
  };
}

export interface HoraireWizard {
  plage_nom: string;
  type: TypePlage;
  heure_debut: string;
  heure_fin: string;
}

/** The wizard's own day, fitted to her arrival and last departure. */
export function buildHorairesJournee(accueil: string, depart: string): HoraireWizard[] {
  const h = (plage_nom: string, type: TypePlage, heure_debut: string, heure_fin: string) => ({
    plage_nom,
    type,
    heure_debut,
    heure_fin,
  });
  return journeeDansLesHeures(
    [
      h("accueil échelonné", "accueil", accueil, "09:00"),
      h("activité matin", "activite_dirigee", "09:30", "10:30"),
      h("sortie / promenade", "activite_exterieure", "10:30", "11:30"),
      h("repas du midi", "repas", "11:45", "12:30"),
      h("sieste", "sieste", "12:45", "14:45"),
      h("goûter", "repas", "15:30", "16:00"),
      h("activité après-midi", "activite_dirigee", "16:00", "17:00"),
      h("jeu libre / départ", "depart", "17:00", depart),
    ],
    accueil,
    depart,
  );
}

export type ErreurHoraires = "invalide" | "depart_avant_accueil";

const HEURE = /^([01]\d|2[0-3]):[0-5]\d$/;

/** Why these hours cannot be a day, or null when they can: any real day is accepted. */
export function verifierHorairesWizard(accueil: string, depart: string): ErreurHoraires | null {
  if (!HEURE.test(accueil) || !HEURE.test(depart)) return "invalide";
  if (timeToMinutes(depart) <= timeToMinutes(accueil)) return "depart_avant_accueil";
  return null;
}

export async function saveWizardHoraires(accueil: string, depart: string): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO profil_am (id, heure_accueil, heure_dernier_depart) VALUES (1, $1, $2) " +
      "ON CONFLICT(id) DO UPDATE SET heure_accueil = excluded.heure_accueil, heure_dernier_depart = excluded.heure_dernier_depart",
    [accueil, depart],
  );
  await db.execute("DELETE FROM horaires");
  for (const h of buildHorairesJournee(accueil, depart)) {
    await db.execute("INSERT INTO horaires (plage_nom, heure_debut, heure_fin, type) VALUES ($1, $2, $3, $4)", [
      h.plage_nom,
      h.heure_debut,
      h.heure_fin,
      h.type,
    ]);
  }
}

export interface EnfantWizard {
  id: number;
  prenom: string;
  date_naissance: string | null;
  parent1_email: string | null;
}

export async function listWizardEnfants(): Promise<EnfantWizard[]> {
  const db = await getDb();
  return db.select<EnfantWizard>("SELECT id, prenom, date_naissance, parent1_email FROM enfants ORDER BY id ASC");
}

/** The child comes on her worked days, for the same halves. */
export function presenceDesJoursTravailles(jours: JoursTravail) {
  const ouvres = joursOuvres(jours);
  const demi: JoursTravail = {};
  for (const jour of ouvres) {
    const pair = jours[jour]!;
    demi[jour] = { matin: pair.matin, aprem: pair.aprem };
  }
  return { jours_presence: ouvres, demi_journees: demi };
}

/** The parent's address goes where the child's record keeps it; a blank one is stored as none. */
export async function addWizardEnfant(prenom: string, dateNaissance: string | null, parentEmail: string | null = null): Promise<void> {
  const presence = presenceDesJoursTravailles(await loadJoursTravail());
  const db = await getDb();
  await db.execute(
    "INSERT INTO enfants (prenom, date_naissance, parent1_email, date_creation, jours_presence_json, demi_journees_json) " +
      "VALUES ($1, $2, $3, $4, $5, $6)",
    [
      prenom.trim(),
      dateNaissance,
      texteOuNull(parentEmail),
      new Date().toISOString(),
      JSON.stringify(presence.jours_presence),
      JSON.stringify(presence.demi_journees),
    ],
  );
}

export async function updateWizardEnfant(
  id: number,
  prenom: string,
  dateNaissance: string | null,
  parentEmail: string | null = null,
): Promise<void> {
  const db = await getDb();
  await db.execute("UPDATE enfants SET prenom = $1, date_naissance = $2, parent1_email = $3 WHERE id = $4", [
    prenom.trim(),
    dateNaissance,
    texteOuNull(parentEmail),
    id,
  ]);
}

export async function deleteWizardEnfant(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM enfants WHERE id = $1", [id]);
}

/** The nine themes offered, in order, with their emoji; labels are the "themes." keys. */
export const THEMES_WIZARD: readonly { id: string; emoji: string }[] = [
  { id: "motricite_globale", emoji: "🏃" },
  { id: "motricite_fine", emoji: "✋" },
  { id: "langage", emoji: "💬" },
  { id: "sensoriel", emoji: "👀" },
  { id: "jeu_symbolique", emoji: "🧸" },
  { id: "creatif", emoji: "🎨" },
  { id: "musical", emoji: "🎵" },
  { id: "logique", emoji: "🧩" },
  { id: "eveil_nature", emoji: "🌳" },
];

/** Every theme until a choice was stored, then the active ones. */
export async function loadThemesPreferes(): Promise<string[]> {
  const db = await getDb();
  const rows = await db.select<{ theme_id: string; actif: number }>("SELECT theme_id, actif FROM preferences_themes");
  if (rows.length === 0) return THEMES_WIZARD.map((t) => t.id);
  return rows.filter((r) => r.actif === 1).map((r) => r.theme_id);
}

export async function saveThemesPreferes(ids: readonly string[]): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM preferences_themes");
  const values: SqlValue[] = THEMES_WIZARD.flatMap((t) => [t.id, ids.includes(t.id) ? 1 : 0]);
  const rows = THEMES_WIZARD.map((_, i) => `($${2 * i + 1}, $${2 * i + 2})`).join(", ");
  await db.execute(`INSERT INTO preferences_themes (theme_id, actif) VALUES ${rows}`, values);
}
