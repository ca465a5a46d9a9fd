import { describe, expect, it } from 'vitest';
import CATALOGUE_ACTIVITES from './catalogue-activites.json';
import CATALOGUE_NOUVEAUTES from './catalogue-nouveautes.json';
import CATALOGUE_SAISON from './catalogue-saison.json';

type Fiche = (typeof CATALOGUE_ACTIVITES)[number];

const THEMES = ['motricite_globale', 'motricite_fine', 'langage', 'sensoriel', 'jeu_symbolique', 'creatif', 'musical', 'logique', 'nature'];
// The core list stores no yearly window and no themed period: the seeder writes NULL for them.
const CHAMPS = [
  'id', 'titre', 'theme_principal', 'themes_secondaires', 'age_min_mois', 'age_max_mois', 'duree_min_min', 'duree_max_min',
  'nb_enfants_min', 'nb_enfants_max', 'materiel_texte', 'lieu', 'autonomie_am', 'energie_enfant', 'deroule', 'benefices',
  'variations', 'conseils_securite', 'saisonnalite', 'est_personnel',
];
const TEXTES = ['titre', 'materiel_texte', 'deroule', 'benefices', 'variations', 'conseils_securite'] as const;
const TOUTE_ANNEE = "Toute l'année";
const SAISONS = ['Printemps', 'Été', 'Automne', 'Hiver', 'Rentrée'];

const ATTENDU: [keyof Fiche, { [valeur: string]: number }][] = [
  ['theme_principal', { motricite_globale: 13, motricite_fine: 14, langage: 13, sensoriel: 13, jeu_symbolique: 11, creatif: 13, musical: 9, logique: 8, nature: 6 }],
  ['lieu', { interieur: 71, les_deux: 23, exterieur: 6 }],
  ['energie_enfant', { calme: 75, moderee: 16, dynamique: 9 }],
  ['autonomie_am', { faible: 53, moyenne: 19, forte: 28 }],
];

// Ranges the seeder's correction table writes into older databases; a new list already holds them.
const AGES_CORRIGES: [string, number, number][] = [
  ['ACT017', 12, 36], ['ACT019', 2, 36], ['ACT020', 2, 48], ['ACT022', 2, 48], ['ACT030', 2, 24],
  ['ACT042', 12, 60], ['ACT044', 9, 60], ['ACT049', 6, 48], ['ACT056', 9, 30], ['ACT077', 2, 48],
];

// The planner's allergy filter looks for these folded words, as substrings, in title, materials and steps.
const ALLERGENES = ['arachide', 'cacahuete', 'noisette', 'noix', 'amande', 'fruits a coque', 'fruit a coque', 'gluten', 'ble', 'farine', 'oeuf', 'lait', 'lactose', 'soja', 'sesame', 'poisson', 'crustace', 'moutarde'];
// The two flour recipes and the bird feeder name their allergens; every other record stays clear of them
// (no "table", "bleu", "lavable" or "plaît"), so that no child loses an activity by accident.
const ALLERGENES_ATTENDUS: { [id: string]: string[] } = {
  ACT051: ['gluten', 'ble', 'farine'],
  ACT069: ['gluten', 'ble', 'farine'],
  ACT097: ['arachide'],
};

const compter = (cle: keyof Fiche) => {
  const n: { [valeur: string]: number } = {};
  for (const a of CATALOGUE_ACTIVITES) n[String(a[cle])] = (n[String(a[cle])] ?? 0) + 1;
  return n;
};
const plier = (s: string) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/œ/gi, 'oe').replace(/æ/gi, 'ae').toLowerCase();
const etapes = (a: Fiche) => a.deroule.split('\n');
const variations = (a: Fiche) => a.variations.split(', ');
const phrases = (s: string) => s.split(/(?<=[.!?])\s+(?=\p{Lu})/u);

describe('the core catalogue list', () => {
  it('holds ACT001 to ACT100 in order, each with exactly the stored fields', () => {
    expect(CATALOGUE_ACTIVITES.map((a) => a.id)).toEqual(Array.from({ length: 100 }, (_, i) => `ACT${String(i + 1).padStart(3, '0')}`));
    for (const a of CATALOGUE_ACTIVITES) {
      expect(Object.keys(a), a.id).toEqual(CHAMPS);
      expect(a.est_personnel, a.id).toBe(false);
    }
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(cle)).toEqual(attendu);
  });

  it('has 17 records of 4 steps, 82 of 5 and one of 6, numbered from 1 on their own lines', () => {
    const parTaille: { [n: number]: number } = {};
    for (const a of CATALOGUE_ACTIVITES) {
      const lignes = etapes(a);
      lignes.forEach((l, i) => expect(l, a.id).toMatch(new RegExp(`^${i + 1}\\. \\p{Lu}.*\\S$`, 'u')));
      parTaille[lignes.length] = (parTaille[lignes.length] ?? 0) + 1;
    }
    expect(parTaille).toEqual({ 4: 17, 5: 82, 6: 1 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    for (const a of CATALOGUE_ACTIVITES) {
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
      // Only the booklet's outings last longer than 40 minutes.
      expect(a.duree_max_min, a.id).toBeLessThanOrEqual(40);
      expect([1, 2], a.id).toContain(a.nb_enfants_min);
      // Only the booklet holds activities for one child at a time.
      expect(a.nb_enfants_max, a.id).toBeGreaterThanOrEqual(Math.max(2, a.nb_enfants_min));
      expect(a.nb_enfants_max, a.id).toBeLessThanOrEqual(6);
    }
  });

  it.each(AGES_CORRIGES)('already holds the corrected age range of %s', (id, min, max) => {
    const a = CATALOGUE_ACTIVITES.find((x) => x.id === id)!;
    expect([a.age_min_mois, a.age_max_mois]).toEqual([min, max]);
  });

  it('has titles of 9 to 38 characters, unique across the three lists', () => {
    for (const t of CATALOGUE_ACTIVITES.map((a) => a.titre)) {
      expect([...t].length, t).toBeGreaterThanOrEqual(9);
      expect([...t].length, t).toBeLessThanOrEqual(38);
    }
    const titres = [...CATALOGUE_ACTIVITES, ...CATALOGUE_SAISON, ...CATALOGUE_NOUVEAUTES].map((a) => a.titre.toLowerCase());
    expect(titres.filter((t, i) => titres.indexOf(t) !== i)).toEqual([]);
  });

  it('gives materials with findable words, benefits in one or two sentences and several variations', () => {
    for (const a of CATALOGUE_ACTIVITES) {
      // The planner matches words of more than three letters against the childminder's materials.
      expect(plier(a.materiel_texte).split(/[^a-z0-9]+/).some((mot) => mot.length > 3), a.id).toBe(true);
      expect(a.materiel_texte, a.id).not.toMatch(/;/);
      expect(phrases(a.benefices).length, a.id).toBeLessThanOrEqual(2);
      expect(a.benefices, a.id).toMatch(/[.!]$/);
      // The display splits variations at semicolons as well, so an item never holds one.
      expect(a.variations, a.id).not.toMatch(/;/);
      expect(variations(a).length, a.id).toBeGreaterThanOrEqual(2);
      for (const v of variations(a)) expect(v, a.id).toMatch(/^\p{Lu}.*\S$/u);
    }
  });

  it('leaves the safety advice empty for exactly 36 records', () => {
    expect(CATALOGUE_ACTIVITES.filter((a) => a.conseils_securite === '').length).toBe(36);
  });

  it("says \"Toute l'année\" for 90 records and season words for the 10 others", () => {
    const saisonnieres = CATALOGUE_ACTIVITES.filter((a) => a.saisonnalite !== TOUTE_ANNEE);
    expect(saisonnieres).toHaveLength(10);
    for (const a of saisonnieres) {
      for (const mot of a.saisonnalite.split(', ')) expect(SAISONS, a.id).toContain(mot);
    }
  });

  it('stores the cushion course as described', () => {
    const a = CATALOGUE_ACTIVITES[0]!;
    expect(a).toMatchObject({
      id: 'ACT001', titre: 'Parcours coussins', theme_principal: 'motricite_globale', themes_secondaires: [],
      age_min_mois: 12, age_max_mois: 48, duree_min_min: 10, duree_max_min: 20, nb_enfants_min: 1, nb_enfants_max: 4,
      materiel_texte: '5 à 8 coussins de tailles variées, tapis de sol', lieu: 'interieur', autonomie_am: 'moyenne',
      energie_enfant: 'dynamique', saisonnalite: TOUTE_ANNEE,
    });
    expect(etapes(a)).toHaveLength(4);
    expect(a.conseils_securite).not.toBe('');
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    for (const a of CATALOGUE_ACTIVITES) {
      const lu = plier(`${a.titre} ${a.materiel_texte} ${a.deroule}`);
      expect(ALLERGENES.filter((mot) => lu.includes(mot)), a.id).toEqual(ALLERGENES_ATTENDUS[a.id] ?? []);
    }
  });

  it('follows French typography in every text', () => {
    for (const a of CATALOGUE_ACTIVITES) {
      for (const champ of TEXTES) {
        const t = a[champ];
        expect(t, `${a.id} ${champ}`).toBe(t.trim());
        expect(t, `${a.id} ${champ}`).not.toMatch(/["’]|\.\.\.| {2}| [;:!?»]|«(?!\u00a0)|[^\u00a0][;:!?»]/);
      }
    }
  });
});
