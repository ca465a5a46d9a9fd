// What the calendar says about one day: entries, palette, translated names,
// banner and the key resolvers. Pure; the hook only feeds it.
import { memeJour } from "./dates";
import {
  clinOeilDuJour,
  finDuThemeDuJour,
  paletteDuJour,
  saisonActiveDuJour,
  themeDuJour,
} from "./resolution";
import { resolveursDeCle, type ResolveursDeCle } from "./resolveurs";
import type {
  ClinOeil,
  EnsembleActif,
  LangueCalendrier,
  OccurrenceSaison,
  Palette,
  ThemeSaison,
} from "./types";

export { resolveursDeCle, type ResolveursDeCle };

/** Text lookup: a key and its placeholder values. */
export type Traduire = (cle: string, valeurs?: Record<string, string>) => string;

export interface CalendrierDuJour extends ResolveursDeCle {
  theme: ThemeSaison | null;
  clinOeil: ClinOeil | null;
  saison: OccurrenceSaison | null;
  palette: Palette | null;
  clinOeilPorteLeBandeau: boolean;
  nomTheme: string | null;
  nomClinOeil: string | null;
  nomSaison: string | null;
  finLe: Date | null;
  titreBandeau: string | null;
  finBandeau: Date | null;
  mentionBandeau: string | null;
  actives: EnsembleActif;
  pret: boolean;
}

const AUCUN: EnsembleActif = new Set<string>();

/** The result before the user's choices are read: nothing resolves. */
export const CALENDRIER_EN_ATTENTE: CalendrierDuJour = {
  theme: null,
  clinOeil: null,
  saison: null,
  palette: null,
  clinOeilPorteLeBandeau: false,
  nomTheme: null,
  nomClinOeil: null,
  nomSaison: null,
  finLe: null,
  titreBandeau: null,
  finBandeau: null,
  mentionBandeau: null,
  actives: AUCUN,
  pret: false,
  resolveurFete: () => null,
  resolveurSaison: () => null,
  resolveurTempsFort: () => null,
};

interface Bandeau {
  titreBandeau: string | null;
  finBandeau: Date | null;
  mentionBandeau: string | null;
}

export function calendrierDuJour(
  date: Date,
  langue: LangueCalendrier,
  actifs: EnsembleActif,
  traduire: Traduire,
): CalendrierDuJour {
  const theme = themeDuJour(date, langue, actifs);
  const clinOeil = clinOeilDuJour(date, langue, actifs);
  const saison = saisonActiveDuJour(date, actifs);
  const choix = paletteDuJour(date, langue, actifs);
  const nomTheme = theme ? traduire(`calendrier.theme.${theme.id}`) : null;
  const nomClinOeil = clinOeil ? traduire(`calendrier.clin_oeil.${clinOeil.id}`) : null;
  const nomSaison = saison ? traduire(`calendrier.saison.${saison.saison.id}`) : null;
  const finLe = theme ? finDuThemeDuJour(date, langue, actifs) : null;
  const aussi =
    nomClinOeil !== null ? traduire("calendrier.bandeau.aussi_aujourdhui", { fete: nomClinOeil }) : null;

  let bandeau: Bandeau = { titreBandeau: null, finBandeau: null, mentionBandeau: null };
  if (choix?.porteur === "clin_oeil") {
    bandeau = { titreBandeau: nomClinOeil, finBandeau: finLe, mentionBandeau: null };
  } else if (choix?.porteur === "theme") {
    bandeau = { titreBandeau: nomTheme, finBandeau: finLe, mentionBandeau: aussi };
  } else if (choix?.porteur === "saison" && saison) {
    bandeau = memeJour(saison.debut, date)
      ? {
          titreBandeau: traduire(`calendrier.saison.premier_jour.${saison.saison.id}`),
          finBandeau: finLe ?? saison.fin,
          mentionBandeau: nomTheme,
        }
      : { titreBandeau: nomSaison, finBandeau: saison.fin, mentionBandeau: aussi };
  }

  return {
    theme,
    clinOeil,
    saison,
    palette: choix?.palette ?? null,
    clinOeilPorteLeBandeau: choix?.porteur === "clin_oeil",
    nomTheme,
    nomClinOeil,
    nomSaison,
    finLe,
    ...bandeau,
    actives: actifs,
    pret: true,
    ...resolveursDeCle(langue, actifs),
  };
}
