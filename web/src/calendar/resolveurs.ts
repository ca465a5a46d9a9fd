// The key resolvers the planner asks about every day of a run. Each year is worked out once
// per set of resolvers (the windows of the themed periods, the festive days, the season
// starts), and each day once, so a run of 30 days costs about one year's tables rather than
// 30 walks through every table.
import { CLINS_DOEIL } from "./clinsDoeil";
import { MS_PAR_JOUR } from "./dates";
import { porteeConvient } from "./langue";
import { tempsDeRegle } from "./regles";
import { dateDeCle, tempsDesFenetres } from "./resolution";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { ClinOeil, EnsembleActif, LangueCalendrier, Saison, SaisonId, TempsFort, ThemeSaison } from "./types";

export interface ResolveursDeCle {
  /** The themed period's id of the day (the `fete_id` of seasonal activities). */
  resolveurFete: (cle: string) => string | null;
  resolveurSaison: (cle: string) => SaisonId | null;
  resolveurTempsFort: (cle: string) => TempsFort | null;
}

interface FenetreTheme {
  debut: number;
  fin: number;
  longueur: number;
}

interface AnneeResolue {
  /** The active themes of the language, in table order, each with its windows of the year before and this one. */
  themes: { theme: ThemeSaison; fenetres: FenetreTheme[] }[];
  /** Festive days by local midnight, the first in table order winning. */
  clins: Map<number, ClinOeil>;
  /** Season starts of the year before, this one and the next, in time order. */
  debutsSaisons: { saison: Saison; debut: number }[];
}

interface JourResolu {
  fete: string | null;
  saison: SaisonId | null;
  tempsFort: TempsFort | null;
}

function resoudreAnnee(annee: number, langue: LangueCalendrier, actifs: EnsembleActif): AnneeResolue {
  const themes = THEMES_SAISON.filter((theme) => porteeConvient(theme.portee, langue) && actifs.has(theme.id)).map(
    (theme) => ({
      theme,
      fenetres: [annee - 1, annee].flatMap((a) =>
        tempsDesFenetres(theme, a, langue).map(({ debut, fin }) => ({
          debut,
          fin,
          longueur: Math.round((fin - debut) / MS_PAR_JOUR) + 1,
        })),
      ),
    }),
  );
  const clins = new Map<number, ClinOeil>();
  for (const clin of CLINS_DOEIL) {
    if (!porteeConvient(clin.portee, langue) || !actifs.has(clin.id)) continue;
    const jour = tempsDeRegle(clin.date, annee);
    if (!clins.has(jour)) clins.set(jour, clin);
  }
  const debutsSaisons = [annee - 1, annee, annee + 1]
    .flatMap((a) => SAISONS.map((saison) => ({ saison, debut: tempsDeRegle(saison.debut, a) })))
    .sort((x, y) => x.debut - y.debut);
  return { themes, clins, debutsSaisons };
}

/** The shortest themed period containing the day, ties to table order, and its last day. */
function themeDuJour(annee: AnneeResolue, jour: number): { theme: ThemeSaison; fin: number } | null {
  let meilleur: { theme: ThemeSaison; fin: number; longueur: number } | null = null;
  for (const { theme, fenetres } of annee.themes) {
    let fenetre: FenetreTheme | null = null;
    for (const f of fenetres) {
      if (f.debut > jour || f.fin < jour) continue;
      if (!fenetre || f.longueur < fenetre.longueur) fenetre = f;
    }
    if (fenetre && (!meilleur || fenetre.longueur < meilleur.longueur)) {
      meilleur = { theme, fin: fenetre.fin, longueur: fenetre.longueur };
    }
  }
  return meilleur;
}

/** The season occurrence containing the day when the user follows it, with its first day. */
function saisonDuJour(annee: AnneeResolue, jour: number, actifs: EnsembleActif) {
  const debuts = annee.debutsSaisons;
  let i = 0;
  // The list starts a full year earlier, so its first start is always before the day.
  while (i + 1 < debuts.length && debuts[i + 1]!.debut <= jour) i++;
  const courant = debuts[i]!;
  return actifs.has(courant.saison.id) ? courant : null;
}

function resoudreJour(annee: AnneeResolue, jour: number, actifs: EnsembleActif): JourResolu {
  const theme = themeDuJour(annee, jour);
  const saison = saisonDuJour(annee, jour, actifs);
  const clin = annee.clins.get(jour);
  let tempsFort: TempsFort | null = null;
  if (clin) tempsFort = { nature: "fete", id: clin.id };
  else if (theme && theme.fin === jour) tempsFort = { nature: "fete", id: theme.theme.id };
  else if (saison && saison.debut === jour) tempsFort = { nature: "saison", id: saison.saison.id };
  return { fete: theme?.theme.id ?? null, saison: saison?.saison.id ?? null, tempsFort };
}

/** Resolvers of "YYYY-MM-DD" keys, bound to one language and active set. */
export function resolveursDeCle(langue: LangueCalendrier, actifs: EnsembleActif): ResolveursDeCle {
  const annees = new Map<number, AnneeResolue>();
  const jours = new Map<string, JourResolu | null>();
  const resoudre = (cle: string): JourResolu | null => {
    let resolu = jours.get(cle);
    if (resolu !== undefined) return resolu;
    const date = dateDeCle(cle);
    if (date) {
      const an = date.getFullYear();
      let annee = annees.get(an);
      if (!annee) annees.set(an, (annee = resoudreAnnee(an, langue, actifs)));
      resolu = resoudreJour(annee, date.getTime(), actifs);
    } else {
      resolu = null;
    }
    jours.set(cle, resolu);
    return resolu;
  };
  return {
    resolveurFete: (cle) => resoudre(cle)?.fete ?? null,
    resolveurSaison: (cle) => resoudre(cle)?.saison ?? null,
    // A new object each time: a caller may keep or change what it is given.
    resolveurTempsFort: (cle) => {
      const tempsFort = resoudre(cle)?.tempsFort;
      return tempsFort ? { ...tempsFort } : null;
    },
  };
}
