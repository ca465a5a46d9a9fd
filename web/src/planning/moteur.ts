// The planning engine as its callers see it: pure functions over the records of `modele`.
export { buildAlertes, planningAlertMessage, type Traduction } from "./alertes";
export { autreIdeePourPlage, choisirActivitePourPlage, raisonsDuChoix } from "./choix";
export { genererPlanning, NOMBRE_JOURS_MAX } from "./generation";
export {
  activiteChoisie,
  demiJourneeDe,
  enfantsDeLaDemiJournee,
  enfantsPresentsLeJour,
  type DemiJournee,
} from "./jourPlanifie";
export * from "./modele";
export { BONUS_SAISON, scoreActivite } from "./score";
export { computeStatistiques } from "./statistiques";
