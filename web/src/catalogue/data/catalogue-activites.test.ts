import { describe, expect, it } from 'vitest';
import { foldText } from '../../planning/texte';
import { splitDeroule } from '../textes';
import CATALOGUE_ACTIVITES from './catalogue-activites.json';
import CATALOGUE_NOUVEAUTES from './catalogue-nouveautes.json';
import CATALOGUE_SAISON from './catalogue-saison.json';
import {
  champsStockes, compter, doublons, etapesParTaille, SAISONS, TOUTE_ANNEE, verifierAllergenes, verifierBornes,
  verifierIdsEtChamps, verifierLongueurTitres, verifierTextes, verifierTypographie, VIRGULES,
} from './verifications';

type Fiche = (typeof CATALOGUE_ACTIVITES)[number];

// The core list also names the start of the school year as a season.
const MOTS_DE_SAISON = [...SAISONS, 'Rentrée'];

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

// The two flour recipes and the bird feeder name their allergens; every other record stays clear of them
// (no "table", "bleu", "lavable" or "plaît"), so that no child loses an activity by accident.
const ALLERGENES_ATTENDUS: { [id: string]: string[] } = {
  ACT051: ['gluten', 'ble', 'farine'],
  ACT069: ['gluten', 'ble', 'farine'],
  ACT097: ['arachide'],
};

describe('the core catalogue list', () => {
  it('holds ACT001 to ACT100 in order, each with exactly the stored fields', () => {
    // The core list stores no yearly window and no themed period: the seeder writes NULL for them.
    const ids = Array.from({ length: 100 }, (_, i) => `ACT${String(i + 1).padStart(3, '0')}`);
    verifierIdsEtChamps(CATALOGUE_ACTIVITES, ids, champsStockes());
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(CATALOGUE_ACTIVITES, cle)).toEqual(attendu);
  });

  it('has 17 records of 4 steps, 82 of 5 and one of 6, numbered from 1 on their own lines', () => {
    expect(etapesParTaille(CATALOGUE_ACTIVITES, '\\p{Lu}.*\\S$')).toEqual({ 4: 17, 5: 82, 6: 1 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    // Only the booklet's outings last longer than 40 minutes, and only the booklet holds
    // activities for one child at a time.
    verifierBornes(CATALOGUE_ACTIVITES, { dureeMax: 40, groupeMin: 2 });
  });

  it.each(AGES_CORRIGES)('already holds the corrected age range of %s', (id, min, max) => {
    const a = CATALOGUE_ACTIVITES.find((x) => x.id === id)!;
    expect([a.age_min_mois, a.age_max_mois]).toEqual([min, max]);
  });

  it('has titles of 9 to 38 characters, unique across the three lists', () => {
    verifierLongueurTitres(CATALOGUE_ACTIVITES);
    const titres = [...CATALOGUE_ACTIVITES, ...CATALOGUE_SAISON, ...CATALOGUE_NOUVEAUTES].map((a) => a.titre.toLowerCase());
    expect(doublons(titres)).toEqual([]);
  });

  it('gives materials with findable words, benefits in one or two sentences and several variations', () => {
    for (const a of CATALOGUE_ACTIVITES) {
      // The planner matches words of more than three letters against the childminder's materials.
      expect(foldText(a.materiel_texte).split(/[^a-z0-9]+/).some((mot) => mot.length > 3), a.id).toBe(true);
    }
    verifierTextes(CATALOGUE_ACTIVITES, VIRGULES);
  });

  it('leaves the safety advice empty for exactly 36 records', () => {
    expect(CATALOGUE_ACTIVITES.filter((a) => a.conseils_securite === '').length).toBe(36);
  });

  it("says \"Toute l'année\" for 90 records and season words for the 10 others", () => {
    const saisonnieres = CATALOGUE_ACTIVITES.filter((a) => a.saisonnalite !== TOUTE_ANNEE);
    expect(saisonnieres).toHaveLength(10);
    for (const a of saisonnieres) {
      for (const mot of a.saisonnalite.split(', ')) expect(MOTS_DE_SAISON, a.id).toContain(mot);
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
    expect(splitDeroule(a.deroule)).toHaveLength(4);
    expect(a.conseils_securite).not.toBe('');
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    verifierAllergenes(CATALOGUE_ACTIVITES, ALLERGENES_ATTENDUS);
  });

  it('follows French typography in every text', () => {
    verifierTypographie(CATALOGUE_ACTIVITES);
  });
});
