// Quick material capture on the phone: photograph an object, name it, and leave the rest of its
// card for the computer.
import type { pwaMateriel as fr } from "../fr/s09-pwa-materiel";

export const pwaMateriel: Record<keyof typeof fr, string> = {
  "pwa.materiel.prendre_photo": "Foto aufnehmen",
  "pwa.materiel.reprendre": "Neu aufnehmen",
  "pwa.materiel.photo_alt": "Foto von {{nom}}",
  "pwa.materiel.camera_erreur": "Die Kamera ist nicht verfügbar: Wählen Sie stattdessen ein Bild aus der Galerie.",
  "pwa.materiel.categorie_label": "Kategorie (optional)",
  "pwa.materiel.categorie_placeholder": "Später einordnen",
  "pwa.materiel.quantite_label": "Anzahl",
  "pwa.materiel.notes_label": "Ein paar Worte zum Gegenstand (optional)",
  "pwa.materiel.deja_existant": "Ein Gegenstand trägt schon diesen Namen. Trotzdem speichern?",
  "pwa.materiel.ajouter_autre": "Einen weiteren Gegenstand fotografieren",
  "pwa.materiel.aucun_resultat": "Kein Gegenstand passt zu „{{label}}“.",
  "pwa.materiel.total": "Gegenstände in Ihrem Material: {{n}}",
  "pwa.materiel.nouveaux": "Von diesem Handy hinzugefügt",
  "pwa.materiel.detail_titre": "Karte des Gegenstands",
};
