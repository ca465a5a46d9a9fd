// Section 2: rating, preferences, aujourdhui — the today screen, its ratings and the daily report.
import type { aujourdhui as fr } from "../fr/s02-aujourdhui";
import { compteRendu } from "./s02-compte-rendu";

export const aujourdhui: Record<keyof typeof fr, string> = {
  "rating.value.loved": "War begeistert",
  "rating.value.ok": "War okay",
  "rating.value.passed": "Kam nicht an",
  "rating.pastille.absent": "{{prenom}} war an diesem Tag nicht da",
  "rating.pastille.rate-loved": "Reaktion von {{prenom}} festhalten, bisher: begeistert",
  "rating.pastille.rate-ok": "Reaktion von {{prenom}} festhalten, bisher: okay",
  "rating.pastille.rate-passed": "Reaktion von {{prenom}} festhalten, bisher: kam nicht an",
  "rating.pastille.rate-none": "Reaktion von {{prenom}} festhalten, noch offen",
  "rating.picker.choose": "Reaktion auswählen",
  "rating.clear": "Reaktion löschen",
  "rating.add-note": "+ Notiz hinzufügen",
  "rating.note.label_pour": "Notiz zu {{prenom}}",
  "rating.note.placeholder": "Ein paar Worte zu dieser Aktivität …",
  "rating.note.aria-label-pour": "Notiz zu {{prenom}} bei dieser Aktivität",
  "rating.note.aria-label": "Freie Notiz zu dieser Aktivität",
  "rating.note.compteur_aria": "{{count}} von {{max}} Zeichen",

  "preferences.themes.titre": "Meine Herzensthemen",
  "preferences.themes.description": "Die beim Start gewählten Themen lenken die ersten Aktivitätsvorschläge.",
  "preferences.themes.actif": "Ausgewähltes Thema",
  "preferences.themes.inactif": "Zurückgestelltes Thema",

  "aujourdhui.page.error.no_profil": "Es ist kein Tagesprofil festgelegt.",
  "aujourdhui.page.toast.journee_regeneree": "Tag neu erstellt.",
  "aujourdhui.page.toast.aucune_alternative": "Es wurde keine andere passende Aktivität gefunden.",
  "aujourdhui.page.toast.changement_annule": "Änderung rückgängig gemacht.",
  "aujourdhui.page.toast.note_error": "Die Notiz konnte nicht gespeichert werden",
  "aujourdhui.page.compte_rendu_titre": "Tagesbericht",
  "aujourdhui.page.compte_rendu_desc": "Ein paar Worte über den Tag für jede Familie — wie ein Übergabeheft.",
  "aujourdhui.page.voir_semaine": "Die ganze Woche ansehen →",
  "aujourdhui.page.regenerer_btn": "Heute neu erstellen",
  "aujourdhui.page.imprimer_btn": "Den Tag drucken",
  "aujourdhui.page.confirm_regen.title": "Den heutigen Tag neu erstellen?",
  "aujourdhui.page.confirm_regen.description":
    "Das heutige Programm wird durch neue Vorschläge ersetzt, die zur aktuellen Stimmung passen.",
  "aujourdhui.page.confirm_regen.confirm": "Ja, neu erstellen",
  "aujourdhui.page.confirm_regen.cancel": "Abbrechen",

  "aujourdhui.empty.first-run.body":
    "Hallo! Ich habe Ihren Tag noch nicht vorbereitet. Mit einem Klick stelle ich einen Plan aus Ihren Kindern, Ihrem Material und Ihren Vorlieben zusammen.",
  "aujourdhui.empty.first-run.cta": "Meinen Tagesplan erstellen",
  "aujourdhui.empty.no-child.body":
    "Heute wird kein Kind erwartet. Zeit für ein wenig Ordnung, eine Fortbildung oder einfach einen ruhigen Kaffee ☕",
  "aujourdhui.empty.loading": "Ich bereite Ihren Tag vor …",
  "aujourdhui.empty.error.body": "Hm, da ist etwas Seltsames passiert, und ich konnte Ihren Plan nicht erstellen.",
  "aujourdhui.empty.error.retry": "Erneut versuchen",

  "aujourdhui.header.bonjour_prenom": "Hallo {{prenom}}!",
  "aujourdhui.header.bonjour": "Hallo!",
  "aujourdhui.header.enfants_prevus": "{{n}} Kind(er) erwartet",
  "aujourdhui.header.meteo.indisponible": "Wetter nicht verfügbar",
  "aujourdhui.header.meteo.tip_unavailable":
    "Geben Sie Ihre Arbeitsadresse unter Einstellungen → Mein Profil ein, um das Wetter einzuschalten.",

  "aujourdhui.mood.label": "Stimmung der Gruppe",
  "aujourdhui.mood.normal": "Alles gut",
  "aujourdhui.mood.fatigues": "Müde",
  "aujourdhui.mood.energiques": "Voller Energie",
  "aujourdhui.mood.patraque": "Etwas angeschlagen",
  "aujourdhui.mood.tout_dedans": "Alles drinnen",
  "aujourdhui.mood.confirm.title": "In den Modus „{{label}}“ wechseln?",
  "aujourdhui.mood.confirm.description":
    "Ich baue den Tag für diese Lage neu auf. Die bisherige Auswahl wird ersetzt.",
  "aujourdhui.mood.confirm.confirm": "Ja, neu aufbauen",
  "aujourdhui.mood.confirm.cancel": "Abbrechen",

  "aujourdhui.plage.aucune_activite": "— keine Aktivität vorgeschlagen",
  "aujourdhui.plage.aria_details": "Details der Aktivität {{titre}} um {{heure}} ansehen",
  "aujourdhui.plage.details": "Details",
  "aujourdhui.plage.autre_idee": "Andere Idee",
  "aujourdhui.plage.annuler_changement": "Änderung rückgängig machen",

  "aujourdhui.materiel_print.titre": "Vorzubereitendes Material ({{n}})",

  "aujourdhui.demain.toast_compose": "Fertig! Hier ist das vorzubereitende Material.",
  "aujourdhui.demain.toast_erreur": "Hm, ich konnte diesen Tag nicht planen. Noch einmal versuchen?",
  "aujourdhui.demain.titre_demain": "Morgen vorbereiten",
  "aujourdhui.demain.titre_jour": "Für {{jour}} vorbereiten",
  "aujourdhui.demain.enfants": "{{date}} · {{count}} Kind(er) erwartet",
  "aujourdhui.demain.chargement": "Ich sehe mir das Programm von morgen an …",
  "aujourdhui.demain.absent_desc":
    "Der Plan für diesen Tag ist noch nicht fertig. Ich kann ihn erstellen, damit Sie das Material schon heute Abend vorbereiten können.",
  "aujourdhui.demain.composer_btn": "Diesen Tag planen",
  "aujourdhui.demain.composer_loading": "Ich plane …",
  "aujourdhui.demain.rien": "Nichts Besonderes vorzubereiten — genießen Sie Ihren Abend ☕",
  "aujourdhui.demain.checklist_titre": "Vorzubereitendes Material",
  "aujourdhui.demain.tout_pret": "Alles bereit! ✨",
  "aujourdhui.demain.progress": "{{done}}/{{total}} vorbereitet",
  "aujourdhui.demain.decoche_aria": "{{nom}} als nicht vorbereitet markieren",
  "aujourdhui.demain.coche_aria": "{{nom}} als vorbereitet markieren",

  "aujourdhui.rating.ajouter_mot_pour": "+ Notiz zu {{prenom}} hinzufügen",
  "aujourdhui.rating.ajouter_mot": "+ Notiz hinzufügen",

  "aujourdhui.materiel.thumb.title": "{{nom}} — klicken, um den Eintrag zu öffnen",
  "aujourdhui.materiel.thumb.aria_label": "Materialeintrag {{nom}} ansehen",

  "aujourdhui.detail.energie": "Energie: {{val}}",
  "aujourdhui.detail.avec": "Mit",
  "aujourdhui.detail.materiel_necessaire": "Benötigtes Material",
  "aujourdhui.detail.materiel.trouve": "In Ihrer Materialsammlung: {{nom}}",
  "aujourdhui.detail.materiel.absent": "Nicht in Ihrer Materialsammlung — improvisieren",
  "aujourdhui.detail.comment_faire": "So geht's",
  "aujourdhui.detail.variations_possibles": "Mögliche Varianten",
  "aujourdhui.detail.benefices": "Was es fördert",
  "aujourdhui.detail.vigilance": "Worauf achten",
  "aujourdhui.detail.comment_passe": "Wie ist es gelaufen?",
  "aujourdhui.detail.une_autre_idee": "Eine andere Idee",
  "aujourdhui.detail.fermer": "Schließen",

  "aujourdhui.eval.super": "Super gelungen",
  "aujourdhui.eval.bien": "Gut gelaufen",
  "aujourdhui.eval.pas_adapte": "Nicht passend",
  "aujourdhui.eval.non_fait": "Nicht gemacht",
  "aujourdhui.eval.toast.success": "Bewertung gespeichert. Danke für die Rückmeldung!",
  "aujourdhui.eval.toast.error": "Hm, die Bewertung konnte nicht gespeichert werden.",
  ...compteRendu,
};
