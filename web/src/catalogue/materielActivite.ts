import type { Materiel } from "../materials/types";
import { decouperMateriel } from "../planning/jourPlanifie";
import { formeEnLangue, LANGUES_MATERIEL, tokensDuMateriel } from "../planning/preparation";
import { isAucunMateriel, MATERIEL_STOP_WORDS, singularize, tokenizeMateriel, tokensRequisSinguliers } from "../planning/texte";
import type { Activite, MappingMateriel } from "./types";

// Which of the childminder's materials an activity needs, by the recorded mapping when there
// is one, else by the words of its material text.

/** A listed material of an activity's sheet, with the inventory item that provides it. */
export interface BesoinMateriel {
  /** The listed material as the text writes it. */
  libelle: string;
  /** The item of her inventory that provides it; absent when she has none. */
  materiel?: Materiel;
}

/** The texts a sheet's materials are read from: the shown one and the catalogue's others. */
export type TextesMateriel = Pick<Activite, "materiel_texte" | "textes_fr" | "materiel_traduit">;

// Words that only qualify a listed material, in the four languages (folded): a listed item
// made of nothing else is no material.
const REMPLISSAGE: ReadonlySet<string> = new Set([
  ...MATERIEL_STOP_WORDS,
  ...["various", "assorted", "size", "sizes", "different", "small", "large", "little", "some", "several"],
  ...["piece", "pieces", "kind", "kinds", "with", "without", "optional", "each", "plenty"],
  ...["varios", "varias", "distinto", "distintos", "distinta", "distintas", "diferente", "diferentes"],
  ...["tamano", "tamanos", "pequeno", "pequenos", "pequena", "pequenas", "grande", "grandes"],
  ...["algun", "algunos", "algunas", "para", "segun", "pieza", "piezas", "tipo", "tipos", "opcional", "cada"],
  ...["verschiedene", "verschiedenen", "verschiedener", "grosse", "grossen", "grosser", "klein", "kleine"],
  ...["kleinen", "kleiner", "einige", "mehrere", "stuck", "stucke", "ohne", "oder", "sowie", "jeweils"],
]);

const ESPAGNOL = LANGUES_MATERIEL.indexOf("es");
const ALLEMAND = LANGUES_MATERIEL.indexOf("de");

/** Singular words in every form a language compares them in (Spanish and German plurals). */
const formes = (tokens: readonly string[]) =>
  new Set(tokens.flatMap((token) => [token, formeEnLangue(token, ESPAGNOL), formeEnLangue(token, ALLEMAND)]));

/** A listed item's own words, filler words out. */
const motsDeLElement = (element: string) =>
  formes(
    tokenizeMateriel(element)
      .filter((token) => !REMPLISSAGE.has(token))
      .map(singularize),
  );

/**
 * One entry per listed material of the shown text (its comma- or semicolon-separated items),
 * each with the item of her inventory whose name holds one of its words, whatever language
 * the name is written in: the listed material is read in every language of the catalogue,
 * the lists being in the same order. A planned activity passes what its plan matched: only
 * those items are looked for, and any left over follows the text's materials. An item
 * serves one listed material at most.
 */
export function besoinsMateriel(
  activite: TextesMateriel,
  inventaire: readonly Materiel[],
  retenus?: readonly number[] | null,
): BesoinMateriel[] {
  const texte = activite.materiel_texte;
  if (isAucunMateriel(texte)) return [];
  const elements = decouperMateriel(texte);
  const traduits = activite.materiel_traduit ?? {};
  const autres = [activite.textes_fr?.materiel_texte, traduits.en, traduits.es, traduits.de]
    .map((autre) => decouperMateriel(autre))
    .filter((liste) => liste.length === elements.length);
  const candidats = Array.isArray(retenus) ? retenus.flatMap((id) => inventaire.find((m) => m.id === id) ?? []) : [...inventaire];
  const pris = new Set<number>();
  const besoins = elements.flatMap((libelle, i): BesoinMateriel[] => {
    const mots = motsDeLElement(libelle);
    if (mots.size === 0) return [];
    for (const liste of autres) for (const mot of motsDeLElement(liste[i]!)) mots.add(mot);
    const materiel = candidats.find((m) => !pris.has(m.id) && [...formes(tokensDuMateriel(m))].some((mot) => mots.has(mot)));
    if (!materiel) return [{ libelle }];
    pris.add(materiel.id);
    return [{ libelle, materiel }];
  });
  if (Array.isArray(retenus)) for (const m of candidats) if (!pris.has(m.id)) besoins.push({ libelle: m.nom, materiel: m });
  return besoins;
}

/** What a planned slot needs to know of its activity. */
export interface ActivitePlanifiee {
  activiteId: string;
  materielRequis: readonly string[];
  /** The materials the plan matched; absent in plans stored before they were kept. */
  materielIds?: readonly number[] | undefined;
}

/**
 * The inventory items an activity of a plan needs: those the plan matched when it kept them
 * (whatever the language shown now), else by the mapping, else by the words of its materials.
 */
export function materielPourActivite(
  activite: ActivitePlanifiee,
  inventaire: readonly Materiel[],
  mapping?: MappingMateriel | null,
): Materiel[] {
  const ids = mapping?.get(activite.activiteId);
  if (ids && ids.length > 0) {
    const parId = new Map(inventaire.map((m) => [m.id, m]));
    return ids.flatMap((id) => parId.get(id) ?? []);
  }
  // A stored plan is read as it was written, perhaps by the other device: only a list counts.
  if (Array.isArray(activite.materielIds)) {
    const retenus = new Set<unknown>(activite.materielIds);
    return inventaire.filter((m) => retenus.has(m.id));
  }
  const texte = activite.materielRequis.join(" ");
  if (isAucunMateriel(texte)) return [];
  const requis = new Set(tokensRequisSinguliers(texte));
  if (requis.size === 0) return [];
  const vus = new Set<number>();
  return inventaire.filter((m) => {
    if (vus.has(m.id) || !tokensDuMateriel(m).some((token) => requis.has(token))) return false;
    vus.add(m.id);
    return true;
  });
}

/** What a planned slot needs to know of its activity. */
export interface PlageAvecActivite {
  activite?: ActivitePlanifiee | null;
}

const collationFrancaise = new Intl.Collator("fr");

/** Every item the day's activities need, once each, sorted by name as French sorts. */
export function listMaterielDuJour(
  plages: readonly PlageAvecActivite[],
  inventaire: readonly Materiel[],
  mapping?: MappingMateriel | null,
): Materiel[] {
  const parId = new Map<number, Materiel>();
  for (const plage of plages) {
    if (!plage.activite) continue;
    for (const m of materielPourActivite(plage.activite, inventaire, mapping)) {
      if (!parId.has(m.id)) parId.set(m.id, m);
    }
  }
  return [...parId.values()].sort((a, b) => collationFrancaise.compare(a.nom, b.nom));
}
