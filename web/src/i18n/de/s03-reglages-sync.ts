// Connection errors, the phone pairing section and the synchronisation section.
import type { reglagesSync as fr } from "../fr/s03-reglages-sync";

export const reglagesSync: Record<keyof typeof fr, string> = {
  "reglages.sync.connect_error_busy":
    "Es läuft bereits eine Verbindung. Warten Sie einen Moment und versuchen Sie es dann noch einmal.",
  "reglages.sync.connect_error_cancelled": "Verbindung abgebrochen: Gerade wurde ein neuer Versuch gestartet.",
  "reglages.sync.connect_error_timeout":
    "Die Zeit für die Verbindung ist abgelaufen. Starten Sie die Verbindung neu und bestätigen Sie dann den Zugriff in Ihrem Browser.",
  "reglages.sync.connect_error_denied":
    "Der Zugriff wurde im Browser abgelehnt. Starten Sie die Verbindung neu und erlauben Sie den Zugriff, damit die Synchronisierung funktionieren kann.",
  "reglages.sync.connect_error_state":
    "Die erhaltene Antwort passt nicht zur laufenden Verbindung: Vielleicht ist noch ein alter Anmelde-Tab offen. Schließen Sie alle und starten Sie die Verbindung neu.",
  "reglages.sync.connect_error_unknown":
    "Die Verbindung ist nicht zustande gekommen. Versuchen Sie es gleich noch einmal.",

  "reglages.sync.pwa_title": "{{product}} auf dem Handy",
  "reglages.sync.pwa_description":
    "Ihr Tag auf dem Handy: das Tagesprogramm, die Fotos des Moments und die Profile Ihrer Kleinen, immer griffbereit.",
  "reglages.sync.pwa_connect_device_title": "Ein Gerät verbinden",
  "reglages.sync.pwa_connect_device_description":
    "Erstellen Sie einen Code und scannen Sie ihn mit Ihrem Handy. Ihre Daten laufen dann verschlüsselt über Ihre eigene Cloud.",
  "reglages.sync.pwa_generate_qr_btn": "QR-Code zum Verbinden erstellen",
  "reglages.sync.pwa_generating": "QR-Code wird erstellt …",
  "reglages.sync.pwa_error_title": "Der Code konnte nicht erstellt werden",
  "reglages.sync.pwa_step1":
    "Öffnen Sie die Kamera Ihres Handys und scannen Sie den QR-Code links, oder geben Sie diese Adresse in Ihren Browser ein:",
  "reglages.sync.pwa_step2": "Wenn das Handy danach fragt, geben Sie den 6-stelligen Code unten ein:",
  "reglages.sync.pwa_pin_aria": "Verbindungscode: {{pin}}",
  "reglages.sync.pwa_step3":
    "Verbinden Sie danach auf dem Handy dasselbe Google-Drive- oder Dropbox-Konto: Die Synchronisierung startet von selbst.",
  "reglages.sync.pwa_expires_prefix": "Dieser Code ist noch",
  "reglages.sync.pwa_expires_suffix": "Min. gültig",
  "reglages.sync.pwa_refresh_btn": "Einen anderen Code erstellen",
  "reglages.sync.pwa_qr_expired_title": "Der QR-Code ist abgelaufen",
  "reglages.sync.pwa_qr_expired_description":
    "Aus Sicherheitsgründen ist der Code nur {{n}} Minuten gültig. Erstellen Sie einen neuen, um es noch einmal zu versuchen.",
  "reglages.sync.pwa_generate_new_code_btn": "Neuen Code erstellen",

  "reglages.sync.your_cloud": "Ihre Cloud",
  "reglages.sync.table_enfants": "Kinderprofil",
  "reglages.sync.table_materiel": "Material",
  "reglages.sync.table_planning": "Planung",
  "reglages.sync.table_photos_moment": "Foto des Moments",
  "reglages.sync.table_profil_am": "Profil",
  "reglages.sync.table_ratings": "Aktivitätsbewertung",
  "reglages.sync.table_comptes_rendus_jour": "Tagesbericht",
  "reglages.sync.table_settings": "Gemeinsame Einstellung",
  "reglages.sync.title": "Synchronisierung",
  "reglages.sync.description":
    "Gleichen Sie Ihre Kinder, Ihr Material und Ihre Planungen zwischen diesem Computer und Ihrem Handy ab, über Ihre persönliche Cloud. Ihre Daten bleiben in Ihrem privaten Bereich.",
  "reglages.sync.loading": "Wird geladen …",
  "reglages.sync.connected_to": "Verbunden mit {{provider}}",
  "reglages.sync.last_sync_label": "Letzte Synchronisierung",
  "reglages.sync.never": "Noch nie",
  "reglages.sync.pending_label": "Wartet auf Versand",
  "reglages.sync.up_to_date": "Auf dem neuesten Stand",
  "reglages.sync.pending_count_one": "{{count}} Änderung",
  "reglages.sync.pending_count_other": "{{count}} Änderungen",
  "reglages.sync.folder_label": "Ordner",
  "reglages.sync.sync_now_btn": "Jetzt synchronisieren",
  "reglages.sync.syncing": "Wird synchronisiert …",
  "reglages.sync.progress_one": "Wird gesendet: {{sent}} von {{count}} Änderung",
  "reglages.sync.progress_other": "Wird gesendet: {{sent}} von {{count}} Änderungen",
  "reglages.sync.cycle_failed":
    "Die Synchronisierung konnte nicht abgeschlossen werden. Ihre Änderungen bleiben erhalten und werden beim nächsten Versuch gesendet: Prüfen Sie die Internetverbindung und versuchen Sie es dann erneut.",
  "reglages.sync.keychain_unavailable":
    "Der Passwortschlüsselbund Ihrer Sitzung antwortet nicht, und er bewahrt den Schlüssel Ihrer Cloud-Verbindung auf. Melden Sie sich wie gewohnt an (der Schlüsselbund wird dabei entsperrt) und versuchen Sie es dann erneut: Ihre Änderungen bleiben erhalten.",
  "reglages.sync.grant_refused":
    "Ihr {{provider}}-Konto gewährt Grelune keinen Zugriff mehr (die Berechtigung wurde entzogen oder ist abgelaufen). Trennen Sie es unten und verbinden Sie es dann erneut: Ihre lokalen Daten bleiben unverändert.",
  "reglages.sync.resend_library_btn": "Die ganze Sammlung erneut senden (mit Fotos)",
  "reglages.sync.disconnect_btn": "Trennen",
  "reglages.sync.disconnect_confirm": "Die Cloud trennen? Ihre Daten bleiben auf diesem Computer.",
  "reglages.sync.resend_library_hint":
    "Hilfreich, wenn auf dem Handy etwas zu fehlen scheint: Alle Ihre Einträge werden samt Fotos erneut gesendet. Das kann einige Minuten dauern.",
  "reglages.sync.no_cloud_title": "Keine Cloud verbunden",
  "reglages.sync.no_cloud_description":
    "Verbinden Sie Ihr Google Drive, um Ihre Daten auf dem Handy wiederzufinden. {{product}} sendet Ihre aktuelle Sammlung bei der ersten Synchronisierung.",
  "reglages.sync.connect_google_btn": "Mein Google Drive verbinden",
  "reglages.sync.connect_dropbox_btn": "Meine Dropbox verbinden",
  "reglages.sync.connect_choice_hint":
    "Kein Google-Konto? Verbinden Sie stattdessen Ihre Dropbox — die Synchronisierung funktioniert genauso.",
  "reglages.sync.connecting": "Wird verbunden …",
  "reglages.sync.connect_error_title": "Verbindung nicht möglich",
  "reglages.sync.encryption_incomplete_title": "Verschlüsselung zwischen Ihren Geräten erneuern",
  "reglages.sync.encryption_incomplete_desc":
    "Einige Daten Ihres anderen Geräts sind unverschlüsselt angekommen oder ließen sich nicht öffnen. Erstellen Sie unter „Mobile App“ einen neuen Code und scannen Sie ihn mit Ihrem Handy: Dann teilen Ihre beiden Geräte wieder denselben Schlüssel.",
  "reglages.sync.conflicts_title_one": "{{count}} widersprüchliche Änderung zu klären",
  "reglages.sync.conflicts_title_other": "{{count}} widersprüchliche Änderungen zu klären",
  "reglages.sync.conflicts_description":
    "Derselbe Eintrag wurde auf beiden Geräten geändert. Ihre Version wurde behalten; wählen Sie, welche bleiben soll.",
  "reglages.sync.conflict_both_sides": "Auf beiden Seiten geändert",
  "reglages.sync.keep_mine": "Meine Version behalten",
  "reglages.sync.take_other": "Die andere übernehmen",
};
