import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { ratingRepo, type Notation, type ValeurNotation } from "./ratings";

// One day's ratings for the today screen, keyed "slot:child", with the two changes its rating
// rows make. Every change reloads the whole day, so the last completed reload wins.

export const cleNotation = (plageId: number, enfantId: number) => `${plageId}:${enfantId}`;

export function useTodayRatings(date: string, onError?: (erreur: unknown) => void) {
  const [notations, setNotations] = useState<Notation[]>([]);
  const surErreur = useRef(onError);
  surErreur.current = onError;

  const reload = useCallback(async () => {
    try {
      const lues = await ratingRepo.listForDay(date);
      // A day still without ratings keeps its state: the rows are not drawn again for nothing.
      setNotations((avant) => (avant.length === 0 && lues.length === 0 ? avant : lues));
    } catch (erreur) {
      console.error("[useTodayRatings] reload failed:", erreur);
      surErreur.current?.(erreur);
    }
  }, [date]);

  useEffect(() => {
    void reload();
  }, [reload]);

  const ratingsByPlageEnfant = useMemo(
    () => new Map(notations.map((n) => [cleNotation(n.plageId, n.enfantId), n])),
    [notations],
  );

  const handleRatingChange = useCallback(
    async (plageId: number, activiteId: string, { enfantId, value }: { enfantId: number; value: ValeurNotation | null }) => {
      try {
        if (value === null) await ratingRepo.delete(enfantId, date, plageId);
        else await ratingRepo.upsert({ enfantId, planningDate: date, plageId, activiteId, value });
      } catch (erreur) {
        console.error("[useTodayRatings] rating change failed:", erreur);
        surErreur.current?.(erreur);
        return;
      }
      await reload();
    },
    [date, reload],
  );

  const handleNoteChange = useCallback(
    async (plageId: number, activiteId: string, { enfantId, note }: { enfantId: number; note: string | null }) => {
      try {
        await ratingRepo.upsertNote({ enfantId, planningDate: date, plageId, activiteId, note });
      } catch (erreur) {
        console.error("[useTodayRatings] note change failed:", erreur);
        surErreur.current?.(erreur);
        return;
      }
      await reload();
    },
    [date, reload],
  );

  return { ratingsByPlageEnfant, reload, handleRatingChange, handleNoteChange };
}
