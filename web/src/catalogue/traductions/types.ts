/** The translated texts of one activity; an empty text keeps the French one. */
export interface TraductionActivite {
  titre: string;
  materiel_texte: string;
  deroule: string;
  benefices: string;
  variations: string;
  conseils_securite: string;
}
