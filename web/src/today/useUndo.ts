import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { PlagePlanifiee } from "../planning/modele";

// The slots as they were before their last swap, each offered back for ten seconds.

export const DUREE_ANNULATION_MS = 10_000;

interface Entree {
  plage: PlagePlanifiee;
  minuterie: ReturnType<typeof setTimeout>;
}

export interface Undo {
  registerUndo: (plageId: number, precedente: PlagePlanifiee) => void;
  consumeUndo: (plageId: number) => PlagePlanifiee | undefined;
  canUndo: (plageId: number) => boolean;
  /** The slots waiting for their undo, as they were, by slot id. */
  enAttente: () => ReadonlyMap<number, PlagePlanifiee>;
  resetAll: () => void;
}

export function useUndo(): Undo {
  const entrees = useRef(new Map<number, Entree>());
  // Bumped on every change so that the buttons follow the registry.
  const [version, setVersion] = useState(0);
  const changer = () => setVersion((v) => v + 1);

  const retirer = useCallback((plageId: number) => {
    const entree = entrees.current.get(plageId);
    if (!entree) return undefined;
    clearTimeout(entree.minuterie);
    entrees.current.delete(plageId);
    changer();
    return entree.plage;
  }, []);

  const registerUndo = useCallback(
    (plageId: number, precedente: PlagePlanifiee) => {
      retirer(plageId);
      const minuterie = setTimeout(() => retirer(plageId), DUREE_ANNULATION_MS);
      entrees.current.set(plageId, { plage: structuredClone(precedente), minuterie });
      changer();
    },
    [retirer],
  );

  const resetAll = useCallback(() => {
    for (const { minuterie } of entrees.current.values()) clearTimeout(minuterie);
    if (entrees.current.size > 0) changer();
    entrees.current.clear();
  }, []);

  useEffect(() => resetAll, [resetAll]);

  return useMemo(
    () => ({
      registerUndo,
      consumeUndo: retirer,
      canUndo: (plageId: number) => entrees.current.has(plageId),
      enAttente: () => new Map([...entrees.current].map(([id, e]) => [id, e.plage])),
      resetAll,
    }),
    // `version` makes a new object when the registry changes, so readers of canUndo re-render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [registerUndo, retirer, resetAll, version],
  );
}
