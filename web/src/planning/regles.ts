import type { NomJour } from "../data/dates";
import { getDb } from "../data/db";
import { joursOuvres } from "../profile/joursTravail";
import { loadJoursTravail } from "../profile/profilAm";
import type { PreferencesPlanning, VarieteParJour } from "./modele";

// The planning rules: the single row of `regles_planning`, which stays on this device, and
// what the engine and the planning page make of it.

export interface ReglesPlanning {
  activites_min: number;
  activites_max: number;
  delai_theme_jours: number;
  delai_materiel_jours: number;
  adaptation_meteo: boolean;
  inclure_weekend: boolean;
  interieur_si_pluie: boolean;
  exterieur_si_beau: boolean;
  variete_par_jour: VarieteParJour;
  equilibre_sur_periode: boolean;
  exclure_categories_recentes: boolean;
}

export const REGLES_PAR_DEFAUT: Readonly<ReglesPlanning> = Object.freeze({
  activites_min: 2,
  activites_max: 3,
  delai_theme_jours: 2,
  delai_materiel_jours: 3,
  adaptation_meteo: true,
  inclure_weekend: false,
  interieur_si_pluie: true,
  exterieur_si_beau: true,
  variete_par_jour: "moyenne",
  equilibre_sur_periode: true,
  exclure_categories_recentes: true,
});

export const VARIETES_PAR_JOUR: readonly VarieteParJour[] = ["basse", "moyenne", "haute"];

const ENTIERS = ["activites_min", "activites_max", "delai_theme_jours", "delai_materiel_jours"] as const;
const DRAPEAUX = [
  "adaptation_meteo",
  "inclure_weekend",
  "interieur_si_pluie",
  "exterieur_si_beau",
  "equilibre_sur_periode",
  "exclure_categories_recentes",
] as const;
const COLONNES = [...ENTIERS, ...DRAPEAUX, "variete_par_jour"] as const;

type RegleRow = Record<(typeof COLONNES)[number], unknown>;

const lireVariete = (valeur: unknown): VarieteParJour => (valeur === "basse" || valeur === "haute" ? valeur : "moyenne");

function versRegles(row: RegleRow): ReglesPlanning {
  const regles = { ...REGLES_PAR_DEFAUT, variete_par_jour: lireVariete(row.variete_par_jour) };
  for (const champ of ENTIERS) regles[champ] = Number(row[champ]);
  for (const champ of DRAPEAUX) regles[champ] = row[champ] === 1;
  return regles;
}

export async function loadReglesPlanning(): Promise<ReglesPlanning> {
  const db = await getDb();
  const rows = await db.select<RegleRow>(`SELECT ${COLONNES.join(", ")} FROM regles_planning WHERE id = 1`);
  return rows[0] ? versRegles(rows[0]) : { ...REGLES_PAR_DEFAUT };
}

const UPSERT =
  `INSERT INTO regles_planning (id, ${COLONNES.join(", ")}) VALUES (1, ${COLONNES.map((_, i) => `$${i + 1}`).join(", ")}) ` +
  `ON CONFLICT(id) DO UPDATE SET ${COLONNES.map((c) => `${c} = excluded.${c}`).join(", ")}`;

export async function saveReglesPlanning(regles: ReglesPlanning): Promise<void> {
  const db = await getDb();
  await db.execute(UPSERT, [
    ...ENTIERS.map((champ) => regles[champ]),
    ...DRAPEAUX.map((champ) => (regles[champ] ? 1 : 0)),
    regles.variete_par_jour,
  ]);
}

/** Saturday and Sunday are planned when the rules say so or when they are worked days. */
function weekendPlanifie(regles: ReglesPlanning, ouvres: readonly NomJour[]) {
  return {
    samedi: regles.inclure_weekend || ouvres.includes("samedi"),
    dimanche: regles.inclure_weekend || ouvres.includes("dimanche"),
  };
}

async function reglesEtWeekend() {
  const [regles, jours] = await Promise.all([loadReglesPlanning(), loadJoursTravail()]);
  return { regles, weekend: weekendPlanifie(regles, joursOuvres(jours)) };
}

export async function loadPreferencesPlanning(): Promise<PreferencesPlanning> {
  const { regles, weekend } = await reglesEtWeekend();
  return {
    varieteParJour: regles.variete_par_jour,
    equilibreSurPeriode: regles.equilibre_sur_periode,
    exclureCategoriesRecentes: regles.exclure_categories_recentes,
    activitesMin: regles.activites_min,
    activitesMax: regles.activites_max,
    delaiThemeJours: regles.delai_theme_jours,
    delaiMaterielJours: regles.delai_materiel_jours,
    adaptationMeteo: regles.adaptation_meteo,
    inclureSamedi: weekend.samedi,
    inclureDimanche: weekend.dimanche,
    interieurSiPluie: regles.interieur_si_pluie,
    exterieurSiBeau: regles.exterieur_si_beau,
  };
}

/** The weekdays the planning shows, Monday first. */
export async function loadJoursPlanifies(): Promise<NomJour[]> {
  const { weekend } = await reglesEtWeekend();
  const jours: NomJour[] = ["lundi", "mardi", "mercredi", "jeudi", "vendredi"];
  if (weekend.samedi) jours.push("samedi");
  if (weekend.dimanche) jours.push("dimanche");
  return jours;
}
