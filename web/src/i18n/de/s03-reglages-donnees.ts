// The backup section and the reset section.
import type { reglagesDonnees as fr } from "../fr/s03-reglages-donnees";

export const reglagesDonnees: Record<keyof typeof fr, string> = {
  "reglages.sauvegarde.title": "Sichern und wiederherstellen",
  "reglages.sauvegarde.description":
    "Die Sicherung ist eine einzige .zip-Datei mit Ihrer ganzen Datenbank (Profil, Kinder, Material, Planungen, Verlauf) und all Ihren Fotos. Legen Sie sie auf einem USB-Stick, in Dropbox, Google Drive … oder an einem anderen Ort Ihrer Wahl ab.",
  "reglages.sauvegarde.export_title": "Exportieren",
  "reglages.sauvegarde.export_description": "Erstellt eine Datei {{filename}}. Sie wählen den Speicherort.",
  "reglages.sauvegarde.export_btn": "Meine Daten sichern",
  "reglages.sauvegarde.export.success": "Sicherung gespeichert. Bewahren Sie sie an einem sicheren Ort auf.",
  "reglages.sauvegarde.export.error": "Die Sicherung ist fehlgeschlagen: {{msg}}",
  "reglages.sauvegarde.export.progress": "Sicherung läuft …",
  "reglages.sauvegarde.restore_title": "Wiederherstellen",
  "reglages.sauvegarde.restore_description":
    "Ersetzt alle Ihre aktuellen Daten durch die einer Sicherung. Das lässt sich nicht rückgängig machen — exportieren Sie vorher, wenn Sie kürzlich etwas geändert haben.",
  "reglages.sauvegarde.restore_btn": "Aus einer Datei wiederherstellen",
  "reglages.sauvegarde.restore.read_error": "Diese Datei kann nicht gelesen werden.",
  "reglages.sauvegarde.confirm_restore_title": "Diese Sicherung wiederherstellen?",
  "reglages.sauvegarde.confirm_restore_description":
    "Alle Ihre aktuellen Daten (Profil, Kinder, Material, Planungen, Fotos) werden ersetzt. Das lässt sich nicht rückgängig machen. Nach der Wiederherstellung lädt die Anwendung sich von selbst neu.",
  "reglages.sauvegarde.confirm_restore_confirm": "Ja, wiederherstellen",
  "reglages.sauvegarde.restore.success": "Wiederherstellung erfolgreich. Die Anwendung wird neu geladen …",
  "reglages.sauvegarde.restore.error": "Die Wiederherstellung ist fehlgeschlagen: {{msg}}",
  "reglages.sauvegarde.restore.progress": "Wiederherstellung läuft …",
  "reglages.sauvegarde.restore.refused.not-a-zip": "Diese Datei ist kein lesbares ZIP-Archiv.",
  "reglages.sauvegarde.restore.refused.no-database": "Die Datei enthält keine Datenbank",
  "reglages.sauvegarde.restore.refused.bad-entry": "Das Archiv enthält eine unerwartete Datei und wurde daher nicht verwendet.",
  "reglages.sauvegarde.restore.refused.not-a-database": "Die Datenbank im Archiv ist keine Grelune-Datenbank.",
  "reglages.sauvegarde.restore.refused.damaged": "Die Datenbank im Archiv ist beschädigt.",
  "reglages.sauvegarde.restore.refused.newer": "Diese Sicherung stammt aus einer neueren Grelune-Version. Bitte aktualisieren Sie zuerst das Programm.",
  "reglages.sauvegarde.restore.refused.too-large": "Das Archiv kündigt weit größere Dateien an, als eine Grelune-Sicherung enthält, und wurde daher nicht verwendet.",
  "reglages.sauvegarde.restore.refused.no-space": "Auf dem Datenträger ist nicht genug Platz, um diese Sicherung wiederherzustellen.",
  "reglages.sauvegarde.restore.refused.duplicate": "Das Archiv enthält dieselbe Datei zweimal und wurde daher nicht verwendet.",
  "reglages.sauvegarde.restore.refused.timed-out": "Die Prüfung der Datenbank im Archiv wurde nicht rechtzeitig fertig.",
  "reglages.sauvegarde.restore.unchanged": "Ihre aktuellen Daten wurden nicht verändert.",

  "reglages.reinit.title": "Meine Daten zurücksetzen",
  "reglages.reinit.description_prefix":
    "Löschen Sie Ihre Einträge ganz oder teilweise. Sie können zum Beispiel komplett neu beginnen oder nur Ihr Profil zurücksetzen und die bereits erfassten Kinder und das Material behalten. Wenn Sie später etwas zurückholen möchten, denken Sie daran,",
  "reglages.reinit.description_strong": "vorher zu sichern",
  "reglages.reinit.description_suffix": "— dieser Schritt ist endgültig.",
  "reglages.reinit.backup_title": "Vor dem Löschen oder einem Update sichern",
  "reglages.reinit.backup_description":
    "Erstellt eine .zip-Datei mit all Ihren Daten (Profil, Zeiten, Rituale, Regeln, Themen, Kinder, Material, Planungen und Fotos). Bewahren Sie sie auf einem USB-Stick oder in einer Cloud auf — damit können Sie bei einem Problem oder nach einem Update des Programms alles wiederherstellen.",
  "reglages.reinit.backup_btn": "Meine Daten jetzt sichern",
  "reglages.reinit.backup_success": "Sicherung gespeichert. Bewahren Sie sie an einem sicheren Ort auf.",
  "reglages.reinit.backup_error": "Die Sicherung ist fehlgeschlagen. Prüfen Sie Ihre Schreibrechte.",
  "reglages.reinit.picker_section_title": "Was möchten Sie löschen?",
  "reglages.reinit.picker_section_description":
    "Ein Knopf, ein Fenster: Kreuzen Sie an, was Sie zurücksetzen möchten; alles andere bleibt erhalten.",
  "reglages.reinit.open_picker_btn": "Auswählen, was gelöscht wird …",
  "reglages.reinit.modal_title": "Was möchten Sie löschen?",
  "reglages.reinit.modal_description":
    "Kreuzen Sie eine oder mehrere Kategorien an. Alles, was nicht angekreuzt ist, bleibt erhalten.",
  "reglages.reinit.erase_all_label": "Alles löschen",
  "reglages.reinit.erase_all_description": "Die Anwendung wird komplett zurückgesetzt.",
  "reglages.reinit.category_profil_label": "Mein Profil",
  "reglages.reinit.category_profil_description":
    "Persönliche Angaben, Zeiten, Rituale, Planungsregeln und Themen. Die Ersteinrichtung startet erneut.",
  "reglages.reinit.category_enfants_label": "Die Kinder",
  "reglages.reinit.category_enfants_description": "Alle Kinderprofile und ihre Fotos.",
  "reglages.reinit.category_materiel_label": "Das Material",
  "reglages.reinit.category_materiel_description": "Alle Materialeinträge und ihre Fotos.",
  "reglages.reinit.category_planning_label": "Planungen und Bewertungen",
  "reglages.reinit.category_planning_description":
    "Erstellte Planungen, Bewertungen und eigene Aktivitäten. Der mitgelieferte Aktivitätenkatalog bleibt erhalten.",
  "reglages.reinit.erase_selection_btn": "Ausgewähltes löschen",
  "reglages.reinit.confirm_title": "Möchten Sie wirklich löschen?",
  "reglages.reinit.confirm_list_intro": "Folgendes wird endgültig gelöscht:",
  "reglages.reinit.confirm_wizard_warning": "Beim nächsten Start beginnt die Ersteinrichtung von vorn.",
  "reglages.reinit.confirm_irreversible_prefix": "Dieser Schritt ist",
  "reglages.reinit.confirm_irreversible_strong": "endgültig",
  "reglages.reinit.confirm_irreversible_suffix": ". Das Fenster lädt nach dem Löschen neu.",
  "reglages.reinit.confirm_btn": "Ja, löschen",
  "reglages.reinit.reset_success": "Zurücksetzen abgeschlossen. Das Fenster wird neu geladen.",
  "reglages.reinit.reset_error": "Das Zurücksetzen ist fehlgeschlagen: {{msg}}",
};
