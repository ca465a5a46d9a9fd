// Quick material capture on the phone: photograph an object, name it, and leave the rest of its
// card for the computer.
import type { pwaMateriel as fr } from "../fr/s09-pwa-materiel";

export const pwaMateriel: Record<keyof typeof fr, string> = {
  "pwa.materiel.prendre_photo": "hacer la foto",
  "pwa.materiel.reprendre": "repetir",
  "pwa.materiel.photo_alt": "foto de {{nom}}",
  "pwa.materiel.camera_erreur": "la cámara no está disponible: elige mejor una imagen de la galería.",
  "pwa.materiel.categorie_label": "categoría (opcional)",
  "pwa.materiel.categorie_placeholder": "para clasificar más tarde",
  "pwa.materiel.quantite_label": "cantidad",
  "pwa.materiel.notes_label": "unas palabras sobre el objeto (opcional)",
  "pwa.materiel.deja_existant": "ya hay un objeto con este nombre. ¿guardarlo de todos modos?",
  "pwa.materiel.ajouter_autre": "fotografiar otro objeto",
  "pwa.materiel.aucun_resultat": "ningún objeto coincide con «{{label}}».",
  "pwa.materiel.total": "objetos en tu material: {{n}}",
  "pwa.materiel.nouveaux": "añadidos desde este móvil",
  "pwa.materiel.detail_titre": "ficha del objeto",
};
