import { registerBootStep } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection, registerScreen } from "../app/registry";
import { useCategoriesMaterielStore, useThemesMaterielStore } from "./stores";

// The materials library's place in the boot: the theme and category vocabularies are loaded
// before any screen reads them; a failure of either is a failure of the boot. The materials page
// and the themes section of the settings.

export async function chargerVocabulairesMateriel(): Promise<void> {
  // Two independent reads, read together; both settle before a failure is told, and the themes'
  // comes first, so the same error shows whichever read ended first.
  const lus = await Promise.allSettled([
    useThemesMaterielStore.getState().refresh(),
    useCategoriesMaterielStore.getState().refresh(),
  ]);
  const echec = lus.find((lu) => lu.status === "rejected");
  if (echec) throw echec.reason;
}

registerBootStep("vocabulaires-materiel", chargerVocabulairesMateriel, { await: true });

registerScreen("materiel", lazyScreen(() => import("./MaterielPage").then((m) => m.MaterielPage)));
registerReglagesSection(
  "themes-materiel",
  lazyScreen(() => import("./ThemesMaterielSection").then((m) => m.ThemesMaterielSection)),
);
