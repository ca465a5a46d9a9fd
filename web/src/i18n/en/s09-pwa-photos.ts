// Photos of the moment on the phone: choosing the child, the limit per slot, the report flag,
// the gallery filters and where each photo stands on its way to the computer.
import type { pwaPhotos as fr } from "../fr/s09-pwa-photos";

export const pwaPhotos: Record<keyof typeof fr, string> = {
  "pwa.photos.reprendre": "take it again",
  "pwa.photos.apercu_alt": "photo preview",
  "pwa.photos.compression": "getting the photo ready…",
  "pwa.photos.trop_lourde": "this picture is too large or can't be read. try another photo.",
  "pwa.photos.enfant_placeholder": "choose a child",
  "pwa.photos.enfant_manquant": "first choose the child in the photo.",
  "pwa.photos.sans_autorisation_badge": "no photos",
  "pwa.photos.limite_info": "at most {{max}} photos per child for each moment of the day.",
  "pwa.photos.restantes": "photos still possible for this moment: {{n}}",
  "pwa.photos.inclure_oui": "in the report",
  "pwa.photos.inclure_non": "not in the report",
  "pwa.photos.modifier_legende": "edit the caption",
  "pwa.photos.filtre_tous": "all children",
  "pwa.photos.filtre_enfant": "{{prenom}}'s photos",
  "pwa.photos.prise_a": "taken at {{heure}}",
  "pwa.photos.envoi_en_attente": "waiting to sync",
  "pwa.photos.envoyee": "sent to your cloud",
  "pwa.photos.effacee_bientot": "will be removed from this phone on {{date}}",
};
