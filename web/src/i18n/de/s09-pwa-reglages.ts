// The phone's settings: sync status and conflicts, the data kept on the phone, and about.
import type { pwaReglages as fr } from "../fr/s09-pwa-reglages";

export const pwaReglages: Record<keyof typeof fr, string> = {
  "pwa.reglages.title": "Einstellungen",
  "pwa.reglages.langue_label": "Sprache",
  "pwa.reglages.appareil_label": "Dieses Handy",
  "pwa.reglages.sync.last_sync_now": "Gerade eben",
  "pwa.reglages.sync.last_sync_relative": "Vor {{n}} Min.",
  "pwa.reglages.sync.pending_hint": "Diese Änderungen gehen in Ihre Cloud, sobald eine Verbindung besteht.",
  "pwa.reglages.sync.offline": "Offline: Die Synchronisierung geht weiter, sobald das Netz zurück ist.",
  "pwa.reglages.sync.done": "Synchronisierung abgeschlossen.",
  "pwa.reglages.sync.error":
    "Die Synchronisierung hat nicht geklappt. Ihre Änderungen bleiben auf diesem Handy; versuchen Sie es später erneut.",
  "pwa.reglages.sync.received": "Vom Computer empfangene Änderungen: {{n}}",
  "pwa.reglages.sync.auto_label": "Automatisch synchronisieren",
  "pwa.reglages.sync.auto_hint": "Beim Öffnen der App und nach jedem Speichern, wenn eine Verbindung besteht.",
  "pwa.reglages.sync.conflicts_title_one": "{{count}} widersprüchliche Änderung zu klären",
  "pwa.reglages.sync.conflicts_title_other": "{{count}} widersprüchliche Änderungen zu klären",
  "pwa.reglages.sync.conflicts_description":
    "Derselbe Eintrag wurde auf beiden Geräten geändert. Ihre Version wurde behalten; wählen Sie, welche bleiben soll.",
  "pwa.reglages.sync.keep_mine": "Meine Version behalten",
  "pwa.reglages.sync.take_computer": "Die Version des Computers nehmen",
  "pwa.reglages.sync.conflict_resolved": "Konflikt geklärt.",
  "pwa.reglages.stockage_titre": "Daten auf diesem Handy",
  "pwa.reglages.stockage_photos": "Fotos der letzten 30 Tage: {{n}}",
  "pwa.reglages.stockage_vider": "Daten dieses Handys löschen",
  "pwa.reglages.stockage_vider_confirm":
    "Alle Daten auf diesem Handy löschen? Ihre Einträge bleiben auf dem Computer und in Ihrer Cloud, aber noch nicht übertragene Änderungen gehen verloren, und Sie müssen das Handy neu verbinden.",
  "pwa.reglages.stockage_vide": "Die Daten dieses Handys wurden gelöscht.",
  "pwa.reglages.apropos.titre": "Über die App",
  "pwa.reglages.apropos.version": "Version {{version}} der mobilen App",
  "pwa.reglages.apropos.aide": "Brauchen Sie Hilfe? Das vollständige Hilfecenter finden Sie auf Ihrem Computer.",
  "pwa.reglages.apropos.confidentialite":
    "Ihre Einträge laufen nur verschlüsselt über Ihre persönliche Cloud: Niemand sonst kann sie lesen.",
};
