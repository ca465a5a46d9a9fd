import type { Activite } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import { indexInventaire, type InventaireIndex, type Vocabulaires } from "./preparation";

// Filter answers that hold for a whole run: the materials at hand, the children of a slot
// (ages, number, allergies) and the slot's hours stay the same from one day to the next,
// while a run asks about every activity for every slot of every day. Answers are kept by
// the activity's position in the catalogue, for the one catalogue the run works on.

export interface MemoFiltres {
  catalogue: readonly Activite[] | null;
  tables: Map<string, Uint8Array>;
  /** The run's materials, indexed once. */
  inventaire?: { materiels: readonly Materiel[]; index: InventaireIndex };
}

export const nouveauMemoFiltres = (): MemoFiltres => ({ catalogue: null, tables: new Map() });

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

/** Runs a test once per activity position and key; without a memo, every time. */
export type Retenue = (position: number, activite: Activite) => boolean;

const INCONNUE = 0;
const OUI = 1;
const NON = 2;

export function retenuePour(
  memo: MemoFiltres | undefined,
  catalogue: readonly Activite[],
  cle: string,
  test: (activite: Activite) => boolean,
): Retenue {
  if (!memo) return (_, activite) => test(activite);
  if (memo.catalogue !== catalogue) {
    memo.catalogue = catalogue;
    memo.tables.clear();
  }
  let table = memo.tables.get(cle);
  if (!table) memo.tables.set(cle, (table = new Uint8Array(catalogue.length)));
  const reponses = table;
  return (position, activite) => {
    const connue = reponses[position] ?? INCONNUE;
    if (connue !== INCONNUE) return connue === OUI;
    const ok = test(activite);
    reponses[position] = ok ? OUI : NON;
    return ok;
  };
}
