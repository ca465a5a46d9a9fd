import { expect } from "vitest";
import { ALLERGENES, foldText } from "../../planning/texte";
import type { TextesActivite } from "../types";

// Checks shared by the tests of the three built-in lists; imported by tests only.

/** What every list stores, as read from its JSON file. */
export interface FicheCatalogue extends TextesActivite {
  id: string;
  theme_principal: string;
  themes_secondaires: string[];
  age_min_mois: number;
  age_max_mois: number;
  duree_min_min: number;
  duree_max_min: number;
  nb_enfants_min: number;
  nb_enfants_max: number;
  saisonnalite: string;
  est_personnel: boolean;
}

const THEMES = ["motricite_globale", "motricite_fine", "langage", "sensoriel", "jeu_symbolique", "creatif", "musical", "logique", "nature"];
export const TEXTES = ["titre", "materiel_texte", "deroule", "benefices", "variations", "conseils_securite"] as const;
export const TOUTE_ANNEE = "Toute l'année";
export const SAISONS = ["Printemps", "Été", "Automne", "Hiver"];

/** The stored fields in file order; the seasonal list adds its themed period before the last one. */
export function champsStockes(periode: readonly string[] = []): string[] {
  return [
    "id", "titre", "theme_principal", "themes_secondaires", "age_min_mois", "age_max_mois", "duree_min_min", "duree_max_min",
    "nb_enfants_min", "nb_enfants_max", "materiel_texte", "lieu", "autonomie_am", "energie_enfant", "deroule", "benefices",
    "variations", "conseils_securite", "saisonnalite", ...periode, "est_personnel",
  ];
}

export function verifierIdsEtChamps(liste: readonly FicheCatalogue[], ids: string[], champs: string[]): void {
  expect(liste.map((a) => a.id)).toEqual(ids);
  for (const a of liste) {
    expect(Object.keys(a), a.id).toEqual(champs);
    expect(a.est_personnel, a.id).toBe(false);
  }
}

/** How many records hold each value of a field; the values given are counted from zero. */
export function compter<F>(liste: readonly F[], cle: keyof F, valeurs: readonly string[] = []): { [valeur: string]: number } {
  const n: { [valeur: string]: number } = Object.fromEntries(valeurs.map((v) => [v, 0]));
  for (const a of liste) n[String(a[cle])] = (n[String(a[cle])] ?? 0) + 1;
  return n;
}

/**
 * Checks that each step stands on its own line, numbered from 1 and followed by `suite` (a
 * pattern), and gives how many records have each number of steps. The raw lines are read,
 * not the display's split, which drops the numbers and blank lines this is here to catch.
 */
export function etapesParTaille(liste: readonly FicheCatalogue[], suite: string): { [n: number]: number } {
  const parTaille: { [n: number]: number } = {};
  for (const a of liste) {
    const lignes = a.deroule.split("\n");
    lignes.forEach((l, i) => expect(l, a.id).toMatch(new RegExp(`^${i + 1}\\. ${suite}`, "u")));
    parTaille[lignes.length] = (parTaille[lignes.length] ?? 0) + 1;
  }
  return parTaille;
}

export interface Bornes {
  /** The longest duration allowed, when the list has one. */
  dureeMax?: number;
  /** The smallest largest group. */
  groupeMin: number;
}

export function verifierBornes(liste: readonly FicheCatalogue[], { dureeMax, groupeMin }: Bornes): void {
  for (const a of liste) {
    expect(THEMES, a.id).toContain(a.theme_principal);
    expect(a.themes_secondaires.length, a.id).toBeLessThanOrEqual(2);
    expect(new Set([a.theme_principal, ...a.themes_secondaires]).size, a.id).toBe(a.themes_secondaires.length + 1);
    for (const t of a.themes_secondaires) expect(THEMES, a.id).toContain(t);
    expect(a.age_min_mois, a.id).toBeGreaterThanOrEqual(2);
    expect(a.age_min_mois, a.id).toBeLessThanOrEqual(Math.min(48, a.age_max_mois));
    expect(a.age_max_mois, a.id).toBeGreaterThanOrEqual(9);
    expect(a.age_max_mois, a.id).toBeLessThanOrEqual(60);
    expect(a.duree_min_min, a.id).toBeGreaterThanOrEqual(2);
    expect(a.duree_min_min, a.id).toBeLessThanOrEqual(a.duree_max_min);
    expect(a.duree_max_min, a.id).toBeGreaterThanOrEqual(5);
    if (dureeMax !== undefined) expect(a.duree_max_min, a.id).toBeLessThanOrEqual(dureeMax);
    expect([1, 2], a.id).toContain(a.nb_enfants_min);
    expect(a.nb_enfants_max, a.id).toBeGreaterThanOrEqual(Math.max(groupeMin, a.nb_enfants_min));
    expect(a.nb_enfants_max, a.id).toBeLessThanOrEqual(6);
  }
}

export function verifierLongueurTitres(liste: readonly FicheCatalogue[]): void {
  for (const t of liste.map((a) => a.titre)) {
    expect([...t].length, t).toBeGreaterThanOrEqual(9);
    expect([...t].length, t).toBeLessThanOrEqual(38);
  }
}

/** The titles met a second time. */
export function doublons(titres: readonly string[]): string[] {
  return titres.filter((t, i) => titres.indexOf(t) !== i);
}

/** How a list writes its variations: its separator, and the other sign, which no item may hold. */
export interface Separation {
  separateur: string;
  interdit: string;
}

export const VIRGULES: Separation = { separateur: ", ", interdit: ";" };
export const POINTS_VIRGULES: Separation = { separateur: "\u00a0; ", interdit: "," };

const phrases = (s: string) => s.split(/(?<=[.!?])\s+(?=\p{Lu})/u);

/**
 * Materials without semicolons, benefits in one or two sentences, at least two variations
 * that each start with a capital. The display splits variations at both signs and trims
 * them, so an item never holds the other sign. The split here is on the list's exact
 * separator, not the display's: a blank before it ("Sable , Eau") is caught, not trimmed.
 */
export function verifierTextes(liste: readonly FicheCatalogue[], { separateur, interdit }: Separation): void {
  for (const a of liste) {
    expect(a.materiel_texte, a.id).not.toContain(";");
    expect(phrases(a.benefices).length, a.id).toBeLessThanOrEqual(2);
    expect(a.benefices, a.id).toMatch(/[.!]$/);
    expect(a.variations, a.id).not.toContain(interdit);
    const variations = a.variations.split(separateur);
    expect(variations.length, a.id).toBeGreaterThanOrEqual(2);
    for (const v of variations) expect(v, a.id).toMatch(/^\p{Lu}.*\S$/u);
  }
}

/**
 * The planner's allergy filter looks for its folded words, as substrings, in title, materials
 * and steps: each record must name exactly the allergens expected of it, and others none.
 */
export function verifierAllergenes(liste: readonly FicheCatalogue[], attendus: { [id: string]: string[] }): void {
  for (const a of liste) {
    const lu = foldText(`${a.titre} ${a.materiel_texte} ${a.deroule}`);
    expect(ALLERGENES.filter((mot) => lu.includes(mot)), a.id).toEqual(attendus[a.id] ?? []);
  }
}

/** Trimmed texts; no straight or curly quote, no "...", no double blank; a no-break space before ; : ! ? » and after «. */
export function verifierTypographie(liste: readonly FicheCatalogue[]): void {
  for (const a of liste) {
    for (const champ of TEXTES) {
      const t = a[champ];
      expect(t, `${a.id} ${champ}`).toBe(t.trim());
      expect(t, `${a.id} ${champ}`).not.toMatch(/["’]|\.\.\.| {2}| [;:!?»]|«(?!\u00a0)|[^\u00a0][;:!?»]/);
    }
  }
}
