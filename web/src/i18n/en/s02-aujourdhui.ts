// Section 2: rating, preferences, aujourdhui — the today screen, its ratings and the daily report.
import type { aujourdhui as fr } from "../fr/s02-aujourdhui";
import { compteRendu } from "./s02-compte-rendu";

export const aujourdhui: Record<keyof typeof fr, string> = {
  "rating.value.loved": "loved it",
  "rating.value.ok": "it was OK",
  "rating.value.passed": "didn't take to it",
  "rating.pastille.absent": "{{prenom}} wasn't here that day",
  "rating.pastille.rate-loved": "rate {{prenom}}, currently ‘loved it’",
  "rating.pastille.rate-ok": "rate {{prenom}}, currently ‘it was OK’",
  "rating.pastille.rate-passed": "rate {{prenom}}, currently ‘didn't take to it’",
  "rating.pastille.rate-none": "rate {{prenom}}, not rated yet",
  "rating.picker.choose": "choose a rating",
  "rating.clear": "clear the rating",
  "rating.add-note": "+ add a note",
  "rating.note.label_pour": "note for {{prenom}}",
  "rating.note.placeholder": "a few words about this activity…",
  "rating.note.aria-label-pour": "note for {{prenom}} about this activity",
  "rating.note.aria-label": "free note about this activity",
  "rating.note.compteur_aria": "{{count}} of {{max}} characters",

  "preferences.themes.titre": "my favourite themes",
  "preferences.themes.description": "the themes chosen at the start guide the first activity suggestions.",
  "preferences.themes.actif": "theme followed",
  "preferences.themes.inactif": "theme set aside",

  "aujourdhui.page.error.no_profil": "no day profile has been set up.",
  "aujourdhui.page.toast.journee_regeneree": "day regenerated.",
  "aujourdhui.page.toast.aucune_alternative": "no other suitable activity was found.",
  "aujourdhui.page.toast.changement_annule": "change undone.",
  "aujourdhui.page.toast.note_error": "the note could not be saved",
  "aujourdhui.page.compte_rendu_titre": "daily report",
  "aujourdhui.page.compte_rendu_desc": "a short note about the day for each family — like a daily diary.",
  "aujourdhui.page.voir_semaine": "see the whole week →",
  "aujourdhui.page.regenerer_btn": "regenerate today",
  "aujourdhui.page.imprimer_btn": "print the day",
  "aujourdhui.page.confirm_regen.title": "regenerate today's plan?",
  "aujourdhui.page.confirm_regen.description":
    "the current plan will be replaced by new suggestions that take the group's mood into account.",
  "aujourdhui.page.confirm_regen.confirm": "yes, regenerate",
  "aujourdhui.page.confirm_regen.cancel": "cancel",

  "aujourdhui.empty.first-run.body":
    "hello! I haven't prepared your day yet. in one click, I'll put together a plan based on your children, your materials and your preferences.",
  "aujourdhui.empty.first-run.cta": "create today's plan",
  "aujourdhui.empty.no-child.body":
    "no children are expected today. a good moment for some tidying, a training course, or simply a quiet cup of coffee ☕",
  "aujourdhui.empty.loading": "preparing your day…",
  "aujourdhui.empty.error.body": "hmm, something odd happened and I couldn't create your plan.",
  "aujourdhui.empty.error.retry": "try again",

  "aujourdhui.header.bonjour_prenom": "hello {{prenom}}!",
  "aujourdhui.header.bonjour": "hello!",
  "aujourdhui.header.enfants_prevus": "children expected: {{n}}",
  "aujourdhui.header.meteo.indisponible": "weather unavailable",
  "aujourdhui.header.meteo.tip_unavailable":
    "enter your work address in settings → my profile to turn on the weather.",

  "aujourdhui.mood.label": "the group's mood",
  "aujourdhui.mood.normal": "all good",
  "aujourdhui.mood.fatigues": "tired",
  "aujourdhui.mood.energiques": "full of energy",
  "aujourdhui.mood.patraque": "a bit under the weather",
  "aujourdhui.mood.tout_dedans": "all indoors",
  "aujourdhui.mood.confirm.title": "switch to ‘{{label}}’?",
  "aujourdhui.mood.confirm.description":
    "I'll rebuild the day to suit this mood. the current choices will be replaced.",
  "aujourdhui.mood.confirm.confirm": "yes, rebuild",
  "aujourdhui.mood.confirm.cancel": "cancel",

  "aujourdhui.plage.aucune_activite": "— no activity suggested",
  "aujourdhui.plage.aria_details": "see the details of the activity {{titre}} at {{heure}}",
  "aujourdhui.plage.details": "details",
  "aujourdhui.plage.autre_idee": "another idea",
  "aujourdhui.plage.annuler_changement": "undo this change",

  "aujourdhui.materiel_print.titre": "materials to get ready ({{n}})",

  "aujourdhui.demain.toast_compose": "done! here are the materials to get ready.",
  "aujourdhui.demain.toast_erreur": "hmm, I couldn't plan this day. try again?",
  "aujourdhui.demain.titre_demain": "get ready for tomorrow",
  "aujourdhui.demain.titre_jour": "get ready for {{jour}}",
  "aujourdhui.demain.enfants": "{{date}} · children expected: {{count}}",
  "aujourdhui.demain.chargement": "looking at tomorrow's plan…",
  "aujourdhui.demain.absent_desc":
    "this day's plan isn't ready yet. I can put it together now so you can get the materials ready this evening.",
  "aujourdhui.demain.composer_btn": "plan this day",
  "aujourdhui.demain.composer_loading": "planning…",
  "aujourdhui.demain.rien": "nothing special to get ready — enjoy your evening ☕",
  "aujourdhui.demain.checklist_titre": "materials to get ready",
  "aujourdhui.demain.tout_pret": "all set! ✨",
  "aujourdhui.demain.progress": "{{done}}/{{total}} ready",
  "aujourdhui.demain.decoche_aria": "mark {{nom}} as not ready",
  "aujourdhui.demain.coche_aria": "mark {{nom}} as ready",

  "aujourdhui.rating.ajouter_mot_pour": "+ add a note for {{prenom}}",
  "aujourdhui.rating.ajouter_mot": "+ add a note",

  "aujourdhui.materiel.thumb.title": "{{nom}} — click to open its card",
  "aujourdhui.materiel.thumb.aria_label": "open the card for {{nom}}",

  "aujourdhui.detail.energie": "energy: {{val}}",
  "aujourdhui.detail.avec": "with",
  "aujourdhui.detail.materiel_necessaire": "materials needed",
  "aujourdhui.detail.materiel.trouve": "found in your materials library: {{nom}}",
  "aujourdhui.detail.materiel.absent": "not in your materials library — improvise",
  "aujourdhui.detail.comment_faire": "how to do it",
  "aujourdhui.detail.variations_possibles": "ideas for variations",
  "aujourdhui.detail.benefices": "benefits",
  "aujourdhui.detail.vigilance": "points to watch",
  "aujourdhui.detail.comment_passe": "how did it go?",
  "aujourdhui.detail.une_autre_idee": "another idea",
  "aujourdhui.detail.fermer": "close",

  "aujourdhui.eval.super": "went brilliantly",
  "aujourdhui.eval.bien": "went well",
  "aujourdhui.eval.pas_adapte": "not suitable",
  "aujourdhui.eval.non_fait": "not done",
  "aujourdhui.eval.toast.success": "evaluation saved. thank you for the feedback!",
  "aujourdhui.eval.toast.error": "hmm, the evaluation could not be saved.",
  ...compteRendu,
};
