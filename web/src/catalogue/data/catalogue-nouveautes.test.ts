import { describe, expect, it } from 'vitest';
import CATALOGUE_NOUVEAUTES from './catalogue-nouveautes.json';
import CATALOGUE_SAISON from './catalogue-saison.json';

type Fiche = (typeof CATALOGUE_NOUVEAUTES)[number];

const THEMES = ['motricite_globale', 'motricite_fine', 'langage', 'sensoriel', 'jeu_symbolique', 'creatif', 'musical', 'logique', 'nature'];
const CHAMPS = [
  'id', 'titre', 'theme_principal', 'themes_secondaires', 'age_min_mois', 'age_max_mois', 'duree_min_min', 'duree_max_min',
  'nb_enfants_min', 'nb_enfants_max', 'materiel_texte', 'lieu', 'autonomie_am', 'energie_enfant', 'deroule', 'benefices',
  'variations', 'conseils_securite', 'saisonnalite', 'est_personnel',
];
const TEXTES = ['titre', 'materiel_texte', 'deroule', 'benefices', 'variations', 'conseils_securite'] as const;
const SAISONS = ['Printemps', 'Été', 'Automne', 'Hiver'];

const ATTENDU: [keyof Fiche, { [valeur: string]: number }][] = [
  ['theme_principal', { motricite_globale: 7, motricite_fine: 4, langage: 3, sensoriel: 10, jeu_symbolique: 1, creatif: 2, musical: 0, logique: 2, nature: 2 }],
  ['lieu', { interieur: 22, les_deux: 6, exterieur: 3 }],
  ['energie_enfant', { calme: 25, moderee: 5, dynamique: 1 }],
  ['autonomie_am', { faible: 16, moyenne: 12, forte: 3 }],
  ['saisonnalite', { "Toute l'année": 27, 'Automne, Hiver': 1, Automne: 1, 'Été': 1, 'Printemps, Été': 1 }],
];

// Miming, the mirror game, yoga and the four outings need nothing.
const SANS_MATERIEL = ['ACT120', 'ACT121', 'ACT122', 'ACT123', 'ACT124', 'ACT125', 'ACT126'];
const SORTIES = ['ACT123', 'ACT124', 'ACT125', 'ACT126'];

// The planner's allergy filter looks for these folded words, as substrings, in title, materials and steps.
const ALLERGENES = ['arachide', 'cacahuete', 'noisette', 'noix', 'amande', 'fruits a coque', 'fruit a coque', 'gluten', 'ble', 'farine', 'oeuf', 'lait', 'lactose', 'soja', 'sesame', 'poisson', 'crustace', 'moutarde'];
// The dough and the semolina tray name their allergens; every other record stays clear of them.
const ALLERGENES_ATTENDUS: { [id: string]: string[] } = {
  ACT115: ['gluten', 'ble'],
  ACT116: ['gluten', 'ble', 'farine'],
};

const compter = (cle: keyof Fiche, valeurs: string[]) => {
  const n: { [valeur: string]: number } = Object.fromEntries(valeurs.map((v) => [v, 0]));
  for (const a of CATALOGUE_NOUVEAUTES) n[String(a[cle])] = (n[String(a[cle])] ?? 0) + 1;
  return n;
};
const plier = (s: string) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/œ/gi, 'oe').replace(/æ/gi, 'ae').toLowerCase();
const etapes = (a: Fiche) => a.deroule.split('\n');
const variations = (a: Fiche) => a.variations.split(', ');
const phrases = (s: string) => s.split(/(?<=[.!?])\s+(?=\p{Lu})/u);
const ids = (garder: (a: Fiche) => boolean) => CATALOGUE_NOUVEAUTES.filter(garder).map((a) => a.id);

describe('the booklet catalogue list', () => {
  it('holds ACT101 to ACT131 in order, each with exactly the stored fields', () => {
    expect(CATALOGUE_NOUVEAUTES.map((a) => a.id)).toEqual(Array.from({ length: 31 }, (_, i) => `ACT${101 + i}`));
    for (const a of CATALOGUE_NOUVEAUTES) {
      expect(Object.keys(a), a.id).toEqual(CHAMPS);
      expect(a.est_personnel, a.id).toBe(false);
    }
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(cle, Object.keys(attendu))).toEqual(attendu);
  });

  it('has 5 records of 4 steps and 26 of 5, numbered from 1 on their own lines', () => {
    const parTaille: { [n: number]: number } = {};
    for (const a of CATALOGUE_NOUVEAUTES) {
      const lignes = etapes(a);
      lignes.forEach((l, i) => expect(l, a.id).toMatch(new RegExp(`^${i + 1}\\. \\S`)));
      parTaille[lignes.length] = (parTaille[lignes.length] ?? 0) + 1;
    }
    expect(parTaille).toEqual({ 4: 5, 5: 26 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    for (const a of CATALOGUE_NOUVEAUTES) {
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
      expect([1, 2], a.id).toContain(a.nb_enfants_min);
      expect(a.nb_enfants_max, a.id).toBeGreaterThanOrEqual(a.nb_enfants_min);
      expect(a.nb_enfants_max, a.id).toBeLessThanOrEqual(6);
    }
  });

  it('holds the four outings of 30 to 120 minutes, and nothing else lasts over 40 minutes', () => {
    expect(ids((a) => a.duree_max_min > 40)).toEqual(SORTIES);
    for (const a of CATALOGUE_NOUVEAUTES.filter((x) => SORTIES.includes(x.id))) {
      expect(a.duree_min_min, a.id).toBeGreaterThanOrEqual(30);
      expect(a.duree_max_min, a.id).toBeLessThanOrEqual(120);
    }
    expect(Math.max(...CATALOGUE_NOUVEAUTES.map((a) => a.duree_max_min))).toBe(120);
  });

  it('leaves the materials empty only for miming, yoga and the outings', () => {
    expect(ids((a) => a.materiel_texte === '')).toEqual(SANS_MATERIEL);
  });

  it('is aimed at the youngest: four activities of 2 to 9 months and two for one child at a time', () => {
    expect(ids((a) => a.age_min_mois === 2 && a.age_max_mois === 9)).toHaveLength(4);
    expect(ids((a) => a.age_min_mois <= 2)).toHaveLength(4);
    expect(ids((a) => a.nb_enfants_max === 1)).toHaveLength(2);
  });

  it('names real seasons where an activity is not for the whole year', () => {
    for (const a of CATALOGUE_NOUVEAUTES.filter((x) => x.saisonnalite !== "Toute l'année")) {
      for (const s of a.saisonnalite.split(', ')) expect(SAISONS, a.id).toContain(s);
    }
  });

  it('has titles of 9 to 38 characters, unique across the seasonal and booklet lists', () => {
    const titres = [...CATALOGUE_SAISON, ...CATALOGUE_NOUVEAUTES].map((a) => a.titre);
    expect(new Set(titres).size).toBe(titres.length);
    for (const t of CATALOGUE_NOUVEAUTES.map((a) => a.titre)) {
      expect([...t].length, t).toBeGreaterThanOrEqual(9);
      expect([...t].length, t).toBeLessThanOrEqual(38);
    }
  });

  it('gives safety advice, benefits in one or two sentences and several variations separated by commas', () => {
    for (const a of CATALOGUE_NOUVEAUTES) {
      expect(a.conseils_securite, a.id).not.toBe('');
      expect(a.materiel_texte, a.id).not.toMatch(/;/);
      expect(phrases(a.benefices).length, a.id).toBeLessThanOrEqual(2);
      expect(a.benefices, a.id).toMatch(/[.!]$/);
      expect(a.variations, a.id).not.toMatch(/;/);
      expect(variations(a).length, a.id).toBeGreaterThanOrEqual(2);
      for (const v of variations(a)) expect(v, a.id).toMatch(/^\p{Lu}.*\S$/u);
    }
  });

  it('stores the soap bubbles as described', () => {
    const a = CATALOGUE_NOUVEAUTES.find((x) => x.id === 'ACT101')!;
    expect(a).toMatchObject({
      titre: 'Bulles de savon', theme_principal: 'sensoriel', themes_secondaires: ['motricite_globale'],
      age_min_mois: 6, age_max_mois: 36, duree_min_min: 5, duree_max_min: 10, nb_enfants_min: 1, nb_enfants_max: 4,
      materiel_texte: 'Flacon de bulles et sa tige', lieu: 'les_deux', autonomie_am: 'faible', energie_enfant: 'moderee',
      saisonnalite: "Toute l'année",
    });
    expect(etapes(a)).toHaveLength(5);
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    for (const a of CATALOGUE_NOUVEAUTES) {
      const lu = plier(`${a.titre} ${a.materiel_texte} ${a.deroule}`);
      expect(ALLERGENES.filter((mot) => lu.includes(mot)), a.id).toEqual(ALLERGENES_ATTENDUS[a.id] ?? []);
    }
  });

  it('follows French typography in every text', () => {
    for (const a of CATALOGUE_NOUVEAUTES) {
      for (const champ of TEXTES) {
        const t = a[champ];
        expect(t, `${a.id} ${champ}`).toBe(t.trim());
        expect(t, `${a.id} ${champ}`).not.toMatch(/["’]|\.\.\.| {2}| [;:!?»]|«(?!\u00a0)|[^\u00a0][;:!?»]/);
      }
    }
  });
});
