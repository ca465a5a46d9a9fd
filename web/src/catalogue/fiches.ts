import type { ActiviteChoisie } from "../planning/modele";
import type { TailleImages } from "../materials/bibliotheque";
import type { Activite, ThemePedagogique } from "./types";

// The catalogue page's filters, search, sort and labels, as plain functions.

export interface TrancheAge {
  cle: string;
  bas: number;
  haut: number;
}

/** The last band ends at 61 so that an activity ending at 60 months belongs to it. */
export const TRANCHES_AGE: readonly TrancheAge[] = [
  { cle: "0-6", bas: 0, haut: 6 },
  { cle: "6-12", bas: 6, haut: 12 },
  { cle: "12-24", bas: 12, haut: 24 },
  { cle: "24-36", bas: 24, haut: 36 },
  { cle: "36-60", bas: 36, haut: 61 },
];

export interface FiltresFiches {
  recherche: string;
  /** The children's ages in months; the ages filter applies only when some are known. */
  ages: readonly number[];
  mesLoups: boolean;
  tranches: readonly string[];
  themes: readonly string[];
  nouvellesSeulement: boolean;
  estNouvelle: (id: string) => boolean;
}

/** Accents dropped, lower case. */
export const plier = (texte: string) => texte.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();

export const motsDeRecherche = (texte: string) => plier(texte).split(/\s+/).filter((mot) => mot !== "");

export const filtreAgesActif = (f: Pick<FiltresFiches, "mesLoups" | "ages">) => f.mesLoups && f.ages.length > 0;

const collation = new Intl.Collator("fr");

export function filtrerFiches(activites: readonly Activite[], f: FiltresFiches): Activite[] {
  const mots = motsDeRecherche(f.recherche);
  const tranches = TRANCHES_AGE.filter((t) => f.tranches.includes(t.cle));
  const agesActifs = filtreAgesActif(f);
  return activites
    .filter((a) => !agesActifs || f.ages.every((age) => a.age_min_mois <= age && age <= a.age_max_mois))
    .filter((a) => tranches.length === 0 || tranches.some((t) => a.age_min_mois < t.haut && a.age_max_mois >= t.bas))
    .filter((a) => f.themes.length === 0 || [a.theme_principal, ...a.themes_secondaires].some((th) => f.themes.includes(th)))
    .filter((a) => !f.nouvellesSeulement || f.estNouvelle(a.id))
    .filter((a) => {
      if (mots.length === 0) return true;
      const texte = plier(`${a.titre} ${a.materiel_texte}`);
      return mots.every((mot) => texte.includes(mot));
    })
    .sort((a, b) => Number(f.estNouvelle(b.id)) - Number(f.estNouvelle(a.id)) || collation.compare(a.titre, b.titre));
}

export interface LibelleAge {
  cle: "fiches.age.ans" | "fiches.age.mois_ans" | "fiches.age.mois";
  min: number;
  max: number;
}

const enAnnees = (mois: number) => mois >= 24 && mois % 12 === 0;

export function libelleAge(min: number, max: number): LibelleAge {
  if (enAnnees(min) && enAnnees(max)) return { cle: "fiches.age.ans", min: min / 12, max: max / 12 };
  if (enAnnees(max)) return { cle: "fiches.age.mois_ans", min, max: max / 12 };
  return { cle: "fiches.age.mois", min, max };
}

/** The sheet of a catalogue activity, as the detail dialog shows a planned one. */
export function choixDepuisFiche(activite: Activite): ActiviteChoisie {
  return {
    activiteId: activite.id,
    titre: activite.titre,
    themes: [activite.theme_principal, ...activite.themes_secondaires] as ThemePedagogique[],
    enfantsConcernes: [],
    duree: activite.duree_min_min,
    materielRequis: activite.materiel_texte
      .split(",")
      .map((m) => m.trim())
      .filter((m) => m !== ""),
    raisonsDuChoix: [],
  };
}

// The page's grid (FichesPage): its widest column count per picture size, and the least height
// of a card under its 3:2 picture (title on one line, age chip, and the theme line when not compact).
const COLONNES_MAX: Record<TailleImages, number> = { petites: 6, moyennes: 5, grandes: 3 };
const TEXTE_MIN_PX: Record<TailleImages, number> = { petites: 56, moyennes: 90, grandes: 90 };
// The menu beside the page and the page's margins, at the widths where the grid is widest.
const HORS_GRILLE_PX = 240 + 64;
const ECART_PX = 12;

/**
 * How many cards a window of this size can show at once, never fewer: as many columns as the
 * grid ever has, rows as short as a card can be, and the grid as if it began at the window's top.
 */
export function cartesPremierEcran(taille: TailleImages, largeur: number, hauteur: number): number {
  const colonnes = COLONNES_MAX[taille];
  const largeurCarte = Math.max(80, (largeur - HORS_GRILLE_PX - ECART_PX * (colonnes - 1)) / colonnes);
  return colonnes * Math.ceil(hauteur / ((largeurCarte * 2) / 3 + TEXTE_MIN_PX[taille]));
}
