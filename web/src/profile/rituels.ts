import { getDb } from "../data/db";
import { texteOuNull } from "./semaine";

// The rituals of the day (table `rituels`): small repeated gestures tied to a moment. They
// stay on this device and nothing else reads them.

export type MomentRituel = "debut_journee" | "avant_repas" | "apres_repas" | "avant_sieste" | "apres_sieste" | "fin_journee";

/** The French labels, in the order offered; the screens show each in the interface's language. */
export const MOMENTS_RITUEL: readonly { id: MomentRituel; label: string }[] = [
  { id: "debut_journee", label: "début de journée" },
  { id: "avant_repas", label: "avant chaque repas" },
  { id: "apres_repas", label: "après chaque repas" },
  { id: "avant_sieste", label: "avant la sieste" },
  { id: "apres_sieste", label: "après la sieste" },
  { id: "fin_journee", label: "fin de journée" },
];

export interface Rituel {
  id: number;
  nom: string;
  /** One of MOMENTS_RITUEL, or whatever an older row holds. */
  moment: string;
  duree_min: number | null;
  contenu: string | null;
  date_creation: string;
}

export type RituelInput = Pick<Rituel, "nom" | "moment" | "duree_min"> & { contenu?: string | null };

/** The moment's label, in the language of `t` when one is given; an unknown moment as stored. */
export function libelleMoment(moment: string, t?: (cle: string) => string): string {
  const connu = MOMENTS_RITUEL.find((m) => m.id === moment);
  if (!connu) return moment;
  return t ? t(`reglages.rituels.moment.${connu.id}`) : connu.label;
}

export const DUREE_RITUEL_MIN = 1;
export const DUREE_RITUEL_MAX = 60;

/** The duration field read: null when empty, minutes when whole and within bounds, else "invalide". */
export function lireDureeRituel(texte: string): number | null | "invalide" {
  const t = texte.trim();
  if (t === "") return null;
  if (!/^\d+$/.test(t)) return "invalide";
  const n = Number(t);
  return n >= DUREE_RITUEL_MIN && n <= DUREE_RITUEL_MAX ? n : "invalide";
}

export async function listRituels(): Promise<Rituel[]> {
  const db = await getDb();
  return db.select<Rituel>("SELECT id, nom, moment, duree_min, contenu, date_creation FROM rituels ORDER BY id ASC");
}

export async function createRituel(r: RituelInput): Promise<number> {
  const db = await getDb();
  const { lastInsertId } = await db.execute(
    "INSERT INTO rituels (nom, moment, duree_min, contenu, date_creation) VALUES ($1, $2, $3, $4, $5)",
    [r.nom.trim(), r.moment, r.duree_min, texteOuNull(r.contenu), new Date().toISOString()],
  );
  return lastInsertId;
}

export async function updateRituel(id: number, r: RituelInput): Promise<void> {
  const db = await getDb();
  await db.execute("UPDATE rituels SET nom = $1, moment = $2, duree_min = $3, contenu = $4 WHERE id = $5", [
    r.nom.trim(),
    r.moment,
    r.duree_min,
    texteOuNull(r.contenu),
    id,
  ]);
}

export async function deleteRituel(id: number): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM rituels WHERE id = $1", [id]);
}
