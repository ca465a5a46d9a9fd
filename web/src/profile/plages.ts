import type { TypePlage } from "../ui/plageTypes";
import { TYPES_PLAGE } from "../ui/plageTypes";

// The vocabulary of the day's schedule: slot types and their fixed French labels, the two
// time functions, the overlap rule and the default day profile's slots.

export type { TypePlage } from "../ui/plageTypes";

export const PLAGE_TYPES: readonly TypePlage[] = TYPES_PLAGE;

/** Fixed French labels, for the slot styles and the planning print. */
export const PLAGE_TYPE_LABELS: Record<TypePlage, string> = {
  accueil: "accueil",
  activite_dirigee: "activité dirigée",
  activite_exterieure: "activité extérieure",
  rituel: "rituel",
  repas: "repas",
  sieste: "sieste",
  jeu_libre: "jeu libre",
  transition: "transition",
  depart: "départ",
};

export interface ProfilJournee {
  id: number;
  nom: string;
  is_default: boolean;
}

export interface PlageHoraire {
  id: number;
  profil_id: number;
  nom: string;
  type: TypePlage;
  /** HH:MM, zero-padded, so comparing texts orders times. */
  heure_debut: string;
  heure_fin: string;
  contenu: string | null;
  est_protegee: boolean;
}

export type PlageInput = Omit<PlageHoraire, "id" | "contenu"> & { contenu?: string | null };
export type PlageChamps = Omit<PlageHoraire, "id" | "profil_id">;

export function isDefaultProtectedType(type: TypePlage): boolean {
  return type === "repas" || type === "sieste";
}

/** The digit at `i`, or -100 (enough to make a sum of two negative) when it is none. */
function chiffre(texte: string, i: number): number {
  const code = texte.charCodeAt(i) - 48;
  return code >= 0 && code <= 9 ? code : -100;
}

/** Minutes since midnight; a missing part counts as 0, a part that is no number gives NaN. */
export function timeToMinutes(heure: string): number {
  // The stored form, read without cutting the text: the planner reads every slot's hours.
  if (heure.length === 5 && heure.charCodeAt(2) === 58) {
    const h = chiffre(heure, 0) * 10 + chiffre(heure, 1);
    const m = chiffre(heure, 3) * 10 + chiffre(heure, 4);
    if (h >= 0 && m >= 0) return h * 60 + m;
  }
  const [h = "", m = ""] = heure.split(":");
  const part = (text: string) => (text === "" ? 0 : Number(text));
  return part(h) * 60 + part(m);
}

/** "09:30" shows as "9h30" in French, "9:30" in the other languages. */
export function formatHeure(heure: string, langue = "fr"): string {
  const [h = "", m = ""] = heure.split(":");
  return `${Number(h)}${langue.startsWith("fr") ? "h" : ":"}${m}`;
}

type Intervalle = Pick<PlageHoraire, "id" | "heure_debut" | "heure_fin">;

/** Ids of the slots that share at least one minute with another; touching slots do not. */
export function findOverlappingPlages(plages: readonly Intervalle[]): Set<number> {
  const ids = new Set<number>();
  plages.forEach((p, i) => {
    const a = timeToMinutes(p.heure_debut);
    const b = timeToMinutes(p.heure_fin);
    for (const q of plages.slice(i + 1)) {
      if (a < timeToMinutes(q.heure_fin) && timeToMinutes(q.heure_debut) < b) {
        ids.add(p.id);
        ids.add(q.id);
      }
    }
  });
  return ids;
}

export const NOM_SEMAINE_STANDARD = "semaine standard";
export const HEURE_ACCUEIL_DEFAUT = "07:30";
export const HEURE_DEPART_DEFAUT = "18:30";

const slot = (nom: string, type: TypePlage, heure_debut: string, heure_fin: string): PlageChamps => ({
  nom,
  type,
  heure_debut,
  heure_fin,
  contenu: null,
  est_protegee: isDefaultProtectedType(type),
});

/** The slots of "semaine standard", fitted to her arrival and last departure. */
export function buildSemaineStandardPlages(accueil: string, depart: string): PlageChamps[] {
  return journeeDansLesHeures(
    [
      slot("accueil échelonné", "accueil", accueil, "09:00"),
      slot("activité du matin", "activite_dirigee", "09:30", "10:30"),
      slot("sortie / jeu libre extérieur", "activite_exterieure", "10:30", "11:30"),
      slot("repas", "repas", "11:45", "12:30"),
      slot("sieste", "sieste", "12:45", "14:45"),
      slot("goûter", "repas", "15:30", "15:50"),
      slot("activité de l'après-midi", "activite_dirigee", "16:00", "16:30"),
      slot("jeu libre puis départs échelonnés", "depart", "16:30", depart),
    ],
    accueil,
    depart,
  );
}

const MARGE_MIN = 15;
const versHeure = (minutes: number) =>
  `${String(Math.floor(minutes / 60)).padStart(2, "0")}:${String(minutes % 60).padStart(2, "0")}`;

/**
 * A template day (arrival first, departure last, fixed slots between) fitted to any real day:
 * the arrival slot opens at `accueil`, the departure slot closes at `depart`, the slots between
 * that do not fit inside are left out, and no slot ends before it starts. `depart` is after
 * `accueil`.
 */
export function journeeDansLesHeures<T extends { heure_debut: string; heure_fin: string }>(
  modele: readonly T[],
  accueil: string,
  depart: string,
): T[] {
  const premier = modele[0];
  const dernier = modele[modele.length - 1];
  if (!premier || !dernier || modele.length < 2) return [...modele];
  const a = timeToMinutes(accueil);
  const d = timeToMinutes(depart);
  const milieu = modele
    .slice(1, -1)
    .filter((p) => timeToMinutes(p.heure_debut) >= a + MARGE_MIN && timeToMinutes(p.heure_fin) <= d - MARGE_MIN);
  const finAccueilModele = timeToMinutes(premier.heure_fin);
  const debutDepartModele = timeToMinutes(dernier.heure_debut);
  let finAccueil = Math.min(a < finAccueilModele ? finAccueilModele : a + 30, milieu[0] ? timeToMinutes(milieu[0].heure_debut) : d);
  let debutDepart = Math.max(
    d > debutDepartModele ? debutDepartModele : d - 30,
    milieu.length > 0 ? timeToMinutes(milieu[milieu.length - 1]!.heure_fin) : finAccueil,
  );
  if (milieu.length === 0 && finAccueil >= debutDepart) finAccueil = debutDepart = Math.floor((a + d) / 2);
  finAccueil = Math.min(finAccueil, debutDepart);
  return [
    { ...premier, heure_debut: accueil, heure_fin: versHeure(finAccueil) },
    ...milieu,
    { ...dernier, heure_debut: versHeure(debutDepart), heure_fin: depart },
  ];
}
