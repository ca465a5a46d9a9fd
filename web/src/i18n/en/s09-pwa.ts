// Section 9: pwa — texts of the phone application built from the same code. The desktop shows
// only pwa.reglages.sync.connect_error_origin; the rest follows the phone's own screens.
import type { pwa as fr } from "../fr/s09-pwa";
import { pwaAppli } from "./s09-pwa-appli";
import { pwaAujourdhui } from "./s09-pwa-aujourdhui";
import { pwaCompteRendu } from "./s09-pwa-compte-rendu";
import { pwaJumelage } from "./s09-pwa-jumelage";
import { pwaMateriel } from "./s09-pwa-materiel";
import { pwaPhotos } from "./s09-pwa-photos";
import { pwaReglages } from "./s09-pwa-reglages";

export const pwa: Record<keyof typeof fr, string> = {
  "pwa.nav.aria": "main navigation",
  "pwa.nav.aujourdhui": "today",
  "pwa.nav.photos": "photos",
  "pwa.nav.materiel": "materials",
  "pwa.nav.reglages": "settings",

  "pwa.common.loading": "loading…",
  "pwa.common.retry": "try again",
  "pwa.common.cancel": "cancel",
  "pwa.common.save": "save",
  "pwa.common.close": "close",
  "pwa.common.delete": "delete",
  "pwa.common.offline": "no connection right now: your changes will be sent at the next sync.",
  ...pwaAppli,

  "pwa.pair.title": "link this phone to your computer",
  "pwa.pair.intro": "enter the 6-digit code shown on the ‘mobile app’ screen of your computer.",
  "pwa.pair.pin_label": "6-digit code",
  "pwa.pair.confirm": "link this phone",
  "pwa.pair.checking": "checking the code…",
  "pwa.pair.error_pin": "this code doesn't match. check the digits shown on the computer.",
  "pwa.pair.error_expired": "this QR code has expired. create a new one on the computer, then scan it again.",
  "pwa.pair.error_link": "this connection link is incomplete. scan the QR code shown on the computer again.",
  "pwa.pair.success_title": "all linked!",
  "pwa.pair.success_body": "last step: connect the same Google Drive or Dropbox account as on your computer.",
  "pwa.pair.next_btn": "connect my cloud",
  "pwa.pair.not_paired_title": "this phone isn't linked yet",
  "pwa.pair.not_paired_body": "on your computer, open settings → mobile app, then scan the QR code with this phone.",
  "pwa.pair.paired_since": "linked to your computer since {{date}}",
  ...pwaJumelage,

  "pwa.reglages.sync.title": "sync",
  "pwa.reglages.sync.description":
    "your phone and your computer exchange their records through your personal cloud, encrypted.",
  "pwa.reglages.sync.connected_to": "connected to {{provider}}",
  "pwa.reglages.sync.last_sync_label": "last sync",
  "pwa.reglages.sync.never": "never",
  "pwa.reglages.sync.pending_label": "waiting to be sent",
  "pwa.reglages.sync.up_to_date": "up to date",
  "pwa.reglages.sync.pending_count_one": "{{count}} change pending",
  "pwa.reglages.sync.pending_count_other": "{{count}} changes pending",
  "pwa.reglages.sync.sync_now_btn": "sync now",
  "pwa.reglages.sync.syncing": "syncing…",
  "pwa.reglages.sync.disconnect_btn": "disconnect",
  "pwa.reglages.sync.disconnect_confirm": "disconnect the cloud? the records already on this phone will stay here.",
  "pwa.reglages.sync.no_cloud_title": "no cloud connected",
  "pwa.reglages.sync.no_cloud_description":
    "connect the same account as on your computer to find your children, your materials and your plan here.",
  "pwa.reglages.sync.connect_google_btn": "connect my Google Drive",
  "pwa.reglages.sync.connect_dropbox_btn": "connect my Dropbox",
  "pwa.reglages.sync.connecting": "connecting…",
  "pwa.reglages.sync.connect_error_title": "couldn't connect",
  "pwa.reglages.sync.connect_error_origin":
    "this address isn't allowed for signing in with Google. open the app from {{canonical}}, then connect again.",
  "pwa.reglages.sync.reauth_title": "please reconnect to Google",
  "pwa.reglages.sync.reauth_description":
    "Google is asking you to confirm access again. reconnect your Google Drive to carry on syncing.",
  "pwa.reglages.sync.reauth_btn": "reconnect my Google Drive",
  "pwa.reglages.sync.key_missing":
    "this phone doesn't have the encryption key for your exchanges yet: link it to your computer with the QR code.",
  ...pwaReglages,

  "pwa.aujourdhui.bonjour_prenom": "hello {{prenom}}!",
  "pwa.aujourdhui.bonjour": "hello!",
  "pwa.aujourdhui.enfants_prevus_one": "{{count}} child expected",
  "pwa.aujourdhui.enfants_prevus_other": "{{count}} children expected",
  "pwa.aujourdhui.chargement": "looking at today's plan…",
  "pwa.aujourdhui.no_planning":
    "today isn't planned yet. create the plan on your computer: it will arrive here at the next sync.",
  "pwa.aujourdhui.no_children": "no children are expected today. time to catch your breath ☕",
  "pwa.aujourdhui.mis_a_jour": "updated on {{date}}",
  "pwa.aujourdhui.actualiser": "refresh",
  "pwa.aujourdhui.plage.aucune_activite": "— no activity suggested",
  "pwa.aujourdhui.plage.details": "details",
  "pwa.aujourdhui.plage.photo_btn": "photo of the moment",
  "pwa.aujourdhui.detail.materiel_necessaire": "materials needed",
  "pwa.aujourdhui.detail.comment_faire": "how to do it",
  "pwa.aujourdhui.detail.vigilance": "points to watch",
  "pwa.aujourdhui.detail.fermer": "close",
  "pwa.aujourdhui.compte_rendu_titre": "daily report",
  "pwa.aujourdhui.compte_rendu_desc": "a short note for each family, to fill in as the day goes on.",
  ...pwaAujourdhui,

  "pwa.photos.title": "photos of the moment",
  "pwa.photos.description": "a photo taken during the day, for one child: it can go into their report.",
  "pwa.photos.prendre": "take a photo",
  "pwa.photos.choisir": "choose from the gallery",
  "pwa.photos.enfant_label": "which child is it for?",
  "pwa.photos.moment_label": "which part of the day?",
  "pwa.photos.moment_journee": "the day in general (not an activity)",
  "pwa.photos.legende_label": "caption (optional)",
  "pwa.photos.legende_placeholder": "what's happening in the photo…",
  "pwa.photos.inclure_label": "add to the report",
  "pwa.photos.inclure_hint": "the first two ticked photos go into the day's report.",
  "pwa.photos.enregistrer": "save the photo",
  "pwa.photos.enregistree": "photo saved.",
  "pwa.photos.erreur": "hmm, the photo couldn't be saved. try again?",
  "pwa.photos.trop_de_photos": "{{max}} photos maximum for this activity: remove one to add another.",
  "pwa.photos.autorisation_refusee":
    "{{prenom}}'s parents haven't given permission for photos: check the parental permissions on their record.",
  "pwa.photos.camera_erreur": "the camera can't be reached. check the browser's permissions.",
  "pwa.photos.aucune": "no photos today yet.",
  "pwa.photos.photo_alt": "photo of {{prenom}}",
  "pwa.photos.legende_enregistree": "caption saved.",
  "pwa.photos.supprimer_titre": "delete this photo?",
  "pwa.photos.supprimer_description": "it will also disappear from your computer at the next sync.",
  "pwa.photos.supprimer_confirmer": "yes, delete",
  "pwa.photos.supprimee": "photo deleted.",
  "pwa.photos.conservation": "photos stay on this phone for 30 days, then delete themselves.",
  ...pwaPhotos,

  "pwa.materiel.title": "my materials",
  "pwa.materiel.ajouter": "photograph an item",
  "pwa.materiel.rechercher": "search for an item by name",
  "pwa.materiel.vide":
    "no items yet. photograph your toys and books: they'll join your materials library.",
  "pwa.materiel.nom_label": "item name",
  "pwa.materiel.nom_placeholder": "for example: wooden blocks",
  "pwa.materiel.nom_manquant": "the item needs a name.",
  "pwa.materiel.enregistrer": "save",
  "pwa.materiel.enregistre": "{{nom}} added. you can complete its card on the computer, with the smart assistant.",
  "pwa.materiel.erreur": "hmm, saving didn't work. try again?",
  "pwa.materiel.a_completer": "to complete on the computer",
  ...pwaMateriel,

  ...pwaCompteRendu,
};
