// The thirty-four festive days. Table order is the order of precedence when
// two of them fall on one day.
import { fixe, niemeJour, tableDates } from "./regles";
import type { ClinOeil, Palette, Portee, RegleDate } from "./types";

const DIMANCHE = 0;
const LUNDI = 1;
const JEUDI = 4;
const VENDREDI = 5;

const clair = (...couleurs: string[]): Palette => ({ couleurs, texte: "clair" });
const sombre = (...couleurs: string[]): Palette => ({ couleurs, texte: "sombre" });

function jour(
  id: string,
  portee: Portee,
  actifParDefaut: boolean,
  date: RegleDate,
  palette?: Palette,
): ClinOeil {
  return palette ? { id, portee, actifParDefaut, date, palette } : { id, portee, actifParDefaut, date };
}

export const CLINS_DOEIL: readonly ClinOeil[] = [
  jour("journee_du_sourire", "socle", true, niemeJour(10, VENDREDI, 1), clair("#FFD93D", "#F2A93B")),
  jour("journee_des_animaux", "socle", false, fixe(10, 4)),
  jour("journee_gentillesse", "socle", true, fixe(11, 13)),
  jour("bonhomme_de_neige", "socle", false, fixe(1, 18), sombre("#FFFFFF", "#A9CBE3", "#6E9CC4")),
  jour("journee_des_calins", "socle", true, fixe(1, 21), clair("#E8804A", "#F2A88C")),
  jour("saint_valentin_amitie", "socle", false, fixe(2, 14), clair("#D6455D", "#F2A0B0")),
  jour("saint_patrick", "en", false, fixe(3, 17), clair("#0E7A4C", "#FFFFFF", "#FF883E")),
  jour(
    "holi",
    "socle",
    false,
    tableDates(
      { "2026": "03-04", "2027": "03-22", "2028": "03-11", "2029": "03-01", "2030": "03-20" },
      { mois: 3, jour: 10 },
    ),
    clair("#E8467C", "#F5B700", "#21A0A0"),
  ),
  jour("poisson_avril", "socle", false, fixe(4, 1)),
  jour("journee_des_abeilles", "socle", false, fixe(5, 20), clair("#E8A317", "#C98A00")),
  jour("journee_des_oceans", "socle", false, fixe(6, 8), clair("#0B6E99", "#3FA9D6")),
  jour("journee_du_chat", "socle", false, fixe(8, 8)),
  jour("droits_enfant", "socle", false, fixe(11, 20), clair("#1CABE2", "#4EC3EE")),
  jour("dia_de_la_paz", "es", false, fixe(1, 30), sombre("#EDF3F8", "#C9DCEA", "#FFFFFF")),
  jour(
    "nouvel_an_chinois",
    "socle",
    false,
    tableDates(
      { "2026": "02-17", "2027": "02-06", "2028": "01-26", "2029": "02-13", "2030": "02-03" },
      { mois: 2, jour: 5 },
    ),
    clair("#D8232A", "#E8B923"),
  ),
  jour("erntedankfest", "de", false, niemeJour(10, DIMANCHE, 1)),
  jour("thanksgiving_canadien", "en", false, niemeJour(10, LUNDI, 2)),
  jour("la_castanyada", "es", false, fixe(10, 31)),
  jour("bonfire_night", "en", false, fixe(11, 5)),
  jour("thanksgiving_americain", "en", false, niemeJour(11, JEUDI, 4)),
  jour("nikolaus", "de", false, fixe(12, 6)),
  jour("saint_nicolas", "fr", false, fixe(12, 6)),
  jour("sainte_lucie", "de", false, fixe(12, 13)),
  jour(
    "hanoucca",
    "en",
    false,
    tableDates(
      { "2026": "12-05", "2027": "12-25", "2028": "12-13", "2029": "12-02", "2030": "12-21" },
      { mois: 12, jour: 10 },
    ),
  ),
  jour("nouvelle_annee", "socle", false, fixe(1, 1)),
  jour("reyes_magos", "es", false, fixe(1, 6)),
  jour("world_book_day", "en", false, niemeJour(3, JEUDI, 1)),
  jour("sant_jordi", "es", false, fixe(4, 23)),
  jour("muguet_1er_mai", "fr", false, fixe(5, 1)),
  jour("fete_des_meres_americaine", "en", false, niemeJour(5, DIMANCHE, 2)),
  jour("fete_de_la_musique", "fr", false, fixe(6, 21)),
  jour("fete_fin_annee", "socle", false, niemeJour(6, VENDREDI, -1)),
  jour("independence_day", "en", false, fixe(7, 4)),
  jour("quatorze_juillet", "fr", false, fixe(7, 14)),
];
