import { describe, expect, it } from 'vitest';
import { THEMES_SAISON } from '../../calendar/tables';
import { splitDeroule } from '../textes';
import CATALOGUE_SAISON from './catalogue-saison.json';
import {
  champsStockes, compter, doublons, etapesParTaille, POINTS_VIRGULES, verifierAllergenes, verifierBornes,
  verifierIdsEtChamps, verifierLongueurTitres, verifierTextes, verifierTypographie,
} from './verifications';

type Fiche = (typeof CATALOGUE_SAISON)[number];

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

describe('the seasonal catalogue list', () => {
  it('holds ACTS01 to ACTS50 in order, each with exactly the stored fields', () => {
    const ids = Array.from({ length: 50 }, (_, i) => `ACTS${String(i + 1).padStart(2, '0')}`);
    verifierIdsEtChamps(CATALOGUE_SAISON, ids, champsStockes(['saison_debut', 'saison_fin', 'fete_id']));
  });

  it.each(ATTENDU)('has the expected counts of %s', (cle, attendu) => {
    expect(compter(CATALOGUE_SAISON, cle)).toEqual(attendu);
  });

  it('has 7 records of 4 steps and 43 of 5, numbered from 1 on their own lines', () => {
    expect(etapesParTaille(CATALOGUE_SAISON, '\\S')).toEqual({ 4: 7, 5: 43 });
  });

  it('keeps every theme, range and group bound within the catalogue rules', () => {
    verifierBornes(CATALOGUE_SAISON, { dureeMax: 40, groupeMin: 2 });
  });

  it('has unique titles of 9 to 38 characters', () => {
    expect(doublons(CATALOGUE_SAISON.map((a) => a.titre))).toEqual([]);
    verifierLongueurTitres(CATALOGUE_SAISON);
  });

  it('gives materials, benefits in one or two sentences and several variations separated by semicolons', () => {
    for (const a of CATALOGUE_SAISON) expect(a.materiel_texte.trim(), a.id).not.toBe('');
    verifierTextes(CATALOGUE_SAISON, POINTS_VIRGULES);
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
    expect(splitDeroule(a.deroule)).toHaveLength(5);
  });

  it('names allergens exactly where the allergy filter must refuse the activity', () => {
    verifierAllergenes(CATALOGUE_SAISON, ALLERGENES_ATTENDUS);
  });

  it('follows French typography in every text', () => {
    verifierTypographie(CATALOGUE_SAISON);
  });
});
