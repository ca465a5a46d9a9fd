// Resolution of one local day against the calendar tables.
import { CLINS_DOEIL } from "./clinsDoeil";
import { addDays } from "../data/dates";
import { dateLocale, debutDuJour, joursEntre, memeJour } from "./dates";
import { porteeConvient } from "./langue";
import { evaluerRegleDate, tempsDeRegle } from "./regles";
import { SAISONS, THEMES_SAISON } from "./tables";
import type {
  ChoixPalette,
  ClinOeil,
  EnsembleActif,
  LangueCalendrier,
  OccurrenceSaison,
  Saison,
  TempsFort,
  ThemeSaison,
} from "./types";

interface Fenetre {
  debut: Date;
  fin: Date;
}

function debutsDeSaisons(annee: number): { saison: Saison; debut: Date }[] {
  return SAISONS.map((saison) => ({ saison, debut: evaluerRegleDate(saison.debut, annee) })).sort(
    (a, b) => a.debut.getTime() - b.debut.getTime(),
  );
}

/** The season occurrence containing the day, whatever the user follows. */
export function saisonDuJour(date: Date): OccurrenceSaison {
  const t = debutDuJour(date).getTime();
  const annee = date.getFullYear();
  const debuts = [annee - 1, annee, annee + 1].flatMap(debutsDeSaisons);
  let i = 0;
  // The list starts a full year earlier, so its first start is always before the day.
  while (i + 1 < debuts.length && debuts[i + 1]!.debut.getTime() <= t) i++;
  const courant = debuts[i]!;
  const suivant = debuts[i + 1]!;
  return { saison: courant.saison, debut: courant.debut, fin: addDays(suivant.debut, -1) };
}

export function estPremierJourDeSaison(date: Date): boolean {
  return memeJour(saisonDuJour(date).debut, date);
}

export function saisonActiveDuJour(date: Date, actifs: EnsembleActif): OccurrenceSaison | null {
  const occurrence = saisonDuJour(date);
  return actifs.has(occurrence.saison.id) ? occurrence : null;
}

/** The theme's windows that apply in the language, computed for one year. */
export function fenetresDuTheme(theme: ThemeSaison, annee: number, langue: LangueCalendrier): Fenetre[] {
  return tempsDesFenetres(theme, annee, langue).map(({ debut, fin }) => ({ debut: new Date(debut), fin: new Date(fin) }));
}

/** `fenetresDuTheme` as time values of local midnights. */
export function tempsDesFenetres(
  theme: ThemeSaison,
  annee: number,
  langue: LangueCalendrier,
): { debut: number; fin: number }[] {
  const resultat: { debut: number; fin: number }[] = [];
  for (const fenetre of theme.fenetres) {
    if (!porteeConvient(fenetre.portee ?? theme.portee, langue)) continue;
    const debut = tempsDeRegle(fenetre.debut, annee);
    let fin = tempsDeRegle(fenetre.fin, annee);
    // A window over the new year ends on the same day of the next year.
    if (fin < debut) {
      const jour = new Date(fin);
      fin = dateLocale(annee + 1, jour.getMonth() + 1, jour.getDate()).getTime();
    }
    resultat.push({ debut, fin });
  }
  return resultat;
}

/** The theme's shortest window containing the day (first met on equal lengths). */
function fenetreContenant(theme: ThemeSaison, date: Date, langue: LangueCalendrier) {
  const jour = debutDuJour(date);
  let meilleure: (Fenetre & { longueur: number }) | null = null;
  for (const annee of [jour.getFullYear() - 1, jour.getFullYear()]) {
    for (const f of fenetresDuTheme(theme, annee, langue)) {
      if (f.debut.getTime() > jour.getTime() || f.fin.getTime() < jour.getTime()) continue;
      const longueur = joursEntre(f.debut, f.fin) + 1;
      if (!meilleure || longueur < meilleure.longueur) meilleure = { ...f, longueur };
    }
  }
  return meilleure;
}

function themeEtFenetre(date: Date, langue: LangueCalendrier, actifs: EnsembleActif) {
  let meilleur: { theme: ThemeSaison; fin: Date; longueur: number } | null = null;
  for (const theme of THEMES_SAISON) {
    if (!porteeConvient(theme.portee, langue) || !actifs.has(theme.id)) continue;
    const f = fenetreContenant(theme, date, langue);
    if (f && (!meilleur || f.longueur < meilleur.longueur)) {
      meilleur = { theme, fin: f.fin, longueur: f.longueur };
    }
  }
  return meilleur;
}

/** The shortest themed period containing the day; ties go to table order. */
export function themeDuJour(
  date: Date,
  langue: LangueCalendrier,
  actifs: EnsembleActif,
): ThemeSaison | null {
  return themeEtFenetre(date, langue, actifs)?.theme ?? null;
}

export function finDuThemeDuJour(date: Date, langue: LangueCalendrier, actifs: EnsembleActif): Date | null {
  return themeEtFenetre(date, langue, actifs)?.fin ?? null;
}

export function clinOeilDuJour(date: Date, langue: LangueCalendrier, actifs: EnsembleActif): ClinOeil | null {
  return (
    CLINS_DOEIL.find(
      (c) =>
        porteeConvient(c.portee, langue) &&
        actifs.has(c.id) &&
        memeJour(evaluerRegleDate(c.date, date.getFullYear()), date),
    ) ?? null
  );
}

export function resolveurTempsFort(
  date: Date,
  langue: LangueCalendrier,
  actifs: EnsembleActif,
): TempsFort | null {
  const clin = clinOeilDuJour(date, langue, actifs);
  if (clin) return { nature: "fete", id: clin.id };
  const theme = themeEtFenetre(date, langue, actifs);
  if (theme && memeJour(theme.fin, date)) return { nature: "fete", id: theme.theme.id };
  const saison = saisonActiveDuJour(date, actifs);
  if (saison && memeJour(saison.debut, date)) return { nature: "saison", id: saison.saison.id };
  return null;
}

export function paletteDuJour(
  date: Date,
  langue: LangueCalendrier,
  actifs: EnsembleActif,
): ChoixPalette | null {
  const clin = clinOeilDuJour(date, langue, actifs);
  if (clin?.palette) return { palette: clin.palette, porteur: "clin_oeil" };
  const saison = saisonActiveDuJour(date, actifs);
  if (saison && memeJour(saison.debut, date)) return { palette: saison.saison.palette, porteur: "saison" };
  const theme = themeDuJour(date, langue, actifs);
  if (theme) return { palette: theme.palettes[langue] ?? theme.palettes.defaut, porteur: "theme" };
  if (saison) return { palette: saison.saison.palette, porteur: "saison" };
  return null;
}

/** The local date of a "YYYY-MM-DD" key, or null when it is not a real calendar day. */
export function dateDeCle(cle: string): Date | null {
  const parties = CLE.exec(cle);
  if (!parties) return null;
  const [annee, mois, jour] = [Number(parties[1]), Number(parties[2]), Number(parties[3])];
  // A key such as 2026-02-30 would otherwise roll over to another day.
  if (mois < 1 || mois > 12 || jour < 1 || jour > joursDuMois(annee, mois)) return null;
  const date = dateLocale(annee, mois, jour);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** Three runs of digits, then the end or another part. */
const CLE = /^(\d+)-(\d+)-(\d+)(?:-|$)/;

function joursDuMois(annee: number, mois: number): number {
  if (mois !== 2) return mois === 4 || mois === 6 || mois === 9 || mois === 11 ? 30 : 31;
  return (annee % 4 === 0 && annee % 100 !== 0) || annee % 400 === 0 ? 29 : 28;
}
