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
  "common.loading": "Wird geladen …",
  "common.confirm-dialog.confirm": "Ja, ich bestätige",
  "common.confirm-dialog.cancel": "Abbrechen",
  "common.modal.close": "Schließen",

  "common.update.title": "Eine neue Version ist verfügbar ({{version}})",
  "common.update.description":
    "Sie nutzen Version {{current}}. Das Update wird wie beim ersten Herunterladen installiert, Ihre Daten bleiben erhalten.",
  "common.update.skip_version": "Version {{version}} nicht mehr anbieten",
  "common.update.later": "Später",
  "common.update.download": "Herunterladen",
  "common.update.open_error": "Die Download-Seite konnte nicht geöffnet werden.",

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
};
