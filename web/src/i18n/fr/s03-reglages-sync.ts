// Connection errors, the phone pairing section and the synchronisation section.

export const reglagesSync = {
  "reglages.sync.connect_error_busy": "une connexion est déjà en cours. patientez quelques instants, puis réessayez.",
  "reglages.sync.connect_error_cancelled": "connexion annulée : une nouvelle tentative vient d'être lancée.",
  "reglages.sync.connect_error_timeout":
    "le délai de connexion a expiré. relancez la connexion, puis validez l'autorisation dans votre navigateur.",
  "reglages.sync.connect_error_denied":
    "l'autorisation a été refusée dans le navigateur. relancez la connexion et acceptez l'accès pour que la synchronisation puisse fonctionner.",
  "reglages.sync.connect_error_state":
    "la réponse reçue ne correspond pas à la connexion en cours : un ancien onglet de connexion est peut-être resté ouvert. fermez-les tous, puis relancez la connexion.",
  "reglages.sync.connect_error_unknown": "la connexion n'a pas pu aboutir. réessayez dans un instant.",

  "reglages.sync.pwa_title": "{{product}} mobile",
  "reglages.sync.pwa_description":
    "retrouvez votre journée sur votre téléphone : le programme du jour, les photos du moment et les fiches de vos p'tits loups, toujours à portée de main.",
  "reglages.sync.pwa_connect_device_title": "connecter un appareil",
  "reglages.sync.pwa_connect_device_description":
    "générez un code, puis scannez-le avec votre téléphone. vos données passent ensuite par votre propre cloud, chiffrées.",
  "reglages.sync.pwa_generate_qr_btn": "générer un qr code de connexion",
  "reglages.sync.pwa_generating": "génération du qr code…",
  "reglages.sync.pwa_error_title": "impossible de générer le code",
  "reglages.sync.pwa_step1":
    "ouvrez l'appareil photo de votre téléphone et scannez le qr code à gauche, ou tapez cette adresse dans votre navigateur :",
  "reglages.sync.pwa_step2": "quand le téléphone le demande, saisissez le code à 6 chiffres ci-dessous :",
  "reglages.sync.pwa_pin_aria": "code de connexion : {{pin}}",
  "reglages.sync.pwa_step3":
    "connectez ensuite le même compte Google Drive ou Dropbox sur le téléphone : la synchronisation démarre toute seule.",
  "reglages.sync.pwa_expires_prefix": "ce code expire dans",
  "reglages.sync.pwa_expires_suffix": "min",
  "reglages.sync.pwa_refresh_btn": "générer un autre code",
  "reglages.sync.pwa_qr_expired_title": "le qr code a expiré",
  "reglages.sync.pwa_qr_expired_description":
    "pour des raisons de sécurité, le code n'est valable que {{n}} minutes. générez-en un nouveau pour réessayer.",
  "reglages.sync.pwa_generate_new_code_btn": "générer un nouveau code",

  "reglages.sync.your_cloud": "votre cloud",
  "reglages.sync.table_enfants": "fiche enfant",
  "reglages.sync.table_materiel": "matériel",
  "reglages.sync.table_planning": "planning",
  "reglages.sync.table_photos_moment": "photo du moment",
  "reglages.sync.table_profil_am": "profil",
  "reglages.sync.table_ratings": "appréciation d’activité",
  "reglages.sync.table_comptes_rendus_jour": "compte-rendu du jour",
  "reglages.sync.table_settings": "réglage partagé",
  "reglages.sync.title": "synchronisation",
  "reglages.sync.description":
    "synchronisez vos enfants, votre matériel et vos plannings entre cet ordinateur et votre téléphone, via votre cloud personnel. vos données restent dans votre espace privé.",
  "reglages.sync.loading": "chargement…",
  "reglages.sync.connected_to": "connecté à {{provider}}",
  "reglages.sync.last_sync_label": "dernière synchro",
  "reglages.sync.never": "jamais",
  "reglages.sync.pending_label": "en attente d'envoi",
  "reglages.sync.up_to_date": "à jour",
  "reglages.sync.pending_count_one": "{{count}} modification",
  "reglages.sync.pending_count_other": "{{count}} modifications",
  "reglages.sync.folder_label": "dossier",
  "reglages.sync.sync_now_btn": "synchroniser maintenant",
  "reglages.sync.syncing": "synchronisation…",
  "reglages.sync.progress_one": "envoi en cours : {{sent}} sur {{count}} modification",
  "reglages.sync.progress_other": "envoi en cours : {{sent}} sur {{count}} modifications",
  "reglages.sync.cycle_failed":
    "la synchronisation n'a pas pu aller jusqu'au bout. vos modifications sont gardées et repartiront au prochain essai : vérifiez la connexion à internet, puis réessayez.",
  "reglages.sync.keychain_unavailable":
    "le trousseau de mots de passe de votre session ne répond pas, or c'est lui qui garde la clé de votre connexion au cloud. ouvrez votre session comme d'habitude (le trousseau se déverrouille avec elle), puis réessayez : vos modifications sont gardées.",
  "reglages.sync.grant_refused":
    "votre compte {{provider}} ne donne plus accès à Grelune (autorisation retirée ou expirée). déconnectez-le ci-dessous, puis connectez-le de nouveau : vos données locales ne bougent pas.",
  "reglages.sync.resend_library_btn": "renvoyer toute la bibliothèque (photos comprises)",
  "reglages.sync.disconnect_btn": "déconnecter",
  "reglages.sync.disconnect_confirm": "déconnecter le cloud ? vos données locales restent sur cet ordinateur.",
  "reglages.sync.resend_library_hint":
    "utile si le téléphone semble incomplet : toutes vos fiches repartent, photos comprises. cela peut prendre quelques minutes.",
  "reglages.sync.no_cloud_title": "aucun cloud connecté",
  "reglages.sync.no_cloud_description":
    "connectez votre Google Drive pour retrouver vos données sur votre téléphone. {{product}} enverra votre bibliothèque actuelle à la première synchronisation.",
  "reglages.sync.connect_google_btn": "connecter mon Google Drive",
  "reglages.sync.connect_dropbox_btn": "connecter mon Dropbox",
  "reglages.sync.connect_choice_hint":
    "pas de compte Google ? connectez plutôt votre Dropbox — la synchronisation fonctionne exactement pareil.",
  "reglages.sync.connecting": "connexion…",
  "reglages.sync.connect_error_title": "connexion impossible",
  "reglages.sync.encryption_incomplete_title": "chiffrement à renouveler entre vos appareils",
  "reglages.sync.encryption_incomplete_desc":
    "certaines données de votre autre appareil sont arrivées sans chiffrement ou n'ont pas pu être ouvertes. générez un nouveau code dans « appli mobile » et scannez-le avec votre téléphone : vos deux appareils partageront de nouveau la même clé.",
  "reglages.sync.conflicts_title_one": "{{count}} modification en conflit à arbitrer",
  "reglages.sync.conflicts_title_other": "{{count}} modifications en conflit à arbitrer",
  "reglages.sync.conflicts_description":
    "la même fiche a été modifiée sur les deux appareils. votre version a été conservée ; choisissez laquelle garder.",
  "reglages.sync.conflict_both_sides": "modifiée des deux côtés",
  "reglages.sync.keep_mine": "garder ma version",
  "reglages.sync.take_other": "prendre l'autre",
};
