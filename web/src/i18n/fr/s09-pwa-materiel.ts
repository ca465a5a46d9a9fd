// Quick material capture on the phone: photograph an object, name it, and leave the rest of its
// card for the computer.

export const pwaMateriel = {
  "pwa.materiel.prendre_photo": "prendre la photo",
  "pwa.materiel.reprendre": "reprendre",
  "pwa.materiel.photo_alt": "photo de {{nom}}",
  "pwa.materiel.camera_erreur": "l'appareil photo n'est pas disponible : choisissez plutôt une image de la galerie.",
  "pwa.materiel.categorie_label": "catégorie (facultatif)",
  "pwa.materiel.categorie_placeholder": "à classer plus tard",
  "pwa.materiel.quantite_label": "quantité",
  "pwa.materiel.notes_label": "un mot sur l'objet (facultatif)",
  "pwa.materiel.deja_existant": "un objet porte déjà ce nom. l'enregistrer quand même ?",
  "pwa.materiel.ajouter_autre": "photographier un autre objet",
  "pwa.materiel.aucun_resultat": "aucun objet ne correspond à « {{label}} ».",
  "pwa.materiel.total": "objets dans votre matériel : {{n}}",
  "pwa.materiel.nouveaux": "ajoutés depuis ce téléphone",
  "pwa.materiel.detail_titre": "fiche de l'objet",
};
