// The today screen on the phone: who is there, the day's slots as they pass, the group's mood
// (chosen on the computer) and where each child's report stands.

export const pwaAujourdhui = {
  "pwa.aujourdhui.enfants_presents": "enfants présents",
  "pwa.aujourdhui.enfant_absent": "absent·e aujourd'hui",
  "pwa.aujourdhui.enfant_matin": "le matin",
  "pwa.aujourdhui.enfant_aprem": "l'après-midi",
  "pwa.aujourdhui.enfant_horaires": "de {{from}} à {{to}}",
  "pwa.aujourdhui.enfant_sieste": "sieste vers {{heure}}",
  "pwa.aujourdhui.enfant_allergies": "attention, allergies : {{label}}",
  "pwa.aujourdhui.voir_fiche_enfant": "voir la fiche de {{prenom}}",
  "pwa.aujourdhui.plages_titre": "le programme du jour",
  "pwa.aujourdhui.plage.en_cours": "en ce moment",
  "pwa.aujourdhui.plage.a_venir": "à venir",
  "pwa.aujourdhui.plage.terminee": "terminé",
  "pwa.aujourdhui.plage.photos_prises": "photos prises : {{n}}",
  "pwa.aujourdhui.detail.age": "pour les enfants dès {{age}}",
  "pwa.aujourdhui.detail.aucun_materiel": "pas de matériel particulier.",
  "pwa.aujourdhui.humeur.titre": "l'humeur du groupe",
  "pwa.aujourdhui.humeur.actuelle": "aujourd'hui : {{label}}",
  "pwa.aujourdhui.humeur.sur_ordinateur":
    "pour changer d'humeur et reconstruire le programme, passez par votre ordinateur.",
  "pwa.aujourdhui.hors_ligne": "programme gardé sur ce téléphone : il reste consultable sans réseau.",
  "pwa.aujourdhui.jour_non_travaille": "pas d'accueil aujourd'hui : bonne journée !",
  "pwa.aujourdhui.compte_rendu_ouvrir": "remplir",
  "pwa.aujourdhui.compte_rendu_fait": "rempli",
  "pwa.aujourdhui.compte_rendu_a_faire": "à remplir",
  "pwa.aujourdhui.erreur_chargement": "impossible d'afficher le programme du jour. réessayez ?",
};
