import type { SaisonId, TempsFort } from "../../calendar/types";
import type { Activite } from "../../catalogue/types";
import type { ContextePlanning } from "../modele";
import { activite, enfant, materiel, plage, rngGraine } from "../moteur.fixtures";

// A fixed world for the golden runs: a small catalogue, three children, a few materials, a
// day profile and a calendar of two weeks in March 2026 (a themed period ending on the 10th,
// spring starting on the 20th).

export const CATALOGUE_GOLDEN: Activite[] = [
  activite("G01", { titre: "Parcours de coussins", theme_principal: "motricite_globale", themes_secondaires: ["logique"], energie_enfant: "dynamique", duree_min_min: 15, duree_max_min: 30, materiel_texte: "coussins, tapis" }),
  activite("G02", { titre: "Pâte à sel", theme_principal: "creatif", themes_secondaires: ["sensoriel", "motricite_fine"], materiel_texte: "farine, sel, eau", deroule: "Mélanger la farine et le sel." }),
  activite("G03", { titre: "Comptines à gestes", theme_principal: "musical", themes_secondaires: ["langage"], energie_enfant: "calme", duree_min_min: 10, duree_max_min: 20, materiel_texte: "Aucun" }),
  activite("G04", { titre: "Balade des bourgeons", theme_principal: "nature", themes_secondaires: ["langage", "motricite_globale"], lieu: "exterieur", duree_min_min: 30, duree_max_min: 60, materiel_texte: "panier" }),
  activite("G05", { titre: "Transvasement de graines", theme_principal: "sensoriel", themes_secondaires: ["motricite_fine"], age_min_mois: 18, materiel_texte: "bassine, graines, cuillères" }),
  activite("G06", { titre: "Dînette", theme_principal: "jeu_symbolique", themes_secondaires: ["langage"], nb_enfants_min: 2, materiel_texte: "dînette" }),
  activite("G07", { titre: "Masques de carnaval", theme_principal: "creatif", themes_secondaires: ["motricite_fine"], fete_id: "carnaval", saison_debut: "02-01", saison_fin: "03-10", materiel_texte: "assiettes en carton, gommettes" }),
  activite("G08", { titre: "Crêpes en papier", theme_principal: "jeu_symbolique", fete_id: "carnaval", saison_debut: "02-01", saison_fin: "03-10", materiel_texte: "papier" }),
  activite("G09", { titre: "Semis de cresson", theme_principal: "nature", themes_secondaires: ["sensoriel", "langage"], fete_id: "semis_pousses", saison_debut: "03-20", saison_fin: "04-30", lieu: "les_deux", materiel_texte: "graines, coton, pots en verre" }),
  activite("G10", { titre: "Chasse aux œufs", theme_principal: "motricite_globale", fete_id: "oeufs_lapins", saison_debut: "03-20", saison_fin: "04-26", lieu: "exterieur", energie_enfant: "dynamique", materiel_texte: "oeufs en plastique, panier" }),
  activite("G11", { titre: "Loto des animaux", theme_principal: "logique", themes_secondaires: ["langage"], age_min_mois: 24, materiel_texte: "cartes de loto" }),
  activite("G12", { titre: "Danse des foulards", theme_principal: "musical", themes_secondaires: ["motricite_globale", "sensoriel"], energie_enfant: "dynamique", materiel_texte: "foulards, musique" }),
  activite("G13", { titre: "Livre tactile", theme_principal: "langage", themes_secondaires: ["sensoriel"], energie_enfant: "calme", duree_min_min: 10, duree_max_min: 15, materiel_texte: "livres" }),
  activite("G14", { titre: "Jardin de sable", theme_principal: "sensoriel", lieu: "exterieur", nb_enfants_max: 2, materiel_texte: "seau, pelle" }),
  activite("G15", { titre: "Peinture au rouleau", theme_principal: "creatif", materiel_texte: "rouleaux, peinture" }),
];

export const ENFANTS_GOLDEN = [
  enfant(1, { prenom: "Léa", date_naissance: "2023-06-20", allergies: "Œufs" }),
  enfant(2, { prenom: "Noé", date_naissance: "2024-09-02", demi_journees: { mercredi: { matin: true, aprem: false } } }),
  enfant(3, { prenom: "Inès", date_naissance: "2025-02-14", jours_presence: ["lundi", "mardi", "jeudi", "samedi"] }),
];

export const MATERIEL_GOLDEN = [
  materiel(1, "coussins"),
  materiel(2, "panier en osier", { saisons: ["printemps"] }),
  materiel(3, "graines de tournesol", { saisons: ["printemps", "hiver"] }),
  materiel(4, "assiettes en carton"),
  materiel(5, "foulards de couleur", { saisons: ["hiver"] }),
  materiel(6, "livres cartonnés"),
  materiel(7, "seau"),
];

// The rollers are recorded for G15 but not at hand, so it never fits.
const MAPPING_GOLDEN = new Map<string, number[]>([
  ["G05", [3]],
  ["G15", [8]],
]);

export const PLAGES_GOLDEN = [
  plage(10, "07:30", "08:30", "accueil"),
  plage(11, "09:30", "10:15"),
  plage(12, "10:30", "11:30", "activite_exterieure"),
  plage(13, "11:45", "12:45", "repas"),
  plage(14, "13:00", "15:00", "sieste"),
  plage(15, "15:30", "16:15"),
  plage(16, "17:00", "18:30", "depart"),
];

const saison = (cle: string): SaisonId => (cle < "2026-03-20" ? "hiver" : "printemps");
const fete = (cle: string): string | null => (cle <= "2026-03-10" ? "carnaval" : cle >= "2026-03-20" ? "semis_pousses" : null);
const TEMPS_FORTS: Record<string, TempsFort> = {
  "2026-03-10": { nature: "fete", id: "carnaval" },
  "2026-03-20": { nature: "saison", id: "printemps" },
};

export function contexteGolden(graine: number): ContextePlanning {
  return {
    catalogue: CATALOGUE_GOLDEN,
    profilPlages: PLAGES_GOLDEN,
    materielDispo: MATERIEL_GOLDEN,
    mappingMateriel: MAPPING_GOLDEN,
    idsRecemmentUsees: new Set(["G02"]),
    saisonActive: saison,
    feteActive: fete,
    tempsFort: (cle) => TEMPS_FORTS[cle] ?? null,
    rng: rngGraine(graine),
    maintenant: new Date(2026, 2, 8, 18, 0),
  };
}
