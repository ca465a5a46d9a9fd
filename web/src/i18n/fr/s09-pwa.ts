// Section 9: pwa — texts of the phone application built from the same code. The desktop shows
// only pwa.reglages.sync.connect_error_origin; the rest follows the phone's own screens.
import { pwaAppli } from "./s09-pwa-appli";
import { pwaAujourdhui } from "./s09-pwa-aujourdhui";
import { pwaCompteRendu } from "./s09-pwa-compte-rendu";
import { pwaJumelage } from "./s09-pwa-jumelage";
import { pwaMateriel } from "./s09-pwa-materiel";
import { pwaPhotos } from "./s09-pwa-photos";
import { pwaReglages } from "./s09-pwa-reglages";

export const pwa = {
  "pwa.nav.aria": "navigation principale",
  "pwa.nav.aujourdhui": "aujourd'hui",
  "pwa.nav.photos": "photos",
  "pwa.nav.materiel": "matériel",
  "pwa.nav.reglages": "réglages",

  "pwa.common.loading": "chargement…",
  "pwa.common.retry": "réessayer",
  "pwa.common.cancel": "annuler",
  "pwa.common.save": "enregistrer",
  "pwa.common.close": "fermer",
  "pwa.common.delete": "supprimer",
  "pwa.common.offline": "pas de réseau pour l'instant : vos changements partiront à la prochaine synchronisation.",
  ...pwaAppli,

  "pwa.pair.title": "relier ce téléphone à votre ordinateur",
  "pwa.pair.intro": "saisissez le code à 6 chiffres affiché sur l'écran « appli mobile » de votre ordinateur.",
  "pwa.pair.pin_label": "code à 6 chiffres",
  "pwa.pair.confirm": "relier ce téléphone",
  "pwa.pair.checking": "vérification du code…",
  "pwa.pair.error_pin": "ce code ne correspond pas. vérifiez les chiffres affichés sur l'ordinateur.",
  "pwa.pair.error_expired":
    "ce qr code a expiré. générez-en un nouveau sur l'ordinateur, puis scannez-le à nouveau.",
  "pwa.pair.error_link": "ce lien de connexion est incomplet. scannez à nouveau le qr code affiché sur l'ordinateur.",
  "pwa.pair.success_title": "c'est relié !",
  "pwa.pair.success_body":
    "dernière étape : connectez le même compte Google Drive ou Dropbox que sur votre ordinateur.",
  "pwa.pair.next_btn": "connecter mon cloud",
  "pwa.pair.not_paired_title": "ce téléphone n'est pas encore relié",
  "pwa.pair.not_paired_body":
    "sur votre ordinateur, ouvrez réglages → appli mobile, puis scannez le qr code avec ce téléphone.",
  "pwa.pair.paired_since": "relié à votre ordinateur depuis le {{date}}",
  ...pwaJumelage,

  "pwa.reglages.sync.title": "synchronisation",
  "pwa.reglages.sync.description":
    "votre téléphone et votre ordinateur échangent leurs fiches par votre cloud personnel, chiffrées.",
  "pwa.reglages.sync.connected_to": "connecté à {{provider}}",
  "pwa.reglages.sync.last_sync_label": "dernière synchro",
  "pwa.reglages.sync.never": "jamais",
  "pwa.reglages.sync.pending_label": "en attente d'envoi",
  "pwa.reglages.sync.up_to_date": "à jour",
  "pwa.reglages.sync.pending_count_one": "{{count}} modification",
  "pwa.reglages.sync.pending_count_other": "{{count}} modifications",
  "pwa.reglages.sync.sync_now_btn": "synchroniser maintenant",
  "pwa.reglages.sync.syncing": "synchronisation…",
  "pwa.reglages.sync.disconnect_btn": "déconnecter",
  "pwa.reglages.sync.disconnect_confirm":
    "déconnecter le cloud ? les fiches déjà présentes sur ce téléphone y restent.",
  "pwa.reglages.sync.no_cloud_title": "aucun cloud connecté",
  "pwa.reglages.sync.no_cloud_description":
    "connectez le même compte que sur votre ordinateur pour retrouver vos enfants, votre matériel et votre planning.",
  "pwa.reglages.sync.connect_google_btn": "connecter mon Google Drive",
  "pwa.reglages.sync.connect_dropbox_btn": "connecter mon Dropbox",
  "pwa.reglages.sync.connecting": "connexion…",
  "pwa.reglages.sync.connect_error_title": "connexion impossible",
  "pwa.reglages.sync.connect_error_origin":
    "cette adresse n'est pas autorisée pour la connexion Google. ouvrez l'application depuis {{canonical}}, puis relancez la connexion.",
  "pwa.reglages.sync.reauth_title": "reconnexion Google nécessaire",
  "pwa.reglages.sync.reauth_description":
    "Google demande de confirmer à nouveau l'accès. reconnectez votre Google Drive pour reprendre la synchronisation.",
  "pwa.reglages.sync.reauth_btn": "reconnecter mon Google Drive",
  "pwa.reglages.sync.key_missing":
    "ce téléphone n'a pas encore la clé de chiffrement de vos échanges : reliez-le à votre ordinateur avec le qr code.",
  ...pwaReglages,

  "pwa.aujourdhui.bonjour_prenom": "bonjour {{prenom}} !",
  "pwa.aujourdhui.bonjour": "bonjour !",
  "pwa.aujourdhui.enfants_prevus_one": "{{count}} enfant prévu",
  "pwa.aujourdhui.enfants_prevus_other": "{{count}} enfants prévus",
  "pwa.aujourdhui.chargement": "je regarde le programme du jour…",
  "pwa.aujourdhui.no_planning":
    "la journée n'est pas encore préparée. générez-la sur votre ordinateur : elle arrivera ici à la prochaine synchronisation.",
  "pwa.aujourdhui.no_children": "aucun enfant n'est prévu aujourd'hui. profitez-en pour souffler un peu ☕",
  "pwa.aujourdhui.mis_a_jour": "mis à jour le {{date}}",
  "pwa.aujourdhui.actualiser": "actualiser",
  "pwa.aujourdhui.plage.aucune_activite": "— aucune activité proposée",
  "pwa.aujourdhui.plage.details": "détails",
  "pwa.aujourdhui.plage.photo_btn": "photo du moment",
  "pwa.aujourdhui.detail.materiel_necessaire": "matériel nécessaire",
  "pwa.aujourdhui.detail.comment_faire": "comment faire",
  "pwa.aujourdhui.detail.vigilance": "vigilance",
  "pwa.aujourdhui.detail.fermer": "fermer",
  "pwa.aujourdhui.compte_rendu_titre": "compte-rendu du jour",
  "pwa.aujourdhui.compte_rendu_desc": "un petit mot pour chaque famille, à remplir au fil de la journée.",
  ...pwaAujourdhui,

  "pwa.photos.title": "photos du moment",
  "pwa.photos.description":
    "une photo prise pendant la journée, pour un enfant : elle pourra rejoindre son compte-rendu.",
  "pwa.photos.prendre": "prendre une photo",
  "pwa.photos.choisir": "choisir dans la galerie",
  "pwa.photos.enfant_label": "pour quel enfant ?",
  "pwa.photos.moment_label": "à quel moment ?",
  "pwa.photos.moment_journee": "la journée (hors activité)",
  "pwa.photos.legende_label": "légende (facultatif)",
  "pwa.photos.legende_placeholder": "ce qui se passe sur la photo…",
  "pwa.photos.inclure_label": "mettre dans le compte-rendu",
  "pwa.photos.inclure_hint": "les deux premières photos cochées rejoignent le compte-rendu du jour.",
  "pwa.photos.enregistrer": "enregistrer la photo",
  "pwa.photos.enregistree": "photo enregistrée.",
  "pwa.photos.erreur": "hmm, la photo n'a pas pu être enregistrée. réessayez ?",
  "pwa.photos.trop_de_photos":
    "{{max}} photos maximum pour cette activité : retirez-en une pour en ajouter une autre.",
  "pwa.photos.autorisation_refusee":
    "les parents de {{prenom}} n'ont pas autorisé les photos : vérifiez les autorisations parentales sur sa fiche.",
  "pwa.photos.camera_erreur": "impossible d'accéder à l'appareil photo. vérifiez les autorisations du navigateur.",
  "pwa.photos.aucune": "aucune photo aujourd'hui pour le moment.",
  "pwa.photos.photo_alt": "photo de {{prenom}}",
  "pwa.photos.legende_enregistree": "légende enregistrée.",
  "pwa.photos.supprimer_titre": "supprimer cette photo ?",
  "pwa.photos.supprimer_description": "elle disparaîtra aussi de votre ordinateur à la prochaine synchronisation.",
  "pwa.photos.supprimer_confirmer": "oui, supprimer",
  "pwa.photos.supprimee": "photo supprimée.",
  "pwa.photos.conservation": "les photos restent 30 jours sur ce téléphone, puis s'effacent toutes seules.",
  ...pwaPhotos,

  "pwa.materiel.title": "mon matériel",
  "pwa.materiel.ajouter": "photographier un objet",
  "pwa.materiel.rechercher": "rechercher un objet par son nom",
  "pwa.materiel.vide":
    "aucun objet pour le moment. photographiez vos jouets et vos livres : ils rejoindront votre photothèque.",
  "pwa.materiel.nom_label": "nom de l'objet",
  "pwa.materiel.nom_placeholder": "par exemple : cubes en bois",
  "pwa.materiel.nom_manquant": "il manque le nom de l'objet.",
  "pwa.materiel.enregistrer": "enregistrer",
  "pwa.materiel.enregistre":
    "c'est noté : {{nom}}. vous compléterez sa fiche sur l'ordinateur, avec l'aide intelligente.",
  "pwa.materiel.erreur": "hmm, l'enregistrement n'a pas fonctionné. réessayez ?",
  "pwa.materiel.a_completer": "à compléter sur l'ordinateur",
  ...pwaMateriel,

  ...pwaCompteRendu,
};
