// The phone's settings: sync status and conflicts, the data kept on the phone, and about.

export const pwaReglages = {
  "pwa.reglages.title": "réglages",
  "pwa.reglages.langue_label": "langue",
  "pwa.reglages.appareil_label": "ce téléphone",
  "pwa.reglages.sync.last_sync_now": "à l'instant",
  "pwa.reglages.sync.last_sync_relative": "il y a {{n}} min",
  "pwa.reglages.sync.pending_hint": "ces changements partiront vers votre cloud dès que le réseau le permettra.",
  "pwa.reglages.sync.offline": "hors ligne : la synchronisation reprendra au retour du réseau.",
  "pwa.reglages.sync.done": "synchronisation terminée.",
  "pwa.reglages.sync.error":
    "la synchronisation n'a pas abouti. vos changements restent sur ce téléphone ; réessayez plus tard.",
  "pwa.reglages.sync.received": "changements reçus de l'ordinateur : {{n}}",
  "pwa.reglages.sync.auto_label": "synchroniser automatiquement",
  "pwa.reglages.sync.auto_hint": "à l'ouverture de l'application et après chaque enregistrement, quand le réseau est là.",
  "pwa.reglages.sync.conflicts_title_one": "{{count}} modification en conflit à arbitrer",
  "pwa.reglages.sync.conflicts_title_other": "{{count}} modifications en conflit à arbitrer",
  "pwa.reglages.sync.conflicts_description":
    "la même fiche a été modifiée sur les deux appareils. votre version a été conservée ; choisissez laquelle garder.",
  "pwa.reglages.sync.keep_mine": "garder ma version",
  "pwa.reglages.sync.take_computer": "prendre celle de l'ordinateur",
  "pwa.reglages.sync.conflict_resolved": "conflit réglé.",
  "pwa.reglages.stockage_titre": "données de ce téléphone",
  "pwa.reglages.stockage_photos": "photos des 30 derniers jours : {{n}}",
  "pwa.reglages.stockage_vider": "effacer les données de ce téléphone",
  "pwa.reglages.stockage_vider_confirm":
    "effacer toutes les données de ce téléphone ? vos fiches restent sur l'ordinateur et dans votre cloud, mais les changements pas encore envoyés seront perdus, et il faudra relier le téléphone à nouveau.",
  "pwa.reglages.stockage_vide": "les données de ce téléphone ont été effacées.",
  "pwa.reglages.apropos.titre": "à propos",
  "pwa.reglages.apropos.version": "version {{version}} de l'application mobile",
  "pwa.reglages.apropos.aide": "besoin d'aide ? le centre d'aide complet est sur votre ordinateur.",
  "pwa.reglages.apropos.confidentialite":
    "vos fiches ne passent que par votre cloud personnel, chiffrées : personne d'autre ne peut les lire.",
};
