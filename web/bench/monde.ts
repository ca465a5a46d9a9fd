import { idsActifsParDefaut, ensembleActif } from "../src/calendar/actifs";
import { resolveursDeCle } from "../src/calendar/jour";
import { SAISONS as SAISONS_DU_CALENDRIER } from "../src/calendar/tables";
import type { SaisonId, TempsFort } from "../src/calendar/types";
import type { Activite, ThemePedagogique } from "../src/catalogue/types";
import { addDays, toDateKey } from "../src/data/dates";
import type { Materiel } from "../src/materials/types";
import type { ContextePlanning, DemandePlanning, PlageProfil } from "../src/planning/modele";
import { activite, enfant, materiel, plage, rngGraine, SEMAINE } from "../src/planning/moteur.fixtures";
import type { EnfantPresent } from "../src/planning/types";
import { JOURS_SEMAINE_LUNDI } from "../src/profile/semaine";

// The worlds the engine is measured in: the built-in catalogue when its lists are present,
// a realistic childminder (3 activity slots, 6 children, 100 materials) and a worst case
// (10 activity slots, 20 children, 500 materials that match almost nothing).

const listes = import.meta.glob<{ default: Activite[] }>("../src/catalogue/data/*.json", { eager: true });

const THEMES: ThemePedagogique[] = [
  "motricite_globale",
  "motricite_fine",
  "langage",
  "sensoriel",
  "jeu_symbolique",
  "creatif",
  "musical",
  "logique",
  "nature",
];
const SAISONS: SaisonId[] = SAISONS_DU_CALENDRIER.map((s) => s.id);
const TOUTE_LA_SEMAINE = JOURS_SEMAINE_LUNDI;

/** A stand-in of 181 varied activities for when the built-in lists are not there. */
function catalogueGenere(): Activite[] {
  return Array.from({ length: 181 }, (_, i) =>
    activite(`GEN${String(i).padStart(3, "0")}`, {
      theme_principal: THEMES[i % 9]!,
      themes_secondaires: [THEMES[(i + 2) % 9]!, THEMES[(i + 5) % 9]!].slice(0, i % 3),
      age_min_mois: (i % 4) * 6,
      age_max_mois: 36 + (i % 3) * 12,
      duree_min_min: 10 + (i % 4) * 5,
      duree_max_min: 30 + (i % 3) * 15,
      nb_enfants_min: i % 7 === 0 ? 2 : null,
      nb_enfants_max: i % 5 === 0 ? 4 : null,
      materiel_texte: i % 4 === 0 ? "aucun" : `pinceaux, feuilles de papier, objet${i % 40}, bouteille en plastique`,
      lieu: (["interieur", "exterieur", "les_deux"] as const)[i % 3],
      energie_enfant: (["calme", "moderee", "dynamique"] as const)[i % 3],
      deroule: "Installer le matériel, montrer, laisser faire, ranger ensemble.",
      fete_id: i >= 131 ? `fete${i % 14}` : null,
      saison_debut: i >= 131 ? "09-01" : null,
      saison_fin: i >= 131 ? "06-30" : null,
    }),
  );
}

export function catalogueDeReference(): { source: string; activites: Activite[] } {
  // The lists leave out the columns that only seasonal activities fill.
  const activites = Object.values(listes).flatMap((module) => module.default.map((a) => activite(a.id, a)));
  return activites.length > 0
    ? { source: `built-in lists (${activites.length} activities)`, activites }
    : { source: "generated (181 activities)", activites: catalogueGenere() };
}

/** The catalogue's own material items: a library that holds much of what the activities need. */
function materielsRealistes(catalogue: readonly Activite[], n: number): Materiel[] {
  const noms = new Set<string>();
  for (const a of catalogue) {
    for (const item of (a.materiel_texte ?? "").split(/[,;]/)) {
      const nom = item.trim().toLowerCase();
      if (nom) noms.add(nom);
    }
  }
  return [...noms].slice(0, n).map((nom, i) => materiel(i + 1, nom, { saisons: [SAISONS[i % 4]!] }));
}

const MAINTENANT = new Date(2026, 8, 1, 7, 0);
const LUNDI = new Date(2026, 8, 7);

function naissance(mois: number): string {
  const d = new Date(MAINTENANT.getFullYear(), MAINTENANT.getMonth() - mois, 10);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-10`;
}

function enfants(n: number, ages: readonly number[], allergies: readonly (string | null)[]): EnfantPresent[] {
  return Array.from({ length: n }, (_, i) =>
    enfant(i + 1, {
      date_naissance: naissance(ages[i % ages.length]!),
      jours_presence: i % 3 === 2 ? SEMAINE.slice(0, 4) : SEMAINE,
      demi_journees: i % 4 === 1 ? { mercredi: { matin: true, aprem: false } } : {},
      allergies: allergies[i % allergies.length] ?? null,
    }),
  );
}

/** The calendar's resolvers as a page makes them: new ones know no year or day yet. */
export function calendrier() {
  const { resolveurFete, resolveurSaison, resolveurTempsFort } = resolveursDeCle("fr", ensembleActif({}, idsActifsParDefaut()));
  return { feteActive: resolveurFete, saisonActive: resolveurSaison, tempsFort: resolveurTempsFort };
}

export interface Monde {
  demande: DemandePlanning;
  contexte: ContextePlanning;
}

const JOURNEE: PlageProfil[] = [
  plage(1, "07:30", "08:30", "accueil"),
  plage(2, "09:30", "10:15"),
  plage(3, "10:30", "11:30", "activite_exterieure"),
  plage(4, "11:45", "12:45", "repas"),
  plage(5, "13:00", "15:00", "sieste"),
  plage(6, "15:30", "16:15"),
  plage(7, "17:00", "18:30", "depart"),
];

export function mondeRealiste(catalogue: readonly Activite[]): Monde {
  return {
    demande: {
      dateDebut: LUNDI,
      nombreJours: 30,
      enfantsPresents: enfants(6, [10, 16, 22, 28, 34, 40], [null, null, "lait", null, null, null]),
      meteoPrevue: [2, 3, 9].map((j) => ({ date: new Date(2026, 8, 7 + j), condition: "pluie" as const })),
    },
    contexte: {
      catalogue,
      profilPlages: JOURNEE,
      materielDispo: materielsRealistes(catalogue, 100),
      mappingMateriel: new Map(),
      idsRecemmentUsees: new Set(catalogue.slice(0, 20).map((a) => a.id)),
      ...calendrier(),
      rng: rngGraine(1),
      maintenant: MAINTENANT,
    },
  };
}

/** Ten activity slots of 45 minutes from 08:00, alternating indoors and outdoors. */
const DIX_PLAGES: PlageProfil[] = Array.from({ length: 10 }, (_, i) => {
  const debut = 8 * 60 + i * 55;
  const hhmm = (m: number) => `${String(Math.floor(m / 60)).padStart(2, "0")}:${String(m % 60).padStart(2, "0")}`;
  return plage(i + 1, hhmm(debut), hhmm(debut + 45), i % 2 === 0 ? "activite_dirigee" : "activite_exterieure");
});

/**
 * Twenty children who come part of the week (five to eight of them on a given day), with a
 * baby of four months there every day: hardly any activity suits both the baby and the
 * three-year-olds of a slot, so most slots find few candidates or none.
 */
function enfantsATempsPartiel(): EnfantPresent[] {
  return enfants(20, [4, 9, 14, 20, 27, 33, 40], ["lait", "oeufs, gluten", null, "arachide", null]).map((e, i) => ({
    ...e,
    jours_presence: i === 0 ? [...TOUTE_LA_SEMAINE] : [TOUTE_LA_SEMAINE[i % 7]!, TOUTE_LA_SEMAINE[(i + 3) % 7]!],
    demi_journees:
      i % 3 === 0 ? {} : { [TOUTE_LA_SEMAINE[i % 7]!]: { matin: i % 2 === 0, aprem: i % 2 === 1 } },
  }));
}

export function mondePireCas(catalogue: readonly Activite[]): Monde {
  // Mostly names that match no need, and a mapping that points half the catalogue at a
  // missing item: most slots find few candidates, or none.
  const materiels = [
    ...materielsRealistes(catalogue, 5),
    ...Array.from({ length: 495 }, (_, i) => materiel(i + 6, `objet numero ${i + 1} zq${i}`, { saisons: [SAISONS[i % 4]!] })),
  ];
  const mapping = new Map(catalogue.filter((_, i) => i % 2 === 0).map((a) => [a.id, [9999]]));
  return {
    demande: {
      dateDebut: LUNDI,
      nombreJours: 30,
      enfantsPresents: enfantsATempsPartiel(),
      meteoPrevue: Array.from({ length: 15 }, (_, j) => ({ date: new Date(2026, 8, 7 + 2 * j), condition: "pluie" as const })),
      contextes: Array.from({ length: 6 }, (_, j) => ({ date: new Date(2026, 8, 8 + 5 * j), type: "fatigues" as const })),
      preferences: { activitesMax: 10, activitesMin: 10, varieteParJour: "haute", inclureSamedi: true, inclureDimanche: true },
    },
    contexte: {
      catalogue,
      profilPlages: DIX_PLAGES,
      materielDispo: materiels,
      mappingMateriel: mapping,
      ...calendrier(),
      rng: rngGraine(2),
      maintenant: MAINTENANT,
    },
  };
}

/** The same world with the calendar's answers looked up once beforehand: the engine's own cost. */
export function sansCalendrier(monde: Monde): Monde {
  const { feteActive, saisonActive, tempsFort } = monde.contexte;
  const cles = Array.from({ length: monde.demande.nombreJours }, (_, i) =>
    toDateKey(addDays(monde.demande.dateDebut, i)),
  );
  const table = <T>(f: unknown) => {
    const reponses = new Map(cles.map((cle) => [cle, (f as (cle: string) => T)(cle)]));
    return (cle: string) => reponses.get(cle) ?? null;
  };
  return {
    demande: monde.demande,
    contexte: {
      ...monde.contexte,
      feteActive: table<string | null>(feteActive),
      saisonActive: table<SaisonId | null>(saisonActive),
      tempsFort: table<TempsFort | null>(tempsFort),
    },
  };
}
