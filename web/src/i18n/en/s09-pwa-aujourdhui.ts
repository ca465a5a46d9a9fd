// The today screen on the phone: who is there, the day's slots as they pass, the group's mood
// (chosen on the computer) and where each child's report stands.
import type { pwaAujourdhui as fr } from "../fr/s09-pwa-aujourdhui";

export const pwaAujourdhui: Record<keyof typeof fr, string> = {
  "pwa.aujourdhui.enfants_presents": "children here today",
  "pwa.aujourdhui.enfant_absent": "not here today",
  "pwa.aujourdhui.enfant_matin": "morning",
  "pwa.aujourdhui.enfant_aprem": "afternoon",
  "pwa.aujourdhui.enfant_horaires": "from {{from}} to {{to}}",
  "pwa.aujourdhui.enfant_sieste": "nap around {{heure}}",
  "pwa.aujourdhui.enfant_allergies": "watch out, allergies: {{label}}",
  "pwa.aujourdhui.voir_fiche_enfant": "see {{prenom}}'s record",
  "pwa.aujourdhui.plages_titre": "today's plan",
  "pwa.aujourdhui.plage.en_cours": "right now",
  "pwa.aujourdhui.plage.a_venir": "coming up",
  "pwa.aujourdhui.plage.terminee": "done",
  "pwa.aujourdhui.plage.photos_prises": "photos taken: {{n}}",
  "pwa.aujourdhui.detail.age": "for children from {{age}}",
  "pwa.aujourdhui.detail.aucun_materiel": "nothing special needed.",
  "pwa.aujourdhui.humeur.titre": "the group's mood",
  "pwa.aujourdhui.humeur.actuelle": "today: {{label}}",
  "pwa.aujourdhui.humeur.sur_ordinateur": "to change the mood and rebuild the plan, use your computer.",
  "pwa.aujourdhui.hors_ligne": "plan kept on this phone: you can still read it without a connection.",
  "pwa.aujourdhui.jour_non_travaille": "no childminding today: enjoy your day!",
  "pwa.aujourdhui.compte_rendu_ouvrir": "fill in",
  "pwa.aujourdhui.compte_rendu_fait": "filled in",
  "pwa.aujourdhui.compte_rendu_a_faire": "to fill in",
  "pwa.aujourdhui.erreur_chargement": "today's plan couldn't be shown. try again?",
};
