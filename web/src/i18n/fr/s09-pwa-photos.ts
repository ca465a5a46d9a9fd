// Photos of the moment on the phone: choosing the child, the limit per slot, the report flag,
// the gallery filters and where each photo stands on its way to the computer.

export const pwaPhotos = {
  "pwa.photos.reprendre": "reprendre la photo",
  "pwa.photos.apercu_alt": "aperçu de la photo",
  "pwa.photos.compression": "préparation de la photo…",
  "pwa.photos.trop_lourde": "cette image est trop lourde ou illisible. essayez une autre photo.",
  "pwa.photos.enfant_placeholder": "choisir un enfant",
  "pwa.photos.enfant_manquant": "choisissez d'abord l'enfant sur la photo.",
  "pwa.photos.sans_autorisation_badge": "pas de photo",
  "pwa.photos.limite_info": "{{max}} photos au plus par enfant et par moment de la journée.",
  "pwa.photos.restantes": "photos encore possibles pour ce moment : {{n}}",
  "pwa.photos.inclure_oui": "dans le compte-rendu",
  "pwa.photos.inclure_non": "pas dans le compte-rendu",
  "pwa.photos.modifier_legende": "modifier la légende",
  "pwa.photos.filtre_tous": "tous les enfants",
  "pwa.photos.filtre_enfant": "photos de {{prenom}}",
  "pwa.photos.prise_a": "prise à {{heure}}",
  "pwa.photos.envoi_en_attente": "en attente de synchronisation",
  "pwa.photos.envoyee": "envoyée dans votre cloud",
  "pwa.photos.effacee_bientot": "s'effacera de ce téléphone le {{date}}",
};
