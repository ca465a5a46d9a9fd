// Connection errors, the phone pairing section and the synchronisation section.
import type { reglagesSync as fr } from "../fr/s03-reglages-sync";

export const reglagesSync: Record<keyof typeof fr, string> = {
  "reglages.sync.connect_error_busy": "a connection is already in progress. wait a moment, then try again.",
  "reglages.sync.connect_error_cancelled": "connection cancelled: a new attempt has just started.",
  "reglages.sync.connect_error_timeout":
    "the connection timed out. start connecting again, then approve access in your browser.",
  "reglages.sync.connect_error_denied":
    "access was refused in the browser. start connecting again and allow access so that sync can work.",
  "reglages.sync.connect_error_state":
    "the reply received doesn't match the connection in progress: an old sign-in tab may still be open. close them all, then start connecting again.",
  "reglages.sync.connect_error_unknown": "the connection couldn't be completed. try again in a moment.",

  "reglages.sync.pwa_title": "{{product}} on your phone",
  "reglages.sync.pwa_description":
    "take your day with you on your phone: today's plan, photos of the moment and your little ones' records, always to hand.",
  "reglages.sync.pwa_connect_device_title": "connect a device",
  "reglages.sync.pwa_connect_device_description":
    "create a code, then scan it with your phone. your data then travels through your own cloud, encrypted.",
  "reglages.sync.pwa_generate_qr_btn": "create a QR code to connect",
  "reglages.sync.pwa_generating": "creating the QR code…",
  "reglages.sync.pwa_error_title": "the code could not be created",
  "reglages.sync.pwa_step1":
    "open your phone's camera and scan the QR code on the left, or type this address into your browser:",
  "reglages.sync.pwa_step2": "when the phone asks, enter the 6-digit code below:",
  "reglages.sync.pwa_pin_aria": "connection code: {{pin}}",
  "reglages.sync.pwa_step3":
    "then connect the same Google Drive or Dropbox account on the phone: sync starts by itself.",
  "reglages.sync.pwa_expires_prefix": "this code expires in",
  "reglages.sync.pwa_expires_suffix": "min",
  "reglages.sync.pwa_refresh_btn": "create another code",
  "reglages.sync.pwa_qr_expired_title": "the QR code has expired",
  "reglages.sync.pwa_qr_expired_description":
    "for security reasons, the code is only valid for {{n}} minutes. create a new one to try again.",
  "reglages.sync.pwa_generate_new_code_btn": "create a new code",

  "reglages.sync.your_cloud": "your cloud",
  "reglages.sync.table_enfants": "child record",
  "reglages.sync.table_materiel": "item",
  "reglages.sync.table_planning": "plan",
  "reglages.sync.table_photos_moment": "photo of the moment",
  "reglages.sync.table_profil_am": "profile",
  "reglages.sync.table_ratings": "activity rating",
  "reglages.sync.table_comptes_rendus_jour": "daily report",
  "reglages.sync.table_settings": "shared setting",
  "reglages.sync.title": "sync",
  "reglages.sync.description":
    "sync your children, materials and plans between this computer and your phone, through your personal cloud. your data stays in your private space.",
  "reglages.sync.loading": "loading…",
  "reglages.sync.connected_to": "connected to {{provider}}",
  "reglages.sync.last_sync_label": "last sync",
  "reglages.sync.never": "never",
  "reglages.sync.pending_label": "waiting to be sent",
  "reglages.sync.up_to_date": "up to date",
  "reglages.sync.pending_count_one": "{{count}} change pending",
  "reglages.sync.pending_count_other": "{{count}} changes pending",
  "reglages.sync.folder_label": "folder",
  "reglages.sync.sync_now_btn": "sync now",
  "reglages.sync.syncing": "syncing…",
  "reglages.sync.progress_one": "sending: {{sent}} of {{count}} change",
  "reglages.sync.progress_other": "sending: {{sent}} of {{count}} changes",
  "reglages.sync.cycle_failed":
    "sync couldn't finish. your changes are kept and will be sent at the next attempt: check the internet connection, then try again.",
  "reglages.sync.keychain_unavailable":
    "your session's password keyring isn't answering, and it holds the key to your cloud connection. log in to your session as usual (the keyring unlocks with it), then try again: your changes are kept.",
  "reglages.sync.grant_refused":
    "your {{provider}} account no longer gives Grelune access (the permission was withdrawn or has expired). disconnect it below, then connect it again: your local data stays as it is.",
  "reglages.sync.resend_library_btn": "send the whole library again (photos included)",
  "reglages.sync.disconnect_btn": "disconnect",
  "reglages.sync.disconnect_confirm": "disconnect the cloud? your local data stays on this computer.",
  "reglages.sync.resend_library_hint":
    "useful if the phone seems to be missing things: all your records are sent again, photos included. this may take a few minutes.",
  "reglages.sync.no_cloud_title": "no cloud connected",
  "reglages.sync.no_cloud_description":
    "connect your Google Drive to have your data on your phone too. {{product}} will send your current library at the first sync.",
  "reglages.sync.connect_google_btn": "connect my Google Drive",
  "reglages.sync.connect_dropbox_btn": "connect my Dropbox",
  "reglages.sync.connect_choice_hint":
    "no Google account? connect your Dropbox instead — sync works in exactly the same way.",
  "reglages.sync.connecting": "connecting…",
  "reglages.sync.connect_error_title": "couldn't connect",
  "reglages.sync.encryption_incomplete_title": "encryption needs renewing between your devices",
  "reglages.sync.encryption_incomplete_desc":
    "some data from your other device arrived unencrypted or couldn't be opened. create a new code in ‘mobile app’ and scan it with your phone: both devices will share the same key again.",
  "reglages.sync.conflicts_title_one": "{{count}} conflicting change to sort out",
  "reglages.sync.conflicts_title_other": "{{count}} conflicting changes to sort out",
  "reglages.sync.conflicts_description":
    "the same record was changed on both devices. your version has been kept for now; choose which one to keep.",
  "reglages.sync.conflict_both_sides": "changed on both devices",
  "reglages.sync.keep_mine": "keep my version",
  "reglages.sync.take_other": "use the other version",
};
