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
  "pwa.nav.aria": "Hauptnavigation",
  "pwa.nav.aujourdhui": "Heute",
  "pwa.nav.photos": "Fotos",
  "pwa.nav.materiel": "Material",
  "pwa.nav.reglages": "Einstellungen",

  "pwa.common.loading": "Wird geladen …",
  "pwa.common.retry": "Erneut versuchen",
  "pwa.common.cancel": "Abbrechen",
  "pwa.common.save": "Speichern",
  "pwa.common.close": "Schließen",
  "pwa.common.delete": "Löschen",
  "pwa.common.offline":
    "Gerade kein Netz: Ihre Änderungen werden bei der nächsten Synchronisierung übertragen.",
  ...pwaAppli,

  "pwa.pair.title": "Dieses Handy mit Ihrem Computer verbinden",
  "pwa.pair.intro": "Geben Sie den 6-stelligen Code ein, der auf Ihrem Computer unter „Mobile App“ angezeigt wird.",
  "pwa.pair.pin_label": "6-stelliger Code",
  "pwa.pair.confirm": "Dieses Handy verbinden",
  "pwa.pair.checking": "Code wird geprüft …",
  "pwa.pair.error_pin": "Dieser Code passt nicht. Prüfen Sie die Ziffern auf dem Computer.",
  "pwa.pair.error_expired":
    "Dieser QR-Code ist abgelaufen. Erstellen Sie auf dem Computer einen neuen und scannen Sie ihn erneut.",
  "pwa.pair.error_link":
    "Dieser Verbindungslink ist unvollständig. Scannen Sie den QR-Code auf dem Computer noch einmal.",
  "pwa.pair.success_title": "Verbunden!",
  "pwa.pair.success_body":
    "Letzter Schritt: Verbinden Sie dasselbe Google-Drive- oder Dropbox-Konto wie auf Ihrem Computer.",
  "pwa.pair.next_btn": "Meine Cloud verbinden",
  "pwa.pair.not_paired_title": "Dieses Handy ist noch nicht verbunden",
  "pwa.pair.not_paired_body":
    "Öffnen Sie auf Ihrem Computer Einstellungen → Mobile App und scannen Sie dann den QR-Code mit diesem Handy.",
  "pwa.pair.paired_since": "Mit Ihrem Computer verbunden seit {{date}}",
  ...pwaJumelage,

  "pwa.reglages.sync.title": "Synchronisierung",
  "pwa.reglages.sync.description":
    "Ihr Handy und Ihr Computer tauschen ihre Einträge verschlüsselt über Ihre persönliche Cloud aus.",
  "pwa.reglages.sync.connected_to": "Verbunden mit {{provider}}",
  "pwa.reglages.sync.last_sync_label": "Letzte Synchronisierung",
  "pwa.reglages.sync.never": "Noch nie",
  "pwa.reglages.sync.pending_label": "Wartet auf Versand",
  "pwa.reglages.sync.up_to_date": "Auf dem neuesten Stand",
  "pwa.reglages.sync.pending_count_one": "{{count}} Änderung",
  "pwa.reglages.sync.pending_count_other": "{{count}} Änderungen",
  "pwa.reglages.sync.sync_now_btn": "Jetzt synchronisieren",
  "pwa.reglages.sync.syncing": "Wird synchronisiert …",
  "pwa.reglages.sync.disconnect_btn": "Trennen",
  "pwa.reglages.sync.disconnect_confirm":
    "Die Cloud trennen? Die Einträge, die schon auf diesem Handy sind, bleiben hier.",
  "pwa.reglages.sync.no_cloud_title": "Keine Cloud verbunden",
  "pwa.reglages.sync.no_cloud_description":
    "Verbinden Sie dasselbe Konto wie auf Ihrem Computer, um Ihre Kinder, Ihr Material und Ihre Planung wiederzufinden.",
  "pwa.reglages.sync.connect_google_btn": "Mein Google Drive verbinden",
  "pwa.reglages.sync.connect_dropbox_btn": "Meine Dropbox verbinden",
  "pwa.reglages.sync.connecting": "Wird verbunden …",
  "pwa.reglages.sync.connect_error_title": "Verbindung nicht möglich",
  "pwa.reglages.sync.connect_error_origin":
    "Diese Adresse ist für die Google-Verbindung nicht freigegeben. Öffnen Sie die Anwendung über {{canonical}} und starten Sie die Verbindung dann neu.",
  "pwa.reglages.sync.reauth_title": "Erneute Google-Anmeldung nötig",
  "pwa.reglages.sync.reauth_description":
    "Google möchte den Zugriff noch einmal bestätigt haben. Verbinden Sie Ihr Google Drive erneut, damit die Synchronisierung weiterläuft.",
  "pwa.reglages.sync.reauth_btn": "Mein Google Drive erneut verbinden",
  "pwa.reglages.sync.key_missing":
    "Diesem Handy fehlt noch der Schlüssel, der Ihre Daten verschlüsselt: Verbinden Sie es über den QR-Code mit Ihrem Computer.",
  ...pwaReglages,

  "pwa.aujourdhui.bonjour_prenom": "Hallo {{prenom}}!",
  "pwa.aujourdhui.bonjour": "Hallo!",
  "pwa.aujourdhui.enfants_prevus_one": "{{count}} Kind erwartet",
  "pwa.aujourdhui.enfants_prevus_other": "{{count}} Kinder erwartet",
  "pwa.aujourdhui.chargement": "Ich sehe mir das Programm von heute an …",
  "pwa.aujourdhui.no_planning":
    "Der Tag ist noch nicht vorbereitet. Erstellen Sie ihn auf Ihrem Computer: Er kommt mit der nächsten Synchronisierung hierher.",
  "pwa.aujourdhui.no_children": "Heute wird kein Kind erwartet. Gönnen Sie sich eine kleine Verschnaufpause ☕",
  "pwa.aujourdhui.mis_a_jour": "Aktualisiert am {{date}}",
  "pwa.aujourdhui.actualiser": "Aktualisieren",
  "pwa.aujourdhui.plage.aucune_activite": "— keine Aktivität vorgeschlagen",
  "pwa.aujourdhui.plage.details": "Details",
  "pwa.aujourdhui.plage.photo_btn": "Foto des Moments",
  "pwa.aujourdhui.detail.materiel_necessaire": "Benötigtes Material",
  "pwa.aujourdhui.detail.comment_faire": "So geht's",
  "pwa.aujourdhui.detail.vigilance": "Worauf achten",
  "pwa.aujourdhui.detail.fermer": "Schließen",
  "pwa.aujourdhui.compte_rendu_titre": "Tagesbericht",
  "pwa.aujourdhui.compte_rendu_desc": "Ein paar Worte für jede Familie, im Laufe des Tages auszufüllen.",
  ...pwaAujourdhui,

  "pwa.photos.title": "Fotos des Moments",
  "pwa.photos.description":
    "Ein Foto aus dem Tag, für ein Kind: Es kann in seinen Tagesbericht aufgenommen werden.",
  "pwa.photos.prendre": "Foto aufnehmen",
  "pwa.photos.choisir": "Aus der Galerie wählen",
  "pwa.photos.enfant_label": "Für welches Kind?",
  "pwa.photos.moment_label": "Zu welchem Zeitpunkt?",
  "pwa.photos.moment_journee": "Im Laufe des Tages (ohne Aktivität)",
  "pwa.photos.legende_label": "Bildunterschrift (optional)",
  "pwa.photos.legende_placeholder": "Was auf dem Foto passiert …",
  "pwa.photos.inclure_label": "In den Tagesbericht aufnehmen",
  "pwa.photos.inclure_hint": "Die ersten beiden angekreuzten Fotos kommen in den Tagesbericht.",
  "pwa.photos.enregistrer": "Foto speichern",
  "pwa.photos.enregistree": "Foto gespeichert.",
  "pwa.photos.erreur": "Hm, das Foto konnte nicht gespeichert werden. Noch einmal versuchen?",
  "pwa.photos.trop_de_photos":
    "Höchstens {{max}} Fotos für diese Aktivität: Entfernen Sie eines, um ein anderes hinzuzufügen.",
  "pwa.photos.autorisation_refusee":
    "Die Eltern von {{prenom}} haben keine Fotos erlaubt: Prüfen Sie das Einverständnis der Eltern im Profil des Kindes.",
  "pwa.photos.camera_erreur": "Kein Zugriff auf die Kamera. Prüfen Sie die Berechtigungen des Browsers.",
  "pwa.photos.aucune": "Heute noch keine Fotos.",
  "pwa.photos.photo_alt": "Foto von {{prenom}}",
  "pwa.photos.legende_enregistree": "Bildunterschrift gespeichert.",
  "pwa.photos.supprimer_titre": "Dieses Foto löschen?",
  "pwa.photos.supprimer_description": "Es verschwindet bei der nächsten Synchronisierung auch von Ihrem Computer.",
  "pwa.photos.supprimer_confirmer": "Ja, löschen",
  "pwa.photos.supprimee": "Foto gelöscht.",
  "pwa.photos.conservation": "Die Fotos bleiben 30 Tage auf diesem Handy und werden danach von selbst gelöscht.",
  ...pwaPhotos,

  "pwa.materiel.title": "Mein Material",
  "pwa.materiel.ajouter": "Einen Gegenstand fotografieren",
  "pwa.materiel.rechercher": "Gegenstand nach Namen suchen",
  "pwa.materiel.vide":
    "Noch keine Gegenstände. Fotografieren Sie Ihr Spielzeug und Ihre Bücher: Sie kommen in Ihre Materialsammlung.",
  "pwa.materiel.nom_label": "Name des Gegenstands",
  "pwa.materiel.nom_placeholder": "Zum Beispiel: Holzklötze",
  "pwa.materiel.nom_manquant": "Der Name des Gegenstands fehlt noch.",
  "pwa.materiel.enregistrer": "Speichern",
  "pwa.materiel.enregistre":
    "{{nom}} hinzugefügt. Den Eintrag vervollständigen Sie am Computer, mit der KI-Hilfe.",
  "pwa.materiel.erreur": "Hm, das Speichern hat nicht geklappt. Noch einmal versuchen?",
  "pwa.materiel.a_completer": "Am Computer vervollständigen",
  ...pwaMateriel,

  ...pwaCompteRendu,
};
