import { activiteFixture } from "../catalogue/testing";
import type { Activite, ThemePedagogique } from "../catalogue/types";
import type { Notation, ValeurNotation } from "./ratings";

// Shared by the children's tests: a catalogue of one-theme activities and child 1's ratings.

/** A catalogue activity of one theme, titled as given (its id otherwise). */
export const activiteDuTheme = (id: string, theme: ThemePedagogique, titre = id): Activite =>
  activiteFixture({ id, titre, theme_principal: theme });

let suivant = 1000;

/** A rating of child 1 as the repository gives it (each with its own id). */
export const notationFixture = (activiteId: string, value: ValeurNotation, planningDate: string, note: string | null = null): Notation => ({
  id: suivant--,
  enfantId: 1,
  planningDate,
  plageId: 1,
  activiteId,
  value,
  note,
  createdAt: "",
  updatedAt: null,
});
