// Photos of the moment on the phone: choosing the child, the limit per slot, the report flag,
// the gallery filters and where each photo stands on its way to the computer.
import type { pwaPhotos as fr } from "../fr/s09-pwa-photos";

export const pwaPhotos: Record<keyof typeof fr, string> = {
  "pwa.photos.reprendre": "repetir la foto",
  "pwa.photos.apercu_alt": "vista previa de la foto",
  "pwa.photos.compression": "preparando la foto…",
  "pwa.photos.trop_lourde": "esta imagen es demasiado grande o no se puede leer. prueba con otra foto.",
  "pwa.photos.enfant_placeholder": "elegir un niño",
  "pwa.photos.enfant_manquant": "elige primero al niño o la niña de la foto.",
  "pwa.photos.sans_autorisation_badge": "sin fotos",
  "pwa.photos.limite_info": "{{max}} fotos como máximo por niño y por momento del día.",
  "pwa.photos.restantes": "fotos que aún puedes hacer en este momento: {{n}}",
  "pwa.photos.inclure_oui": "en el informe",
  "pwa.photos.inclure_non": "fuera del informe",
  "pwa.photos.modifier_legende": "editar el pie de foto",
  "pwa.photos.filtre_tous": "todos los niños",
  "pwa.photos.filtre_enfant": "fotos de {{prenom}}",
  "pwa.photos.prise_a": "hecha a las {{heure}}",
  "pwa.photos.envoi_en_attente": "pendiente de sincronizar",
  "pwa.photos.envoyee": "enviada a tu nube",
  "pwa.photos.effacee_bientot": "se borrará de este móvil el {{date}}",
};
