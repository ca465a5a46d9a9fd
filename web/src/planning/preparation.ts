import type { Activite } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import { foldText, isAucunMateriel, tokensNomSinguliers, tokensRequisSinguliers } from "./texte";

// The filters run for every activity, slot and day of a run: each text is folded and cut into
// words once, and the result is kept with the object it came from. An entry is reused only
// while the texts it was made from are still the object's texts, so an edited record is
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
}

const activites = new WeakMap<object, EntreeActivite>();

/** The stored French texts: the word lists are French, an overlay is for display only. */
export function textesFrancais(activite: ActiviteFiltrable): TextesFiltres {
  return activite.textes_fr ?? activite;
}

export function preparerActivite(activite: ActiviteFiltrable): ActivitePreparee {
  const source = textesFrancais(activite);
  const entree = activites.get(activite);
  if (
    entree &&
    entree.source.titre === source.titre &&
    entree.source.materiel_texte === source.materiel_texte &&
    entree.source.deroule === source.deroule
  ) {
    return entree;
  }
  const fraiche: EntreeActivite = {
    source: { titre: source.titre, materiel_texte: source.materiel_texte, deroule: source.deroule },
    texteAllergenes: foldText([source.titre, source.materiel_texte, source.deroule].filter((t) => t).join(" ")),
    aucunMateriel: isAucunMateriel(source.materiel_texte),
    requis: tokensRequisSinguliers(source.materiel_texte),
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
  elements: readonly NomMateriel[];
  ids_: readonly number[];
  noms_: readonly string[];
}

const inventaires = new WeakMap<object, EntreeInventaire>();

function inchange(entree: EntreeInventaire, materiels: readonly NomMateriel[]): boolean {
  if (entree.elements.length !== materiels.length) return false;
  for (let i = 0; i < materiels.length; i += 1) {
    const m = materiels[i]!;
    if (m !== entree.elements[i] || m.id !== entree.ids_[i] || m.nom !== entree.noms_[i]) return false;
  }
  return true;
}

/** The ids and name words of a list of materials, kept while the list holds the same items. */
export function indexInventaire(materiels: readonly NomMateriel[]): InventaireIndex {
  const entree = inventaires.get(materiels);
  if (entree && inchange(entree, materiels)) return entree;
  const tokens = new Set<string>();
  for (const materiel of materiels) for (const token of tokensDuMateriel(materiel)) tokens.add(token);
  const fraiche: EntreeInventaire = {
    ids: new Set(materiels.map((m) => m.id)),
    tokens,
    elements: [...materiels],
    ids_: materiels.map((m) => m.id),
    noms_: materiels.map((m) => m.nom),
  };
  inventaires.set(materiels, fraiche);
  return fraiche;
}
