// Quick material capture on the phone: photograph an object, name it, and leave the rest of its
// card for the computer.
import type { pwaMateriel as fr } from "../fr/s09-pwa-materiel";

export const pwaMateriel: Record<keyof typeof fr, string> = {
  "pwa.materiel.prendre_photo": "take the photo",
  "pwa.materiel.reprendre": "retake",
  "pwa.materiel.photo_alt": "photo of {{nom}}",
  "pwa.materiel.camera_erreur": "the camera isn't available: choose a picture from the gallery instead.",
  "pwa.materiel.categorie_label": "category (optional)",
  "pwa.materiel.categorie_placeholder": "to sort later",
  "pwa.materiel.quantite_label": "quantity",
  "pwa.materiel.notes_label": "a word about the item (optional)",
  "pwa.materiel.deja_existant": "an item already has this name. save it anyway?",
  "pwa.materiel.ajouter_autre": "photograph another item",
  "pwa.materiel.aucun_resultat": "no item matches ‘{{label}}’.",
  "pwa.materiel.total": "items in your materials: {{n}}",
  "pwa.materiel.nouveaux": "added from this phone",
  "pwa.materiel.detail_titre": "item card",
};
