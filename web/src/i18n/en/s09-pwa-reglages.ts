// The phone's settings: sync status and conflicts, the data kept on the phone, and about.
import type { pwaReglages as fr } from "../fr/s09-pwa-reglages";

export const pwaReglages: Record<keyof typeof fr, string> = {
  "pwa.reglages.title": "settings",
  "pwa.reglages.langue_label": "language",
  "pwa.reglages.appareil_label": "this phone",
  "pwa.reglages.sync.last_sync_now": "just now",
  "pwa.reglages.sync.last_sync_relative": "{{n}} min ago",
  "pwa.reglages.sync.pending_hint": "these changes will go to your cloud as soon as there's a connection.",
  "pwa.reglages.sync.offline": "offline: syncing will resume when the connection is back.",
  "pwa.reglages.sync.done": "sync complete.",
  "pwa.reglages.sync.error": "the sync didn't go through. your changes stay on this phone; try again later.",
  "pwa.reglages.sync.received": "changes received from the computer: {{n}}",
  "pwa.reglages.sync.auto_label": "sync automatically",
  "pwa.reglages.sync.auto_hint": "when the app opens and after each save, whenever there's a connection.",
  "pwa.reglages.sync.conflicts_title_one": "{{count}} conflicting change to sort out",
  "pwa.reglages.sync.conflicts_title_other": "{{count}} conflicting changes to sort out",
  "pwa.reglages.sync.conflicts_description":
    "the same record was changed on both devices. your version has been kept for now; choose which one to keep.",
  "pwa.reglages.sync.keep_mine": "keep my version",
  "pwa.reglages.sync.take_computer": "use the computer's version",
  "pwa.reglages.sync.conflict_resolved": "conflict sorted.",
  "pwa.reglages.stockage_titre": "data on this phone",
  "pwa.reglages.stockage_photos": "photos from the last 30 days: {{n}}",
  "pwa.reglages.stockage_vider": "erase this phone's data",
  "pwa.reglages.stockage_vider_confirm":
    "erase all the data on this phone? your records stay on the computer and in your cloud, but changes not yet sent will be lost, and you'll need to link the phone again.",
  "pwa.reglages.stockage_vide": "this phone's data has been erased.",
  "pwa.reglages.apropos.titre": "about",
  "pwa.reglages.apropos.version": "mobile app version {{version}}",
  "pwa.reglages.apropos.aide": "need help? the full help centre is on your computer.",
  "pwa.reglages.apropos.confidentialite":
    "your records only travel through your personal cloud, encrypted: nobody else can read them.",
};
