import { describe, expect, it } from 'vitest';
import { splitDeroule } from '../textes';
import CATALOGUE_NOUVEAUTES from './catalogue-nouveautes.json';
import CATALOGUE_SAISON from './catalogue-saison.json';
import {
  champsStockes, compter, doublons, etapesParTaille, SAISONS, TOUTE_ANNEE, verifierAllergenes, verifierBornes,
  verifierIdsEtChamps, verifierLongueurTitres, verifierTextes, verifierTypographie, VIRGULES,
} from './verifications';

type Fiche = (typeof CATALOGUE_NOUVEAUTES)[number];

const ATTENDU: [keyof Fiche, { [valeur: string]: number }][] = [
  ['theme_principal', { motricite_globale: 7, motricite_fine: 4, langage: 3, sensoriel: 10, jeu_symbolique: 1, creatif: 2, musical: 0, logique: 2, nature: 2 }],
  ['lieu', { interieur: 22, les_deux: 6, exterieur: 3 }],
  ['energie_enfant', { calme: 25, moderee: 5, dynamique: 1 }],
  ['autonomie_am', { faible: 16, moyenne: 12, forte: 3 }],
  ['saisonnalite', { [TOUTE_ANNEE]: 27, 'Automne, Hiver': 1, Automne: 1, 'Été': 1, 'Printemps, Été': 1 }],
];

// Miming, the mirror game, yoga and the four outings need nothing.
const SANS_MATERIEL = ['ACT120', 'ACT121', 'ACT122', 'ACT123', 'ACT124', 'ACT125', 'ACT126'];
const SORTIES = ['ACT123', 'ACT124', 'ACT125', 'ACT126'];

// The dough and the semolina tray name their allergens; every other record stays clear of them.
const ALLERGENES_ATTENDUS: { [id: string]: string[] } = {
  ACT115: ['gluten', 'ble'],
  ACT116: ['gluten', 'ble', 'farine'],
};

const ids = (garder: (a: Fiche) => boolean) => CATALOGUE_NOUVEAUTES.filter(garder).map((a) => a.id);

describe('the booklet catalogue list', () => {
  it('holds ACT101 to ACT131 in order, each with exactly the stored fields', () => {
    verifierIdsEtChamps(CATALOGUE_NOUVEAUTES, Array.from({ length: 31 }, (_, i) => `ACT${101 + i}`), champsStockes());
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(CATALOGUE_NOUVEAUTES, cle, Object.keys(attendu))).toEqual(attendu);
  });

  it('has 5 records of 4 steps and 26 of 5, numbered from 1 on their own lines', () => {
    expect(etapesParTaille(CATALOGUE_NOUVEAUTES, '\\S')).toEqual({ 4: 5, 5: 26 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    // The outings' durations are checked on their own below.
    verifierBornes(CATALOGUE_NOUVEAUTES, { groupeMin: 1 });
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
    for (const a of CATALOGUE_NOUVEAUTES.filter((x) => x.saisonnalite !== TOUTE_ANNEE)) {
      for (const s of a.saisonnalite.split(', ')) expect(SAISONS, a.id).toContain(s);
    }
  });

  it('has titles of 9 to 38 characters, unique across the seasonal and booklet lists', () => {
    expect(doublons([...CATALOGUE_SAISON, ...CATALOGUE_NOUVEAUTES].map((a) => a.titre))).toEqual([]);
    verifierLongueurTitres(CATALOGUE_NOUVEAUTES);
  });

  it('gives safety advice, benefits in one or two sentences and several variations separated by commas', () => {
    for (const a of CATALOGUE_NOUVEAUTES) expect(a.conseils_securite, a.id).not.toBe('');
    verifierTextes(CATALOGUE_NOUVEAUTES, VIRGULES);
  });

  it('stores the soap bubbles as described', () => {
    const a = CATALOGUE_NOUVEAUTES.find((x) => x.id === 'ACT101')!;
    expect(a).toMatchObject({
      titre: 'Bulles de savon', theme_principal: 'sensoriel', themes_secondaires: ['motricite_globale'],
      age_min_mois: 6, age_max_mois: 36, duree_min_min: 5, duree_max_min: 10, nb_enfants_min: 1, nb_enfants_max: 4,
      materiel_texte: 'Flacon de bulles et sa tige', lieu: 'les_deux', autonomie_am: 'faible', energie_enfant: 'moderee',
      saisonnalite: TOUTE_ANNEE,
    });
    expect(splitDeroule(a.deroule)).toHaveLength(5);
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    verifierAllergenes(CATALOGUE_NOUVEAUTES, ALLERGENES_ATTENDUS);
  });

  it('follows French typography in every text', () => {
    verifierTypographie(CATALOGUE_NOUVEAUTES);
  });
});
