import type { Activite } from "../catalogue/types";
import { ageEnMois } from "../children/ages";
import type { Materiel } from "../materials/types";
import { allergenesDe, foldText, isAucunMateriel, tokensNomSinguliers, tokensRequisSinguliers } from "./texte";

// The filters run for every activity, slot and day of a run: each text is folded and cut into
// words once, and the result is kept with the object it came from. A record's entry is reused
// only while the texts it was made from are still the record's texts, so an edited record is
// prepared again rather than matched on stale words.

type TextesFiltres = Pick<Activite, "titre" | "materiel_texte" | "deroule">;
export type ActiviteFiltrable = TextesFiltres & { textes_fr?: TextesFiltres | undefined };

export interface ActivitePreparee {
  /** Title, materials and steps, folded: what the allergy filter searches. */
  texteAllergenes: string;
  /** The material text says that nothing is needed. */
  aucunMateriel: boolean;
  /** The needed words, filler words out, in singular form. */
  requis: readonly string[];
}

interface EntreeActivite extends ActivitePreparee {
  source: TextesFiltres;
  materielAffiche: string;
}

const activites = new WeakMap<object, EntreeActivite>();

/** The stored French texts: the word lists are French, an overlay is for display only. */
export function textesFrancais(activite: ActiviteFiltrable): TextesFiltres {
  return activite.textes_fr ?? activite;
}

/**
 * The needed words: those of the stored French text, and, when the interface shows another
 * language, those of the displayed text too, so that materials named in either language match.
 */
function motsRequis(francais: string, affiche: string): readonly string[] {
  const mots = tokensRequisSinguliers(francais);
  return affiche === francais ? mots : [...new Set([...mots, ...tokensRequisSinguliers(affiche)])];
}

export function preparerActivite(activite: ActiviteFiltrable): ActivitePreparee {
  const source = textesFrancais(activite);
  const entree = activites.get(activite);
  if (
    entree &&
    entree.source.titre === source.titre &&
    entree.source.materiel_texte === source.materiel_texte &&
    entree.source.deroule === source.deroule &&
    entree.materielAffiche === activite.materiel_texte
  ) {
    return entree;
  }
  const fraiche: EntreeActivite = {
    source: { titre: source.titre, materiel_texte: source.materiel_texte, deroule: source.deroule },
    materielAffiche: activite.materiel_texte,
    texteAllergenes: foldText([source.titre, source.materiel_texte, source.deroule].filter((t) => t).join(" ")),
    aucunMateriel: isAucunMateriel(source.materiel_texte),
    requis: motsRequis(source.materiel_texte, activite.materiel_texte),
  };
  activites.set(activite, fraiche);
  return fraiche;
}

type NomMateriel = Pick<Materiel, "id" | "nom">;

const noms = new WeakMap<object, { nom: string; tokens: readonly string[] }>();

/** The singular words of a material's name. */
export function tokensDuMateriel(materiel: NomMateriel): readonly string[] {
  const entree = noms.get(materiel);
  if (entree && entree.nom === materiel.nom) return entree.tokens;
  const tokens = tokensNomSinguliers(materiel.nom);
  noms.set(materiel, { nom: materiel.nom, tokens });
  return tokens;
}

export interface InventaireIndex {
  ids: ReadonlySet<number>;
  /** Every singular word of every name. */
  tokens: ReadonlySet<string>;
}

interface EntreeInventaire extends InventaireIndex {
  taille: number;
}

const inventaires = new WeakMap<object, EntreeInventaire>();

/**
 * The ids and name words of a list of materials. The engine asks for the same list at every
 * call of a run, so the index is kept with the list; a list is a value here: after changing
 * materials, pass a new list (as every screen does by reading the materials again). Only a
 * change of length is noticed on a list changed in place.
 */
export function indexInventaire(materiels: readonly NomMateriel[]): InventaireIndex {
  const entree = inventaires.get(materiels);
  if (entree && entree.taille === materiels.length) return entree;
  const tokens = new Set<string>();
  for (const materiel of materiels) for (const token of tokensDuMateriel(materiel)) tokens.add(token);
  const fraiche: EntreeInventaire = { ids: new Set(materiels.map((m) => m.id)), tokens, taille: materiels.length };
  inventaires.set(materiels, fraiche);
  return fraiche;
}

// The children of a slot are asked about for every activity: their ages and allergen words
// are worked out once per group, and again when a child's birth date or note changes.

type EnfantFiltre = { date_naissance?: string | null | undefined; allergies?: string | null | undefined };

interface EntreeGroupe {
  naissances: (string | null | undefined)[];
  notes: (string | null | undefined)[];
  jour: number;
  ages: (number | null)[];
  allergenes: readonly string[] | null;
}

const groupes = new WeakMap<object, EntreeGroupe>();

const cleDuJour = (date: Date) => date.getFullYear() * 10000 + date.getMonth() * 100 + date.getDate();

function entreeGroupe(enfants: readonly EnfantFiltre[]): EntreeGroupe | undefined {
  const entree = groupes.get(enfants);
  if (!entree || entree.naissances.length !== enfants.length) return undefined;
  for (let i = 0; i < enfants.length; i += 1) {
    const enfant = enfants[i]!;
    if (enfant.date_naissance !== entree.naissances[i] || enfant.allergies !== entree.notes[i]) return undefined;
  }
  return entree;
}

function groupe(enfants: readonly EnfantFiltre[]): EntreeGroupe {
  let entree = entreeGroupe(enfants);
  if (!entree) {
    entree = {
      naissances: enfants.map((e) => e.date_naissance),
      notes: enfants.map((e) => e.allergies),
      jour: -1,
      ages: [],
      allergenes: null,
    };
    groupes.set(enfants, entree);
  }
  return entree;
}

/** Each child's age in whole months on the day of `maintenant` (null when unknown). */
export function agesDuGroupe(enfants: readonly EnfantFiltre[], maintenant: Date): readonly (number | null)[] {
  const entree = groupe(enfants);
  const jour = cleDuJour(maintenant);
  if (entree.jour !== jour) {
    entree.ages = enfants.map((e) => ageEnMois(e.date_naissance, maintenant));
    entree.jour = jour;
  }
  return entree.ages;
}

/** The allergen words found in the children's notes, each once. */
export function allergenesDuGroupe(enfants: readonly EnfantFiltre[]): readonly string[] {
  const entree = groupe(enfants);
  entree.allergenes ??= [...new Set(enfants.flatMap((e) => allergenesDe(e.allergies)))];
  return entree.allergenes;
}
