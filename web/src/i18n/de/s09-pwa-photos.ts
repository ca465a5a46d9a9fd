// Photos of the moment on the phone: choosing the child, the limit per slot, the report flag,
// the gallery filters and where each photo stands on its way to the computer.
import type { pwaPhotos as fr } from "../fr/s09-pwa-photos";

export const pwaPhotos: Record<keyof typeof fr, string> = {
  "pwa.photos.reprendre": "Foto neu aufnehmen",
  "pwa.photos.apercu_alt": "Vorschau des Fotos",
  "pwa.photos.compression": "Foto wird vorbereitet …",
  "pwa.photos.trop_lourde": "Dieses Bild ist zu groß oder nicht lesbar. Versuchen Sie ein anderes Foto.",
  "pwa.photos.enfant_placeholder": "Kind auswählen",
  "pwa.photos.enfant_manquant": "Wählen Sie zuerst das Kind auf dem Foto aus.",
  "pwa.photos.sans_autorisation_badge": "Keine Fotos",
  "pwa.photos.limite_info": "Höchstens {{max}} Fotos pro Kind und Tagesabschnitt.",
  "pwa.photos.restantes": "Noch mögliche Fotos für diesen Moment: {{n}}",
  "pwa.photos.inclure_oui": "Im Tagesbericht",
  "pwa.photos.inclure_non": "Nicht im Tagesbericht",
  "pwa.photos.modifier_legende": "Bildunterschrift bearbeiten",
  "pwa.photos.filtre_tous": "Alle Kinder",
  "pwa.photos.filtre_enfant": "Fotos von {{prenom}}",
  "pwa.photos.prise_a": "Aufgenommen um {{heure}}",
  "pwa.photos.envoi_en_attente": "Wartet auf Synchronisierung",
  "pwa.photos.envoyee": "In Ihre Cloud übertragen",
  "pwa.photos.effacee_bientot": "Wird am {{date}} von diesem Handy gelöscht",
};
