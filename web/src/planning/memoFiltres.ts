import type { Activite, MappingMateriel } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import { correspondancesDuCatalogue, type Correspondance } from "./filtres";
import { indexInventaire, type InventaireIndex, type MotsRequis, type Vocabulaires } from "./preparation";

// Filter answers that hold for a whole run: the materials at hand and the children of a slot
// (ages, number, allergies) stay the same from one day to the next, while a run asks about
// every activity for every slot of every day. Answers are kept by the activity's position in
// the catalogue, for the one catalogue the run works on.

export interface MemoFiltres {
  catalogue: readonly Activite[] | null;
  /** Lists of activity positions, by key. */
  listes: Map<string, readonly number[]>;
  /** The needed words of the run's catalogue, asked for when the run opens. */
  requis?: MotsRequis;
  /** The run's materials, indexed once. */
  inventaire?: { materiels: readonly Materiel[]; index: InventaireIndex };
  /** What the run's materials say of each activity, by position. */
  correspondances?: { index: InventaireIndex; mapping: MappingMateriel | null | undefined; liste: readonly Correspondance[] };
}

export const nouveauMemoFiltres = (): MemoFiltres => ({ catalogue: null, listes: new Map() });

/** Forgets every answer when the run hands another catalogue. */
function pourCatalogue(memo: MemoFiltres, catalogue: readonly Activite[]): void {
  if (memo.catalogue === catalogue) return;
  memo.catalogue = catalogue;
  memo.listes.clear();
  delete memo.correspondances;
  delete memo.requis;
}

/** A memo for a run on `catalogue`, whose needed words were just asked for. */
export function memoDuRun(catalogue: readonly Activite[], requis: MotsRequis): MemoFiltres {
  return { catalogue, listes: new Map(), requis };
}

/** The index of the run's materials: built (or checked) once per run, not once per slot. */
export function inventaireDuRun(
  memo: MemoFiltres | undefined,
  materiels: readonly Materiel[],
  vocabulaires: Vocabulaires,
): InventaireIndex {
  if (memo?.inventaire?.materiels === materiels) return memo.inventaire.index;
  const index = indexInventaire(materiels, vocabulaires);
  if (memo) memo.inventaire = { materiels, index };
  return index;
}

/** The material answer of each activity of the catalogue, worked out once per run. */
export function correspondancesDuRun(
  memo: MemoFiltres,
  catalogue: readonly Activite[],
  index: InventaireIndex,
  mapping: MappingMateriel | null | undefined,
): readonly Correspondance[] {
  pourCatalogue(memo, catalogue);
  const connues = memo.correspondances;
  if (connues && connues.index === index && connues.mapping === mapping) return connues.liste;
  const liste = correspondancesDuCatalogue(catalogue, index, mapping, memo.requis);
  memo.correspondances = { index, mapping, liste };
  return liste;
}

/** A list made once per key; without a memo, every time. */
export function listePour(
  memo: MemoFiltres | undefined,
  catalogue: readonly Activite[],
  cle: string,
  faire: () => readonly number[],
): readonly number[] {
  if (!memo) return faire();
  pourCatalogue(memo, catalogue);
  let liste = memo.listes.get(cle);
  if (!liste) memo.listes.set(cle, (liste = faire()));
  return liste;
}
