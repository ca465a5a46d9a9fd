// The today screen on the phone: who is there, the day's slots as they pass, the group's mood
// (chosen on the computer) and where each child's report stands.
import type { pwaAujourdhui as fr } from "../fr/s09-pwa-aujourdhui";

export const pwaAujourdhui: Record<keyof typeof fr, string> = {
  "pwa.aujourdhui.enfants_presents": "niños presentes",
  "pwa.aujourdhui.enfant_absent": "hoy no viene",
  "pwa.aujourdhui.enfant_matin": "por la mañana",
  "pwa.aujourdhui.enfant_aprem": "por la tarde",
  "pwa.aujourdhui.enfant_horaires": "de {{from}} a {{to}}",
  "pwa.aujourdhui.enfant_sieste": "siesta hacia las {{heure}}",
  "pwa.aujourdhui.enfant_allergies": "atención, alergias: {{label}}",
  "pwa.aujourdhui.voir_fiche_enfant": "ver la ficha de {{prenom}}",
  "pwa.aujourdhui.plages_titre": "el programa del día",
  "pwa.aujourdhui.plage.en_cours": "ahora mismo",
  "pwa.aujourdhui.plage.a_venir": "más tarde",
  "pwa.aujourdhui.plage.terminee": "terminado",
  "pwa.aujourdhui.plage.photos_prises": "fotos hechas: {{n}}",
  "pwa.aujourdhui.detail.age": "para niños a partir de {{age}}",
  "pwa.aujourdhui.detail.aucun_materiel": "no hace falta material especial.",
  "pwa.aujourdhui.humeur.titre": "el ánimo del grupo",
  "pwa.aujourdhui.humeur.actuelle": "hoy: {{label}}",
  "pwa.aujourdhui.humeur.sur_ordinateur": "para cambiar el ánimo y rehacer el programa, usa tu ordenador.",
  "pwa.aujourdhui.hors_ligne": "programa guardado en este móvil: puedes consultarlo sin conexión.",
  "pwa.aujourdhui.jour_non_travaille": "hoy no hay niños en casa: ¡que tengas un buen día!",
  "pwa.aujourdhui.compte_rendu_ouvrir": "rellenar",
  "pwa.aujourdhui.compte_rendu_fait": "rellenado",
  "pwa.aujourdhui.compte_rendu_a_faire": "por rellenar",
  "pwa.aujourdhui.erreur_chargement": "no se puede mostrar el programa del día. ¿lo intentas de nuevo?",
};
