import { describe, expect, it } from 'vitest';
import { THEMES_SAISON } from '../../calendar/tables';
import CATALOGUE_SAISON from './catalogue-saison.json';

type Fiche = (typeof CATALOGUE_SAISON)[number];

const THEMES = ['motricite_globale', 'motricite_fine', 'langage', 'sensoriel', 'jeu_symbolique', 'creatif', 'musical', 'logique', 'nature'];
const CHAMPS = [
  'id', 'titre', 'theme_principal', 'themes_secondaires', 'age_min_mois', 'age_max_mois', 'duree_min_min', 'duree_max_min',
  'nb_enfants_min', 'nb_enfants_max', 'materiel_texte', 'lieu', 'autonomie_am', 'energie_enfant', 'deroule', 'benefices',
  'variations', 'conseils_securite', 'saisonnalite', 'saison_debut', 'saison_fin', 'fete_id', 'est_personnel',
];
const TEXTES = ['titre', 'materiel_texte', 'deroule', 'benefices', 'variations', 'conseils_securite'] as const;

const ATTENDU: [keyof Fiche, { [valeur: string]: number }][] = [
  ['theme_principal', { motricite_globale: 2, motricite_fine: 5, langage: 4, sensoriel: 14, jeu_symbolique: 7, creatif: 9, musical: 4, logique: 2, nature: 3 }],
  ['lieu', { interieur: 38, les_deux: 7, exterieur: 5 }],
  ['energie_enfant', { calme: 35, moderee: 11, dynamique: 4 }],
  ['autonomie_am', { faible: 25, moyenne: 22, forte: 3 }],
];

// Each themed period: its ids, its yearly window and its season in words.
const PERIODES: [string, number, number, string, string, string][] = [
  ['retrouvailles', 1, 4, '09-01', '09-20', 'Rentrée'],
  ['feuilles_marrons', 5, 8, '09-21', '10-25', 'Automne'],
  ['semaine_du_gout', 9, 11, '10-08', '10-22', 'Automne'],
  ['citrouilles', 12, 15, '10-25', '10-31', 'Automne'],
  ['lanternes', 16, 18, '11-05', '11-15', 'Automne'],
  ['avent', 19, 22, '12-01', '12-25', 'Hiver'],
  ['couronnes_galette', 23, 25, '01-02', '01-15', 'Hiver'],
  ['neige_glacons', 26, 29, '01-15', '02-15', 'Hiver'],
  ['jour_des_crepes', 30, 32, '02-01', '03-10', 'Hiver'],
  ['carnaval', 33, 35, '02-01', '03-10', 'Hiver'],
  ['semis_pousses', 36, 39, '03-20', '04-30', 'Printemps'],
  ['oeufs_lapins', 40, 43, '03-20', '04-26', 'Printemps'],
  ['merci_ceux_qui_nous_aiment', 44, 46, '03-01', '06-25', 'Printemps'],
  ['eau_sable_pieds_nus', 47, 50, '06-15', '07-31', 'Été'],
];

// The planner's allergy filter looks for these folded words, as substrings, in title, materials and steps.
const ALLERGENES = ['arachide', 'cacahuete', 'noisette', 'noix', 'amande', 'fruits a coque', 'fruit a coque', 'gluten', 'ble', 'farine', 'oeuf', 'lait', 'lactose', 'soja', 'sesame', 'poisson', 'crustace', 'moutarde'];
// Recipes name their allergens and every other record stays clear of them, so that no child loses an
// activity by accident; sand holds "ble", so the sand moulds are refused to a child whose notes mention wheat.
const ALLERGENES_ATTENDUS: { [id: string]: string[] } = {
  ACTS20: ['gluten', 'ble', 'farine', 'oeuf', 'lait'],
  ACTS24: ['gluten', 'ble', 'farine', 'oeuf', 'lait'],
  ACTS30: ['gluten', 'ble', 'farine', 'oeuf', 'lait'],
  ACTS40: ['oeuf'],
  ACTS41: ['oeuf'],
  ACTS43: ['oeuf'],
  ACTS45: ['gluten', 'ble'],
  ACTS49: ['ble'],
};

const compter = (cle: keyof Fiche) => {
  const n: { [valeur: string]: number } = {};
  for (const a of CATALOGUE_SAISON) n[String(a[cle])] = (n[String(a[cle])] ?? 0) + 1;
  return n;
};
const plier = (s: string) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/œ/gi, 'oe').replace(/æ/gi, 'ae').toLowerCase();
const etapes = (a: Fiche) => a.deroule.split('\n');
const variations = (a: Fiche) => a.variations.split('\u00a0; ');
const phrases = (s: string) => s.split(/(?<=[.!?])\s+(?=\p{Lu})/u);

describe('the seasonal catalogue list', () => {
  it('holds ACTS01 to ACTS50 in order, each with exactly the stored fields', () => {
    expect(CATALOGUE_SAISON.map((a) => a.id)).toEqual(Array.from({ length: 50 }, (_, i) => `ACTS${String(i + 1).padStart(2, '0')}`));
    for (const a of CATALOGUE_SAISON) {
      expect(Object.keys(a), a.id).toEqual(CHAMPS);
      expect(a.est_personnel, a.id).toBe(false);
    }
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(cle)).toEqual(attendu);
  });

  it('has 7 records of 4 steps and 43 of 5, numbered from 1 on their own lines', () => {
    const parTaille: { [n: number]: number } = {};
    for (const a of CATALOGUE_SAISON) {
      const lignes = etapes(a);
      lignes.forEach((l, i) => expect(l, a.id).toMatch(new RegExp(`^${i + 1}\\. \\S`)));
      parTaille[lignes.length] = (parTaille[lignes.length] ?? 0) + 1;
    }
    expect(parTaille).toEqual({ 4: 7, 5: 43 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    for (const a of CATALOGUE_SAISON) {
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
      expect(a.duree_max_min, a.id).toBeLessThanOrEqual(40);
      expect([1, 2], a.id).toContain(a.nb_enfants_min);
      expect(a.nb_enfants_max, a.id).toBeGreaterThanOrEqual(Math.max(2, a.nb_enfants_min));
      expect(a.nb_enfants_max, a.id).toBeLessThanOrEqual(6);
    }
  });

  it('has unique titles of 9 to 38 characters', () => {
    const titres = CATALOGUE_SAISON.map((a) => a.titre);
    expect(new Set(titres).size).toBe(titres.length);
    for (const t of titres) expect([...t].length, t).toBeGreaterThanOrEqual(9);
    for (const t of titres) expect([...t].length, t).toBeLessThanOrEqual(38);
  });

  it('gives materials, benefits in one or two sentences and several variations separated by semicolons', () => {
    for (const a of CATALOGUE_SAISON) {
      expect(a.materiel_texte.trim(), a.id).not.toBe('');
      expect(a.materiel_texte, a.id).not.toMatch(/;/);
      expect(phrases(a.benefices).length, a.id).toBeLessThanOrEqual(2);
      expect(a.benefices, a.id).toMatch(/[.!]$/);
      // The display splits variations at commas as well, so an item never holds one.
      expect(a.variations, a.id).not.toMatch(/,/);
      expect(variations(a).length, a.id).toBeGreaterThanOrEqual(2);
      for (const v of variations(a)) expect(v, a.id).toMatch(/^\p{Lu}.*\S$/u);
    }
  });

  it('leaves the safety advice empty for exactly two records', () => {
    expect(CATALOGUE_SAISON.filter((a) => a.conseils_securite === '').length).toBe(2);
  });

  it.each(PERIODES)('groups period %s with one window and one season in words', (fete, premier, dernier, debut, fin, saisonnalite) => {
    const ids = CATALOGUE_SAISON.filter((a) => a.fete_id === fete).map((a) => Number(a.id.slice(4)));
    expect(ids).toEqual(Array.from({ length: dernier - premier + 1 }, (_, i) => premier + i));
    for (const a of CATALOGUE_SAISON.filter((x) => x.fete_id === fete)) {
      expect([a.saison_debut, a.saison_fin, a.saisonnalite], a.id).toEqual([debut, fin, saisonnalite]);
    }
  });

  it('names only themed periods of the calendar, with windows that stay within one year', () => {
    const connus = THEMES_SAISON.map((t) => t.id);
    for (const a of CATALOGUE_SAISON) {
      expect(connus, a.id).toContain(a.fete_id);
      expect(a.saison_debut, a.id).toMatch(/^(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/);
      expect(a.saison_fin, a.id).toMatch(/^(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/);
      expect(a.saison_debut <= a.saison_fin, a.id).toBe(true);
    }
  });

  it('stores the painted pumpkin as described', () => {
    const a = CATALOGUE_SAISON.find((x) => x.id === 'ACTS12')!;
    expect(a).toMatchObject({
      titre: 'Peindre une vraie citrouille', theme_principal: 'creatif', themes_secondaires: ['sensoriel', 'motricite_fine'],
      age_min_mois: 18, age_max_mois: 36, duree_min_min: 15, duree_max_min: 25, nb_enfants_min: 1, nb_enfants_max: 3,
      lieu: 'interieur', autonomie_am: 'moyenne', energie_enfant: 'calme', saisonnalite: 'Automne',
      saison_debut: '10-25', saison_fin: '10-31', fete_id: 'citrouilles',
    });
    expect(etapes(a)).toHaveLength(5);
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    for (const a of CATALOGUE_SAISON) {
      const lu = plier(`${a.titre} ${a.materiel_texte} ${a.deroule}`);
      expect(ALLERGENES.filter((mot) => lu.includes(mot)), a.id).toEqual(ALLERGENES_ATTENDUS[a.id] ?? []);
    }
  });

  it('follows French typography in every text', () => {
    for (const a of CATALOGUE_SAISON) {
      for (const champ of TEXTES) {
        const t = a[champ];
        expect(t, `${a.id} ${champ}`).toBe(t.trim());
        expect(t, `${a.id} ${champ}`).not.toMatch(/["’]|\.\.\.| {2}| [;:!?»]|«(?!\u00a0)|[^\u00a0][;:!?»]/);
      }
    }
  });
});
