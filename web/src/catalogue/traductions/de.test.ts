import { describe, expect, it } from 'vitest';
import CATALOGUE_ACTIVITES from '../data/catalogue-activites.json';
import CATALOGUE_NOUVEAUTES from '../data/catalogue-nouveautes.json';
import CATALOGUE_SAISON from '../data/catalogue-saison.json';
import * as base from './de';
import * as livret from './de-livret';
import * as saison from './de-saison';
import type { TraductionActivite } from './types';

type Module = { default: Record<string, TraductionActivite> } & Record<string, unknown>;
type Fiche = { id: string } & TraductionActivite;

const CHAMPS = ['titre', 'materiel_texte', 'deroule', 'benefices', 'variations', 'conseils_securite'] as const;

// The display splits variations on both separators, so each list may only hold its own.
const MODULES: [string, Module, Fiche[], string, string][] = [
  ['de', base, CATALOGUE_ACTIVITES, ',', ';'],
  ['de-saison', saison, CATALOGUE_SAISON, ';', ','],
  ['de-livret', livret, CATALOGUE_NOUVEAUTES, ',', ';'],
];

// Very common French words that have no German homograph: one of them means a text was left untranslated.
const MOTS_FRANCAIS = ['et', 'avec', 'les', 'le', 'une', 'dans', 'pour', 'sur', 'puis', 'sans', 'aux', 'enfant', 'enfants', 'est', 'très', 'qui', 'pas'];
const motFrancais = new RegExp(`(^|[^\\p{L}])(${MOTS_FRANCAIS.join('|')})(?=$|[^\\p{L}])`, 'iu');

const etapes = (deroule: string) => deroule.split('\n');
const variations = (texte: string, separateur: string) => texte.split(separateur).map((v) => v.trim());

describe.each(MODULES)('%s', (_nom, module, francais, separateur, autre) => {
  const traductions = module.default;
  const paires = francais.map((fr) => [fr.id, fr, traductions[fr.id]] as const);

  it('holds exactly the ids of the French list, each also exported under its id', () => {
    expect(Object.keys(traductions).sort()).toEqual(francais.map((a) => a.id).sort());
    for (const [id, , de] of paires) expect(module[id]).toBe(de);
  });

  it.each(paires)('%s has six texts, empty exactly where the French is', (_id, fr, de) => {
    expect(Object.keys(de!).sort()).toEqual([...CHAMPS].sort());
    for (const champ of CHAMPS) {
      expect(typeof de![champ]).toBe('string');
      expect(de![champ].trim() === '', champ).toBe(fr[champ].trim() === '');
      expect(de![champ], champ).toBe(de![champ].trim());
    }
  });

  it.each(paires)('%s keeps the numbered steps of the French', (_id, fr, de) => {
    const lignes = etapes(de!.deroule);
    expect(lignes).toHaveLength(etapes(fr.deroule).length);
    lignes.forEach((ligne, i) => expect(ligne).toMatch(new RegExp(`^${i + 1}\\. \\S`)));
  });

  it.each(paires)('%s keeps the variations apart with the French separator only', (_id, fr, de) => {
    const liste = variations(de!.variations, separateur);
    expect(liste).toHaveLength(variations(fr.variations, separateur).length);
    for (const v of liste) {
      expect(v).not.toBe('');
      expect(v).not.toContain(autre);
    }
  });

  it.each(paires)('%s leaves no French behind', (_id, _fr, de) => {
    for (const champ of CHAMPS) expect(de![champ], champ).not.toMatch(motFrancais);
  });
});

it('gives every activity of the three lists its own title', () => {
  const titres = MODULES.flatMap(([, module]) => Object.values(module.default).map((t) => t.titre));
  expect(new Set(titres).size).toBe(titres.length);
});

describe('the French-leftover check', () => {
  it.each([
    ['Mélanger les pommes', true],
    ['Den Teig kneten et voilà', true],
    ['Enfant (Kind)', true],
    ['Die Farben des Marktes', false],
    ['Lesen und Estragon', false],
  ])('%s → %s', (texte, attendu) => expect(motFrancais.test(texte)).toBe(attendu));
});
