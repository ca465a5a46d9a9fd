// Entries placed in a year: for lists, and for the next entry worth asking about.
import { idsActifsParDefaut } from "./actifs";
import { CLINS_DOEIL } from "./clinsDoeil";
import { addDays } from "../data/dates";
import { dateLocale, debutDuJour, joursEntre, plusTard, plusTot } from "./dates";
import { porteeConvient } from "./langue";
import { evaluerRegleDate } from "./regles";
import { fenetresDuTheme, saisonDuJour } from "./resolution";
import { THEMES_SAISON } from "./tables";
import type { LangueCalendrier, Repere, RepereAVenir } from "./types";

/** The season pieces of a calendar year: winter, spring, summer, autumn, winter. */
export function segmentsDeSaisons(annee: number): Repere[] {
  const dernierJour = dateLocale(annee, 12, 31);
  const segments: Repere[] = [];
  let curseur = dateLocale(annee, 1, 1);
  // Six turns are more than a year can need; the bound guards against a table gone wrong.
  for (let tour = 0; tour < 6 && curseur.getTime() <= dernierJour.getTime(); tour++) {
    const occurrence = saisonDuJour(curseur);
    segments.push({
      id: occurrence.saison.id,
      nature: "saison",
      debut: plusTard(occurrence.debut, curseur),
      fin: plusTot(occurrence.fin, dernierJour),
    });
    curseur = addDays(occurrence.fin, 1);
  }
  return segments;
}

/** Every entry of the year that applies in the language, sorted by start (stable). */
export function evenementsDeLAnnee(annee: number, langue: LangueCalendrier): Repere[] {
  const themes = THEMES_SAISON.filter((t) => porteeConvient(t.portee, langue)).flatMap((t) =>
    fenetresDuTheme(t, annee, langue).map((f): Repere => ({ id: t.id, nature: "theme", ...f })),
  );
  const clins = CLINS_DOEIL.filter((c) => porteeConvient(c.portee, langue)).map((c): Repere => {
    const jour = evaluerRegleDate(c.date, annee);
    return { id: c.id, nature: "clin_oeil", debut: jour, fin: jour };
  });
  return [...themes, ...clins, ...segmentsDeSaisons(annee)].sort(
    (a, b) => a.debut.getTime() - b.debut.getTime(),
  );
}

/** The first optional entry starting 1 to `horizon` days after the day, not excluded. */
export function prochainRepere(
  date: Date,
  langue: LangueCalendrier,
  exclus: ReadonlySet<string>,
  horizon = 10,
): RepereAVenir | null {
  const s = debutDuJour(date);
  const annee = s.getFullYear();
  const parDefaut = new Set(idsActifsParDefaut());
  for (const repere of [...evenementsDeLAnnee(annee, langue), ...evenementsDeLAnnee(annee + 1, langue)]) {
    if (parDefaut.has(repere.id) || exclus.has(repere.id)) continue;
    const dansNJours = joursEntre(s, repere.debut);
    if (dansNJours > 0 && dansNJours <= horizon) return { repere, dansNJours };
  }
  return null;
}
