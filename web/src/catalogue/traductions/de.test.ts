import { describe, expect, it } from 'vitest';
import * as base from './de';
import * as livret from './de-livret';
import * as saison from './de-saison';
import { titresTraduits, verifierTraductions } from './verifications';

// Very common French words that have no German homograph: one of them means a text was left untranslated.
const MOTS_FRANCAIS = ['et', 'avec', 'les', 'le', 'une', 'dans', 'pour', 'sur', 'puis', 'sans', 'aux', 'enfant', 'enfants', 'est', 'très', 'qui', 'pas'];
const motFrancais = new RegExp(`(^|[^\\p{L}])(${MOTS_FRANCAIS.join('|')})(?=$|[^\\p{L}])`, 'iu');

const LISTES = verifierTraductions('de', { base, saison, livret }, {
  sansFrancais: (texte, message) => expect(texte, message).not.toMatch(motFrancais),
  // German opens some variations with „: each needs only to hold something.
  variation: /\S/,
  parActivite: true,
});

it('gives every activity of the three lists its own title', () => {
  const titres = titresTraduits(LISTES);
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
