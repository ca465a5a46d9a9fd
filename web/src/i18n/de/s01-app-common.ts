// Section 1: app, common — texts shared by every screen.
import type { appCommon as fr } from "../fr/s01-app-common";

export const appCommon: Record<keyof typeof fr, string> = {
  "app.name": "Grelune",

  "common.boot-error.title": "Das Programm konnte nicht starten",
  "common.boot-error.description":
    "Beim Start ist ein Fehler aufgetreten. Unten steht die genaue technische Meldung (hilfreich für den Support):",
  "common.boot-error.quick-fix-title": "Schnelle Lösung:",
  "common.boot-error.step1": "Beenden Sie das Programm vollständig",
  "common.boot-error.step2": "Öffnen Sie den Datenordner im Dateimanager:",
  "common.boot-error.step3": "Verschieben Sie diesen Ordner auf den Schreibtisch, um ihn zu sichern",
  "common.boot-error.step4": "Starten Sie das Programm neu — es beginnt mit einem frischen Stand",
  "common.boot-error.retry": "Erneut versuchen",
  "common.boot-error.damaged-title":
    "Ihre Datendatei ist beschädigt: Das Programm verwendet sie nicht mehr, damit nichts schlimmer wird. So setzen Sie eine intakte Kopie ein:",
  "common.boot-error.damaged-step3":
    "Verschieben Sie grelune.db (und grelune.db-wal sowie grelune.db-shm, falls vorhanden) in einen eigenen Ordner: Bewahren Sie sie auf, der Support kann sie brauchen",
  "common.boot-error.damaged-step4":
    "Öffnen Sie den Unterordner „backups“, kopieren Sie die neueste automatische Kopie (grelune-backup-….db) in den Datenordner und benennen Sie sie in grelune.db um; erscheint diese Seite erneut, wiederholen Sie die Schritte mit der Kopie davor",
  "common.boot-error.damaged-step5":
    "Starten Sie das Programm neu. Ohne automatische Kopie beginnt es mit einem frischen Stand: Stellen Sie dann Ihre letzte Sicherung unter Einstellungen → Sichern und wiederherstellen wieder her",
  "common.loading": "Wird geladen …",
  "common.confirm-dialog.confirm": "Ja, ich bestätige",
  "common.confirm-dialog.cancel": "Abbrechen",
  "common.modal.close": "Schließen",
  "common.quitter.titre": "Ohne Speichern schließen?",
  "common.quitter.description": "Ihre Eingaben in diesem Fenster gehen verloren.",
  "common.quitter.confirmer": "Ja, verwerfen",
  "common.quitter.rester": "Weiter bearbeiten",

  "common.update.title": "Eine neue Version ist verfügbar ({{version}})",
  "common.update.description":
    "Sie nutzen Version {{current}}. Das Update wird wie beim ersten Herunterladen installiert, Ihre Daten bleiben erhalten.",
  "common.update.skip_version": "Version {{version}} nicht mehr anbieten",
  "common.update.later": "Später",
  "common.update.download": "Herunterladen",
  "common.update.open_error": "Die Download-Seite konnte nicht geöffnet werden.",
  "common.heure.placeholder": "Z. B. 9:30",
  "common.heure.invalide": "Uhrzeit nicht erkannt: Schreiben Sie sie zum Beispiel als 9:30 oder 09:30.",
  "common.date.placeholder": "TT.MM.JJJJ",
  "common.date.invalide": "Datum nicht erkannt: Schreiben Sie es zum Beispiel als 10.05.2024.",

  "common.day.lundi": "Montag",
  "common.day.mardi": "Dienstag",
  "common.day.mercredi": "Mittwoch",
  "common.day.jeudi": "Donnerstag",
  "common.day.vendredi": "Freitag",
  "common.day.samedi": "Samstag",
  "common.day.dimanche": "Sonntag",

  "common.lieu.interieur": "Drinnen",
  "common.lieu.exterieur": "Draußen",
  "common.lieu.les_deux": "Drinnen / draußen",

  "common.qr-code.generating-label": "QR-Code wird erstellt",
  "common.qr-code.ready-label": "QR-Code zum Verbinden des Handys",
  "common.qr-code.unavailable": "QR-Code nicht verfügbar — {{error}}",
  "common.qr-code.error-label": "Fehler beim Erstellen des QR-Codes",
  "common.spinner": "Wird geladen",
};
