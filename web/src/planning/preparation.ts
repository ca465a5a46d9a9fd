import type { Activite } from "../catalogue/types";
import { ageEnMois } from "../children/ages";
import type { Materiel } from "../materials/types";
import { allergenesDe, foldText, isAucunMateriel, singularize, tokensNomSinguliers, tokensRequisSinguliers } from "./texte";

// The filters run for every activity, slot and day of a run: each text is folded and cut into
// words once, and the result is kept with the object it came from and with its id (a screen
// reads the catalogue again when it opens). An entry is reused only while the texts it was
// made from are still the record's texts, so an edited record is prepared again rather than
// matched on stale words.

type TextesFiltres = Pick<Activite, "titre" | "materiel_texte" | "deroule">;

/** The languages a material may be named in; French first, the catalogue's own. */
export const LANGUES_MATERIEL = ["fr", "en", "es", "de"] as const;
export type LangueTraduite = "en" | "es" | "de";
/** An activity's material text in the other languages of the catalogue. */
export type MaterielTraduit = Readonly<Partial<Record<LangueTraduite, string>>>;

export type ActiviteFiltrable = TextesFiltres & {
  textes_fr?: TextesFiltres | undefined;
  materiel_traduit?: MaterielTraduit | undefined;
};

export interface ActivitePreparee {
  /** Title, materials and steps, folded: what the allergy filter searches. */
  texteAllergenes: string;
  /** The material text says that nothing is needed. */
  aucunMateriel: boolean;
  /** The needed words of the French text, filler words out, in singular form. */
  requis: readonly string[];
  /**
   * The needed words in each language of `LANGUES_MATERIEL`; null where the activity has no
   * text of its own in that language (its French words stand in).
   */
  requisParLangue: readonly (readonly string[] | null)[];
}

interface EntreeActivite extends ActivitePreparee {
  source: TextesFiltres;
  /** The translated material texts as they were found, read or not. */
  bruts: readonly unknown[];
  /** Whether `texteAllergenes` holds a word, by word asked. */
  allergenes: Map<string, boolean>;
}

const activites = new WeakMap<object, EntreeActivite>();

/** The stored French texts: the word lists are French, an overlay is for display only. */
export function textesFrancais(activite: ActiviteFiltrable): TextesFiltres {
  return activite.textes_fr ?? activite;
}

const TRADUITES: readonly LangueTraduite[] = ["en", "es", "de"];
const ESPAGNOL = LANGUES_MATERIEL.indexOf("es");
const ALLEMAND = LANGUES_MATERIEL.indexOf("de");

/**
 * A word (already in singular form) as compared in a language. German plurals mostly add "e",
 * "n" or "en" (Klebestift, Klebestifte; Schere, Scheren), and Spanish ones "es" after a
 * consonant (cojín, cojines; lápiz, lápices), which the French singular rule leaves half done.
 */
export function formeEnLangue(token: string, langue: number): string {
  if (langue === ESPAGNOL) {
    if (token.length > 4 && token.endsWith("ce")) return `${token.slice(0, -2)}z`;
    return token.length > 4 && /[lnrdjy]e$/.test(token) ? token.slice(0, -1) : token;
  }
  if (langue !== ALLEMAND) return token;
  const court = token.replace(/(?:en|e|n)$/, "");
  return court.length >= 4 ? court : token;
}

const formesEnLangue = (tokens: readonly string[], langue: number) =>
  langue === ALLEMAND || langue === ESPAGNOL ? tokens.map((token) => formeEnLangue(token, langue)) : tokens;

/** A translated text as the activity's own when it says something. */
const texteLisible = (texte: unknown) => (typeof texte === "string" && texte.trim() !== "" ? texte : undefined);

/** The activity's own material text in a language, when it has one. */
const texteTraduit = (activite: ActiviteFiltrable, langue: LangueTraduite) => texteLisible(activite.materiel_traduit?.[langue]);

const textesTraduits = (activite: ActiviteFiltrable) => TRADUITES.map((langue) => texteTraduit(activite, langue));

/** The last entry made for each activity id: a catalogue read again holds the same texts. */
const parId = new Map<string, EntreeActivite>();

/** Whether the translated material texts are still those found, read or not, without copying them. */
function memesBruts(activite: ActiviteFiltrable, bruts: readonly unknown[]): boolean {
  const traduit = activite.materiel_traduit;
  return traduit?.en === bruts[0] && traduit?.es === bruts[1] && traduit?.de === bruts[2];
}

const memesTextes = (entree: EntreeActivite | undefined, activite: ActiviteFiltrable, source: TextesFiltres) =>
  entree !== undefined &&
  entree.source.titre === source.titre &&
  entree.source.materiel_texte === source.materiel_texte &&
  entree.source.deroule === source.deroule &&
  memesBruts(activite, entree.bruts);

export function preparerActivite(activite: ActiviteFiltrable & { id?: string }): ActivitePreparee {
  const source = textesFrancais(activite);
  const entree = activites.get(activite);
  if (memesTextes(entree, activite, source)) return entree!;
  const id = typeof activite.id === "string" ? activite.id : undefined;
  const deCetId = id === undefined ? undefined : parId.get(id);
  if (memesTextes(deCetId, activite, source)) {
    activites.set(activite, deCetId!);
    return deCetId!;
  }
  const traduits = textesTraduits(activite);
  const requis = tokensRequisSinguliers(source.materiel_texte);
  const fraiche: EntreeActivite = {
    source: { titre: source.titre, materiel_texte: source.materiel_texte, deroule: source.deroule },
    bruts: TRADUITES.map((langue) => activite.materiel_traduit?.[langue]),
    allergenes: new Map(),
    texteAllergenes: foldText([source.titre, source.materiel_texte, source.deroule].filter((t) => t).join(" ")),
    aucunMateriel: isAucunMateriel(source.materiel_texte),
    requis,
    requisParLangue: [
      requis,
      ...traduits.map((texte, i) => (texte === undefined ? null : formesEnLangue(tokensRequisSinguliers(texte), i + 1))),
    ],
  };
  activites.set(activite, fraiche);
  if (id !== undefined) parId.set(id, fraiche);
  return fraiche;
}

/** Whether the activity's title, materials or steps name one of the allergen words. */
export function nommeUnAllergene(
  activite: ActiviteFiltrable & { id?: string },
  mots: readonly string[],
  /** The activity's entry, when the caller holds it. */
  preparee?: ActivitePreparee,
): boolean {
  if (mots.length === 0) return false;
  const { texteAllergenes, allergenes } = (preparee ?? preparerActivite(activite)) as EntreeActivite;
  for (const mot of mots) {
    let trouve = allergenes.get(mot);
    if (trouve === undefined) allergenes.set(mot, (trouve = texteAllergenes.includes(mot)));
    if (trouve) return true;
  }
  return false;
}

/** The needed words of an activity in one language (index in `LANGUES_MATERIEL`). */
export function requisEnLangue(preparee: ActivitePreparee, langue: number): readonly string[] {
  return preparee.requisParLangue[langue] ?? preparee.requis;
}

/**
 * Per language of `LANGUES_MATERIEL`, every word (short ones and what things are made of
 * included) of the catalogue's own material texts: what tells the language of a name.
 */
export type Vocabulaires = readonly ReadonlySet<string>[];

/** Every word of a text, folded and in singular form. */
function motsDuTexte(texte: string | null | undefined): string[] {
  return foldText(texte ?? "")
    .split(/[^a-z0-9]+/)
    .filter((mot) => mot !== "")
    .map(singularize);
}

/**
 * The words of the catalogue's material texts in each language, from its prepared activities:
 * kept with them, so worked out again when a material text changed.
 */
export function vocabulairesDuCatalogue(catalogue: readonly ActiviteFiltrable[]): Vocabulaires {
  return vocabulairesDesMots(motsRequisDuCatalogue(catalogue));
}

const vocabulairesParMots = new WeakMap<MotsRequis, Vocabulaires>();

/** `vocabulairesDuCatalogue` of the catalogue whose needed words these are. */
export function vocabulairesDesMots(requis: MotsRequis): Vocabulaires {
  let vocabulaires = vocabulairesParMots.get(requis);
  if (vocabulaires) return vocabulaires;
  const ensembles = LANGUES_MATERIEL.map(() => new Set<string>());
  for (const preparee of requis.preparees as readonly EntreeActivite[]) {
    const textes = [preparee.source.materiel_texte, ...preparee.bruts.map(texteLisible)];
    textes.forEach((texte, i) => {
      for (const mot of motsDuTexte(texte)) ensembles[i]!.add(formeEnLangue(mot, i));
    });
  }
  vocabulairesParMots.set(requis, (vocabulaires = ensembles));
  return vocabulaires;
}

export interface MotsRequis {
  /** Each activity of the catalogue, prepared. */
  preparees: readonly ActivitePreparee[];
  /** Per language of `LANGUES_MATERIEL`, each needed word to the positions of the activities that need it. */
  mots: readonly ReadonlyMap<string, readonly number[]>[];
}

interface EntreeMots {
  requis: MotsRequis;
  /** Activity by activity, the texts its entry was prepared from (`TEXTES_RELEVES` each). */
  textes: readonly unknown[];
}

const motsParCatalogue = new WeakMap<object, EntreeMots>();
/** The last needed words worked out: a catalogue read again holds the same texts. */
let derniersMots: EntreeMots | undefined;

const TEXTES_RELEVES = 6;

/** Whether the catalogue holds, in order, the texts the entry was made from; one pass, no copy. */
function memesTextesQue(entree: EntreeMots | undefined, catalogue: readonly ActiviteFiltrable[]): boolean {
  if (!entree || entree.textes.length !== catalogue.length * TEXTES_RELEVES) return false;
  const textes = entree.textes;
  for (let i = 0, j = 0; i < catalogue.length; i += 1, j += TEXTES_RELEVES) {
    const activite = catalogue[i]!;
    const source = textesFrancais(activite);
    const traduit = activite.materiel_traduit;
    if (
      textes[j] !== source.titre ||
      textes[j + 1] !== source.materiel_texte ||
      textes[j + 2] !== source.deroule ||
      textes[j + 3] !== traduit?.en ||
      textes[j + 4] !== traduit?.es ||
      textes[j + 5] !== traduit?.de
    ) {
      return false;
    }
  }
  return true;
}

/**
 * The needed words of a whole catalogue, by language: a run looks the names of its materials
 * up in it instead of each activity's words in the names. Kept with the catalogue list and as
 * the last ones worked out, and worked out again when a text of an activity changed.
 */
export function motsRequisDuCatalogue(catalogue: readonly ActiviteFiltrable[]): MotsRequis {
  const connue = motsParCatalogue.get(catalogue);
  if (memesTextesQue(connue, catalogue)) return connue!.requis;
  if (memesTextesQue(derniersMots, catalogue)) {
    motsParCatalogue.set(catalogue, derniersMots!);
    return derniersMots!.requis;
  }
  const textes: unknown[] = [];
  for (const activite of catalogue) {
    const source = textesFrancais(activite);
    const traduit = activite.materiel_traduit;
    textes.push(source.titre, source.materiel_texte, source.deroule, traduit?.en, traduit?.es, traduit?.de);
  }
  const preparees = catalogue.map(preparerActivite);
  const mots = LANGUES_MATERIEL.map(() => new Map<string, number[]>());
  preparees.forEach((preparee, position) => {
    if (preparee.requis.length === 0) return;
    mots.forEach((parMot, langue) => {
      for (const mot of requisEnLangue(preparee, langue)) {
        const positions = parMot.get(mot);
        if (positions) positions.push(position);
        else parMot.set(mot, [position]);
      }
    });
  });
  derniersMots = { requis: { preparees, mots }, textes };
  motsParCatalogue.set(catalogue, derniersMots);
  return derniersMots.requis;
}

/**
 * The language a material's name is written in: the one whose catalogue texts hold most of
 * its words; on a tie, or when no language holds any, French (the catalogue's own, so the
 * name is matched exactly as a French name is).
 */
export function langueDuNom(nom: string, vocabulaires: Vocabulaires | undefined): number {
  if (!vocabulaires) return 0;
  const mots = motsDuTexte(nom);
  let meilleure = 0;
  let meilleursMots = 0;
  vocabulaires.forEach((vocabulaire, i) => {
    const trouves = mots.filter((mot) => vocabulaire.has(formeEnLangue(mot, i))).length;
    if (trouves > meilleursMots) {
      meilleure = i;
      meilleursMots = trouves;
    }
  });
  return meilleure;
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

export interface MaterielIndexe {
  id: number;
  /** Index in `LANGUES_MATERIEL` of the language its name is written in. */
  langue: number;
  /** Its words as compared in that language. */
  tokens: readonly string[];
}

export interface InventaireIndex {
  ids: ReadonlySet<number>;
  /** Per language of `LANGUES_MATERIEL`, the singular words of the names written in it. */
  tokens: readonly ReadonlySet<string>[];
  materiels: readonly MaterielIndexe[];
  /** Per language, each word to the positions (in `materiels`) of the names holding it. */
  positions: readonly ReadonlyMap<string, readonly number[]>[];
}

const langues = new WeakMap<object, { nom: string; vocabulaires: Vocabulaires | undefined; langue: number; tokens: readonly string[] }>();

/** A material's language and its words as compared in it, kept with the item until it is renamed. */
function materielEnLangue(materiel: NomMateriel, vocabulaires: Vocabulaires | undefined) {
  const entree = langues.get(materiel);
  if (entree && entree.nom === materiel.nom && entree.vocabulaires === vocabulaires) return entree;
  const langue = langueDuNom(materiel.nom, vocabulaires);
  const fraiche = { nom: materiel.nom, vocabulaires, langue, tokens: formesEnLangue(tokensDuMateriel(materiel), langue) };
  langues.set(materiel, fraiche);
  return fraiche;
}

interface EntreeInventaire {
  vocabulaires: Vocabulaires | undefined;
  /** What the index was built from: each item's id and name, in list order. */
  vus: readonly { id: number; nom: string }[];
  index: InventaireIndex;
}

const inventaires = new WeakMap<object, EntreeInventaire>();
/** The last index built: a list read again from storage names the same items. */
let dernierInventaire: EntreeInventaire | undefined;

function inventaireInchange(entree: EntreeInventaire, materiels: readonly NomMateriel[], vocabulaires?: Vocabulaires) {
  return (
    entree.vocabulaires === vocabulaires &&
    entree.vus.length === materiels.length &&
    entree.vus.every((vu, i) => {
      const materiel = materiels[i]!;
      return vu.id === materiel.id && vu.nom === materiel.nom;
    })
  );
}

/**
 * The ids and name words of a list of materials, each name in its own language (French for
 * all of them without vocabularies). The engine asks for the same list at every call of a
 * run, and the planning screens read the same items again for each plan, so the index is kept
 * with the list and as the last one built, and built again when an id or a name of the list
 * changed, or the vocabularies are others.
 */
export function indexInventaire(materiels: readonly NomMateriel[], vocabulaires?: Vocabulaires): InventaireIndex {
  const entree = inventaires.get(materiels);
  if (entree && inventaireInchange(entree, materiels, vocabulaires)) return entree.index;
  if (dernierInventaire && inventaireInchange(dernierInventaire, materiels, vocabulaires)) {
    inventaires.set(materiels, dernierInventaire);
    return dernierInventaire.index;
  }
  const tokens = LANGUES_MATERIEL.map(() => new Set<string>());
  const positions = LANGUES_MATERIEL.map(() => new Map<string, number[]>());
  const indexes = materiels.map((materiel, position) => {
    const { langue, tokens: mots } = materielEnLangue(materiel, vocabulaires);
    for (const mot of mots) {
      tokens[langue]!.add(mot);
      const liste = positions[langue]!.get(mot);
      if (liste) liste.push(position);
      else positions[langue]!.set(mot, [position]);
    }
    return { id: materiel.id, langue, tokens: mots };
  });
  const index: InventaireIndex = { ids: new Set(materiels.map((m) => m.id)), tokens, materiels: indexes, positions };
  dernierInventaire = { vocabulaires, vus: materiels.map(({ id, nom }) => ({ id, nom })), index };
  inventaires.set(materiels, dernierInventaire);
  return index;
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
