// Section 7: planning — the planning page, its dialogs, its print and the engine's alerts.
import type { planning as fr } from "../fr/s07-planning";

export const planning: Record<keyof typeof fr, string> = {
  "planning.page.loading": "loading…",
  "planning.page.load_error": "we couldn't load the data. try again?",
  "planning.page.title": "my plan",
  "planning.page.subtitle": "overview of {{n}} days, Monday to Friday.",
  "planning.page.n_days": "{{n}} days",
  "planning.page.n_days_aria": "length of the period",
  "planning.page.profile_label": "profile",
  "planning.page.from_label": "starting from",
  "planning.page.empty_description":
    "no plan for this period yet. in one click, I'll prepare the coming days based on your children, your materials and the season.",
  "planning.page.generate_first": "create my first plan",
  "planning.page.preparing": "preparing your {{n}}-day plan…",
  "planning.page.regenerate_planning": "regenerate the plan",
  "planning.page.print_full": "print the whole plan",
  "planning.page.generated_with_weather": "{{n}}-day plan created (adapted to the weather).",
  "planning.page.generated": "{{n}}-day plan created.",
  "planning.page.generate_error": "hmm, creating the plan failed. try again?",
  "planning.page.no_children_day": "no children expected that day — day cleared.",
  "planning.page.day_regenerated": "day regenerated.",
  "planning.page.regen_error": "hmm, regenerating didn't work.",
  "planning.page.holiday_marked": "day marked as a bank holiday.",
  "planning.page.generic_error": "hmm, that didn't work.",
  "planning.page.edits_saved": "changes saved.",
  "planning.page.save_error": "hmm, saving didn't work.",
  "planning.page.duplicate_source_empty": "the day you're copying from is empty, so there's nothing to copy.",
  "planning.page.day_duplicated": "day copied to {{date}}.",
  "planning.page.duplicate_error": "hmm, copying didn't work.",
  "planning.page.no_activities_to_personalize": "no activities to personalise that day.",
  "planning.page.no_profile": "no day profile has been set up. create one in settings → my hours.",
  "planning.page.export_generate_first": "create a plan to print first.",
  "planning.page.pdf_saved": "PDF saved in {{dossier}}",
  "planning.page.pdf_downloaded":
    "the save folder can't be reached, so the plan went to your downloads. open settings → save folder and choose it again.",
  "planning.page.pdf_error": "creating the PDF failed.",

  "planning.confirm.regenerate_title": "regenerate the whole plan?",
  "planning.confirm.regenerate_description":
    "the days from {{debut}} to {{fin}} will be replaced by a new plan, holidays and your edits included. other days stay as they are.",
  "planning.confirm.regenerate_confirm": "yes, regenerate",
  "planning.confirm.holiday_title": "mark as a bank holiday?",
  "planning.confirm.holiday_description": "the current content will be cleared. you can regenerate this day later.",
  "planning.confirm.holiday_confirm": "yes, mark as bank holiday",
  "planning.cancel": "cancel",
  "planning.close": "close",
  "planning.save": "save",

  "planning.day_short.sunday": "Sun",
  "planning.day_short.monday": "Mon",
  "planning.day_short.tuesday": "Tue",
  "planning.day_short.wednesday": "Wed",
  "planning.day_short.thursday": "Thu",
  "planning.day_short.friday": "Fri",
  "planning.day_short.saturday": "Sat",
  "planning.day.holiday": "bank holiday",
  "planning.day.to_plan": "to plan",
  "planning.day.open_actions": "actions for this day",
  "planning.day.menu.view_detail": "see details",
  "planning.day.menu.regenerate": "regenerate this day only",
  "planning.day.menu.mark_holiday": "mark as a bank holiday",
  "planning.day.menu.duplicate": "copy to…",
  "planning.meteo.unavailable": "weather unavailable",

  "planning.theme_balance.title": "balance of themes",
  "planning.theme_balance.activity_count_one": "{{count}} planned activity",
  "planning.theme_balance.activity_count_other": "{{count}} planned activities",
  "planning.theme_balance.never": "never",
  "planning.theme_balance.never_tooltip": "no activity with this theme in the period.",

  "planning.detail.day_is_holiday": "this day is marked as a bank holiday.",
  "planning.detail.no_planning": "there is no plan for this day.",
  "planning.detail.no_activity": "no activity",
  "planning.detail.consigne_aria": "personalised instructions",
  "planning.detail.change_activity": "change the activity",
  "planning.detail.add_activity": "add an activity",
  "planning.detail.remove_activity": "remove the activity",
  "planning.detail.unsaved_changes": "unsaved changes.",
  "planning.detail.personalize_ai": "personalise with AI",
  "planning.detail.personalize_success": "instructions personalised ✨ — remember to save.",
  "planning.detail.personalize_error": "personalising failed. try again?",

  "planning.activity_picker.title": "choose an activity",
  "planning.activity_picker.search_label": "search",
  "planning.activity_picker.search_placeholder": "title, theme…",
  "planning.activity_picker.empty": "no activity matches.",
  "planning.activity_picker.confirm": "choose this activity",

  "planning.duplicate.title": "copy this day",
  "planning.duplicate.description":
    "the content of {{date}} will be copied to the target date. any plan already on that date will be replaced.",
  "planning.duplicate.target_date": "target date",
  "planning.duplicate.confirm": "copy",

  "planning.alertes.title": "to check",
  "planning.alertes.aucune_activite_placee":
    "no activity could be placed — check the materials library and the day profile.",
  "planning.alertes.aucun_enfant_present":
    "no children are attending on these days. enter their attendance days in ‘my little ones’.",
  "planning.alertes.aucune_activite_exterieure":
    "no outdoor activity over the period — try to vary things if the weather allows.",
  "planning.alertes.aucune_motricite_globale": "no gross motor activity over the period.",
  "planning.alertes.jours_sous_minimum_one":
    "{{count}} day has fewer activities than your daily minimum ({{min}}) — not enough open slots or available materials.",
  "planning.alertes.jours_sous_minimum_other":
    "{{count}} days have fewer activities than your daily minimum ({{min}}) — not enough open slots or available materials.",
};
