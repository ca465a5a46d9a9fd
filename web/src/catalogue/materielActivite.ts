import type { Materiel } from "../materials/types";
import { tokensDuMateriel } from "../planning/preparation";
import {
  foldText,
  isAucunMateriel,
  MATERIEL_STOP_WORDS,
  singularize,
  tokenizeMateriel,
  tokensRequisSinguliers,
} from "../planning/texte";
import type { MappingMateriel } from "./types";

// Which of the childminder's materials an activity needs, by the recorded mapping when there
// is one, else by the words of its material text.

export interface MaterielMatch {
  token: string;
  /** The word as the text writes it, accents kept, in lower case: what the sheet shows. */
  mot: string;
  /** The inventory item that provides the word; absent when she has none. */
  materiel?: Materiel;
}

/** Each needed word with the item that provides it; an item serves one word at most. */
export function matchMaterielRequis(texte: string | null | undefined, inventaire: readonly Materiel[]): MaterielMatch[] {
  if (isAucunMateriel(texte)) return [];
  const ecrits = motsEcrits(texte ?? "");
  const pris = new Set<number>();
  return tokenizeMateriel(texte)
    .filter((token) => !MATERIEL_STOP_WORDS.has(token))
    .map((token) => {
      const mot = ecrits.get(token) ?? token;
      const singulier = singularize(token);
      const materiel = inventaire.find((m) => !pris.has(m.id) && tokensDuMateriel(m).includes(singulier));
      if (!materiel) return { token, mot };
      pris.add(materiel.id);
      return { token, mot, materiel };
    });
}

/** Each folded word of a text with its first written form: "plastico" → "plástico". */
function motsEcrits(texte: string): Map<string, string> {
  const ecrits = new Map<string, string>();
  for (const mot of texte.toLowerCase().split(/[^\p{L}\p{N}]+/u)) {
    const plie = foldText(mot);
    if (mot && !ecrits.has(plie)) ecrits.set(plie, mot);
  }
  return ecrits;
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
