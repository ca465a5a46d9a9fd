// Section 7: planning — the planning page, its dialogs, its print and the engine's alerts.
import type { planning as fr } from "../fr/s07-planning";

export const planning: Record<keyof typeof fr, string> = {
  "planning.page.loading": "Wird geladen …",
  "planning.page.load_error": "Die Daten konnten nicht geladen werden. Noch einmal versuchen?",
  "planning.page.title": "Meine Planung",
  "planning.page.subtitle": "Überblick über {{n}} Tage, Montag bis Freitag.",
  "planning.page.n_days": "{{n}} Tage",
  "planning.page.n_days_aria": "Dauer des Zeitraums",
  "planning.page.profile_label": "Profil",
  "planning.page.from_label": "Ab",
  "planning.page.empty_description":
    "Für diesen Zeitraum gibt es noch keine Planung. Mit einem Klick bereite ich die nächsten Tage vor, passend zu Ihren Kindern, Ihrem Material und der Jahreszeit.",
  "planning.page.generate_first": "Meine erste Planung erstellen",
  "planning.page.preparing": "Ich bereite Ihre Planung für {{n}} Tage vor …",
  "planning.page.regenerate_planning": "Planung neu erstellen",
  "planning.page.print_full": "Ganze Planung drucken",
  "planning.page.generated_with_weather": "Planung für {{n}} Tage erstellt (ans Wetter angepasst).",
  "planning.page.generated": "Planung für {{n}} Tage erstellt.",
  "planning.page.generate_error": "Hm, das Erstellen ist fehlgeschlagen. Noch einmal versuchen?",
  "planning.page.no_children_day": "An diesem Tag wird kein Kind erwartet — der Tag wurde geleert.",
  "planning.page.day_regenerated": "Tag neu erstellt.",
  "planning.page.regen_error": "Hm, das Neuerstellen hat nicht geklappt.",
  "planning.page.holiday_marked": "Tag als Feiertag markiert.",
  "planning.page.generic_error": "Hm, das hat nicht geklappt.",
  "planning.page.edits_saved": "Änderungen gespeichert.",
  "planning.page.save_error": "Hm, das Speichern hat nicht geklappt.",
  "planning.page.duplicate_source_empty": "Der Ausgangstag ist leer, es gibt nichts zu kopieren.",
  "planning.page.day_duplicated": "Tag auf den {{date}} kopiert.",
  "planning.page.duplicate_error": "Hm, das Kopieren hat nicht geklappt.",
  "planning.page.no_activities_to_personalize": "An diesem Tag gibt es keine Aktivität zum Anpassen.",
  "planning.page.no_profile":
    "Es ist kein Tagesprofil festgelegt. Legen Sie eines unter Einstellungen → Meine Zeiten an.",
  "planning.page.export_generate_first": "Erstellen Sie zuerst eine Planung zum Drucken.",
  "planning.page.pdf_saved": "PDF gespeichert in {{dossier}}",
  "planning.page.pdf_downloaded":
    "Der Speicherordner ist nicht erreichbar: Die Planung liegt jetzt in Ihren Downloads. Öffnen Sie Einstellungen → Speicherordner und wählen Sie den Ordner erneut aus.",
  "planning.page.pdf_error": "Das Erstellen des PDFs ist fehlgeschlagen.",

  "planning.confirm.regenerate_title": "Die ganze Planung neu erstellen?",
  "planning.confirm.regenerate_description":
    "Die Tage vom {{debut}} bis {{fin}} werden durch eine neue Planung ersetzt, Feiertage und Ihre Änderungen eingeschlossen. Alle anderen Tage bleiben unverändert.",
  "planning.confirm.regenerate_replaced": "Ersetzte Tage: {{jours}}.",
  "planning.confirm.regenerate_kept": "Unverändert bleiben, weil sie schon Bewertungen, Notizen oder einen Bericht haben: {{jours}}.",
  "planning.confirm.regenerate_confirm": "Ja, neu erstellen",
  "planning.confirm.holiday_title": "Als Feiertag markieren?",
  "planning.confirm.holiday_description":
    "Der aktuelle Inhalt wird gelöscht. Sie können diesen Tag später neu erstellen.",
  "planning.confirm.holiday_confirm": "Ja, als Feiertag markieren",
  "planning.cancel": "Abbrechen",
  "planning.close": "Schließen",
  "planning.save": "Speichern",

  "planning.day_short.sunday": "So",
  "planning.day_short.monday": "Mo",
  "planning.day_short.tuesday": "Di",
  "planning.day_short.wednesday": "Mi",
  "planning.day_short.thursday": "Do",
  "planning.day_short.friday": "Fr",
  "planning.day_short.saturday": "Sa",
  "planning.day.holiday": "Feiertag",
  "planning.day.to_plan": "Noch zu planen",
  "planning.day.open_actions": "Aktionen für diesen Tag",
  "planning.day.menu.view_detail": "Details ansehen",
  "planning.day.menu.regenerate": "Nur diesen Tag neu erstellen",
  "planning.day.menu.mark_holiday": "Als Feiertag markieren",
  "planning.day.menu.duplicate": "Kopieren nach …",
  "planning.meteo.unavailable": "Wetter nicht verfügbar",

  "planning.theme_balance.title": "Ausgewogenheit der Themen",
  "planning.theme_balance.activity_count_one": "{{count}} geplante Aktivität",
  "planning.theme_balance.activity_count_other": "{{count}} geplante Aktivitäten",
  "planning.theme_balance.never": "Nie",
  "planning.theme_balance.never_tooltip": "Keine Aktivität zu diesem Thema im Zeitraum.",

  "planning.detail.day_is_holiday": "Dieser Tag ist als Feiertag markiert.",
  "planning.detail.no_planning": "Für diesen Tag gibt es keine Planung.",
  "planning.detail.no_activity": "Keine Aktivität",
  "planning.detail.consigne_aria": "Persönliche Anleitung",
  "planning.detail.change_activity": "Aktivität wechseln",
  "planning.detail.add_activity": "Aktivität hinzufügen",
  "planning.detail.remove_activity": "Aktivität entfernen",
  "planning.detail.unsaved_changes": "Nicht gespeicherte Änderungen.",
  "planning.detail.personalize_ai": "Mit KI anpassen",
  "planning.detail.personalize_success": "Anleitungen angepasst ✨ — denken Sie ans Speichern.",
  "planning.detail.personalize_error": "Das Anpassen ist fehlgeschlagen. Noch einmal versuchen?",

  "planning.activity_picker.title": "Aktivität auswählen",
  "planning.activity_picker.search_label": "Suchen",
  "planning.activity_picker.search_placeholder": "Titel, Thema …",
  "planning.activity_picker.empty": "Keine passende Aktivität.",
  "planning.activity_picker.confirm": "Diese Aktivität wählen",

  "planning.duplicate.title": "Diesen Tag kopieren",
  "planning.duplicate.description":
    "Der Inhalt vom {{date}} wird auf das Zieldatum kopiert. Eine dort vorhandene Planung wird ersetzt.",
  "planning.duplicate.target_date": "Zieldatum",
  "planning.duplicate.confirm": "Kopieren",

  "planning.alertes.title": "Zu prüfen",
  "planning.alertes.aucune_activite_placee":
    "Es konnte keine Aktivität eingeplant werden — prüfen Sie die Materialsammlung und das Tagesprofil.",
  "planning.alertes.aucun_enfant_present":
    "An diesen Tagen ist kein Kind anwesend. Tragen Sie ihre Anwesenheitstage unter „Meine Kleinen“ ein.",
  "planning.alertes.aucune_activite_exterieure":
    "Keine Aktivität draußen im Zeitraum — denken Sie an Abwechslung, wenn das Wetter es erlaubt.",
  "planning.alertes.aucune_motricite_globale": "Keine grobmotorische Aktivität im Zeitraum.",
  "planning.alertes.jours_sous_minimum_one":
    "{{count}} Tag hat weniger Aktivitäten als Ihr tägliches Minimum ({{min}}) — zu wenige offene Zeitfenster oder verfügbares Material.",
  "planning.alertes.jours_sous_minimum_other":
    "{{count}} Tage haben weniger Aktivitäten als Ihr tägliches Minimum ({{min}}) — zu wenige offene Zeitfenster oder verfügbares Material.",
};
