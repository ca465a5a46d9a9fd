import type { StringTable } from "./fr";

// German: same sections, keys, order and placeholders as the French table.

// Section 1: app, common
const appCommon = {
  "common.boot-error.title": "Das Programm konnte nicht starten",
  "common.boot-error.description":
    "Beim Start ist ein Fehler aufgetreten. Unten steht die genaue technische Meldung (hilfreich für den Support):",
  "common.boot-error.quick-fix-title": "Schnelle Lösung:",
  "common.boot-error.step1": "Beenden Sie das Programm vollständig",
  "common.boot-error.step2": "Öffnen Sie den Datenordner im Dateimanager:",
  "common.boot-error.step3": "Verschieben Sie diesen Ordner auf den Schreibtisch, um ihn zu sichern",
  "common.boot-error.step4": "Starten Sie das Programm neu — es beginnt mit einem frischen Stand",
  "common.boot-error.retry": "Erneut versuchen",
  "common.loading": "Wird geladen…",
  "common.confirm-dialog.confirm": "Ja, ich bestätige",
  "common.confirm-dialog.cancel": "Abbrechen",
  "common.modal.close": "Schließen",
};

// Section 3: reglages
const reglages = {
  "reglages.layout.title": "Einstellungen",
  "reglages.layout.nav.aria": "Bereiche der Einstellungen",
  "reglages.nav.profil": "Mein Profil",
  "reglages.nav.horaires": "Meine Zeiten",
  "reglages.nav.rituels": "Meine Rituale",
  "reglages.nav.themes-materiel": "Materialthemen",
  "reglages.nav.regles": "Planungsregeln",
  "reglages.nav.mon-annee": "Mein Jahr",
  "reglages.nav.dossier-export": "Speicherordner",
  "reglages.nav.email": "Versand per E-Mail",
  "reglages.nav.sauvegarde": "Sicherung",
  "reglages.nav.pwa-mobile": "Mobile App",
  "reglages.nav.synchronisation": "Synchronisierung",
  "reglages.nav.reinitialiser": "Zurücksetzen",
  "reglages.nav.a-propos": "Über",
  "reglages.placeholder.title": "Bald verfügbar",
  "reglages.placeholder.body": "Dieser Bereich kommt mit einem der nächsten Schritte des Programms. Alles andere funktioniert bereits.",
};

// Section 10: nav
const nav = {
  "nav.menu.today": "Heute",
  "nav.menu.planning": "Meine Planung",
  "nav.menu.children": "Meine Kleinen",
  "nav.menu.materiel": "Mein Material",
  "nav.menu.fiches": "Die Karten",
  "nav.menu.settings": "Einstellungen",
  "nav.menu.help": "Hilfe",
  "nav.menu.nouveau": "Neu",
  "nav.aria.openMenu": "Menü öffnen",
  "nav.aria.closeMenu": "Menü schließen",
  "nav.aria.mainNavigation": "Hauptnavigation",
  "nav.aria.mainMenu": "Hauptmenü",
  "nav.tagline": "Ihr fürsorglicher Raum",
  "nav.version": "Version {{version}}",
};

export const de: StringTable = { ...appCommon, ...reglages, ...nav };
