import type { Activite } from "../catalogue/types";
import {
  correspondance,
  dansSaFenetre,
  filtreEnergie,
  filtreEnfants,
  filtreLieu,
  filtreSemaineFestive,
  idsServants,
  longueurDe,
  moisJour,
  servieParLInventaire,
  tientDans,
  type Correspondance,
} from "./filtres";
import { correspondancesDuRun, inventaireDuRun, listePour, type MemoFiltres } from "./memoFiltres";
import { vocabulairesDuCatalogue } from "./preparation";
import type { ChoixActivite, OptionsChoix, PlageProfil, ScoringChoix } from "./modele";
import { noteurDuChoix } from "./score";

// Choosing the activity of one slot: filter, score, keep the best few, draw one.

const TAILLE_POOL = { basse: 1, moyenne: 3, haute: 5 } as const;

function tailleDuPool(variete: string): number {
  return variete === "basse" || variete === "haute" ? TAILLE_POOL[variete] : TAILLE_POOL.moyenne;
}

type MaterielDe = (activite: Activite, position: number) => Correspondance;

const clesDesGroupes = new WeakMap<object, { ids: readonly number[]; cle: string }>();

/** The children's ids, joined; kept with the list while its ids stay the same. */
function cleDuGroupe(enfants: readonly { id: number }[]): string {
  const connue = clesDesGroupes.get(enfants);
  if (connue && connue.ids.length === enfants.length && connue.ids.every((id, i) => id === enfants[i]!.id)) return connue.cle;
  const ids = enfants.map((e) => e.id);
  const cle = ids.join(",");
  clesDesGroupes.set(enfants, { ids, cle });
  return cle;
}

/**
 * The positions of the activities that the run's materials and the slot's children allow. A
 * run keeps them per group of children: they are asked again at every day's slots. The slot's
 * length is checked on each candidate.
 */
function permisesPourLeGroupe(
  catalogue: readonly Activite[],
  options: OptionsChoix,
  materielOk: (activite: Activite, position: number) => boolean,
  memo?: MemoFiltres,
): readonly number[] {
  const { enfants } = options;
  return listePour(memo, catalogue, cleDuGroupe(enfants), () => {
    // The group's ages and words are read when a first answer is asked.
    let parEnfants: ReturnType<typeof filtreEnfants> | undefined;
    // The run's prepared texts, by position: the catalogue is not checked again per activity.
    const preparees = memo?.requis?.preparees;
    const positions: number[] = [];
    for (let i = 0; i < catalogue.length; i += 1) {
      const activite = catalogue[i]!;
      if (!materielOk(activite, i)) continue;
      parEnfants ??= filtreEnfants(enfants, options.maintenant ?? new Date());
      if (parEnfants(activite, preparees?.[i])) positions.push(i);
    }
    return positions;
  });
}

/** What changes from day to day: weather, mood, the seasonal window and the week's festive activity. */
function permiseCeJour(options: OptionsChoix): (activite: Activite) => boolean {
  const { meteo, contexte, prefs } = options;
  const festive = options.saisonDejaPlaceeCetteSemaine ?? false;
  const tempsFort = options.jourDeTempsFort ?? false;
  const jour = options.dateDuJour === undefined ? undefined : moisJour(options.dateDuJour);
  return (activite) =>
    filtreLieu(activite, meteo, contexte, prefs.interieurSiPluie) &&
    filtreEnergie(activite, contexte) &&
    (jour === undefined || dansSaFenetre(activite, jour)) &&
    filtreSemaineFestive(activite, festive, tempsFort);
}

interface Notee {
  activite: Activite;
  position: number;
  score: number;
}

/**
 * Where a score enters the best `taille` of `pool` (best first), or -1. Candidates come in
 * catalogue order and go after their equals: the pool is the head of a stable sort by score.
 */
function rangDansLePool(pool: readonly Notee[], score: number, taille: number): number {
  let rang = pool.length;
  while (rang > 0 && pool[rang - 1]!.score < score) rang -= 1;
  return rang < taille ? rang : -1;
}

function placerDansLePool(pool: Notee[], notee: Notee, taille: number): void {
  const rang = rangDansLePool(pool, notee.score, taille);
  if (rang < 0) return;
  pool.splice(rang, 0, notee);
  if (pool.length > taille) pool.pop();
}

/** Why the activity was chosen, in fixed French whatever the interface language. */
export function raisonsDuChoix(activite: Activite, scoring: ScoringChoix): string[] {
  const raisons = [`thème ${activite.theme_principal}`];
  if (scoring.totalActivitesChoisies > 0 && (scoring.comptesThemes[activite.theme_principal] ?? 0) === 0) {
    raisons.push("nouveau thème dans la période");
  }
  if (activite.lieu === "exterieur") raisons.push("activité extérieure (météo OK)");
  if (activite.energie_enfant === "calme") raisons.push("activité calme");
  if (activite.fete_id && activite.fete_id === scoring.feteActive) raisons.push(`thème de saison ${activite.fete_id}`);
  return raisons;
}

/** `memo` is a run's: its catalogue, materials and moment stay the same from slot to slot. */
export function choisirActivitePourPlage(
  plage: PlageProfil,
  catalogue: readonly Activite[],
  options: OptionsChoix,
  memo?: MemoFiltres,
): ChoixActivite | null {
  const vocabulaires = options.vocabulaires ?? vocabulairesDuCatalogue(catalogue);
  const inventaire = inventaireDuRun(memo, options.materielDispo, vocabulaires);
  const mapping = options.mappingMateriel;
  const connues = memo ? correspondancesDuRun(memo, catalogue, inventaire, mapping) : null;
  const materiel: MaterielDe = (activite, position) => connues?.[position] ?? correspondance(activite, inventaire, mapping);
  const materielOk = (activite: Activite, position: number) => servieParLInventaire(materiel(activite, position), inventaire);
  const permises = permisesPourLeGroupe(catalogue, options, materielOk, memo);
  const longueur = longueurDe(plage);
  const ceJour = permiseCeJour(options);
  const taille = tailleDuPool(options.prefs.varieteParJour);
  const exclus = options.idsExclus;
  // The best of all that fit, and the best of those not excluded: rather the same activity
  // twice in a day than an empty slot.
  const toutes: Notee[] = [];
  const restantes: Notee[] = [];
  const noter = noteurDuChoix(options.scoring);
  for (const position of permises) {
    const activite = catalogue[position]!;
    if (!tientDans(activite, longueur) || !ceJour(activite)) continue;
    const score = noter(activite);
    const restante = !exclus?.has(activite.id);
    if (rangDansLePool(toutes, score, taille) < 0 && !(restante && rangDansLePool(restantes, score, taille) >= 0)) continue;
    const notee = { activite, position, score };
    placerDansLePool(toutes, notee, taille);
    if (restante) placerDansLePool(restantes, notee, taille);
  }
  const pool = restantes.length > 0 ? restantes : toutes;
  // No draw when nothing fits: the run's sequence stays the same.
  if (pool.length === 0) return null;

  const tirage = options.prefs.varieteParJour === "basse" ? 0 : (options.rng ?? Math.random)();
  const choisie = pool[Math.floor(tirage * pool.length)];
  if (!choisie) return null;
  return {
    activite: choisie.activite,
    raisons: raisonsDuChoix(choisie.activite, options.scoring),
    materielIds: idsServants(materiel(choisie.activite, choisie.position), inventaire),
  };
}

/** Another idea for a slot of today: never the current activity, always a few to draw from. */
export function autreIdeePourPlage(
  plage: PlageProfil,
  activiteActuelleId: string,
  catalogue: readonly Activite[],
  options: OptionsChoix,
): ChoixActivite | null {
  return choisirActivitePourPlage(
    plage,
    catalogue.filter((activite) => activite.id !== activiteActuelleId),
    { ...options, prefs: { ...options.prefs, varieteParJour: "moyenne" } },
  );
}
