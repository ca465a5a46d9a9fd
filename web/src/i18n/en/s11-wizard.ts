// Section 11: wizard — the seven steps of the first start.
import type { wizard as fr } from "../fr/s11-wizard";

export const wizard: Record<keyof typeof fr, string> = {
  "wizard.skip": "later",
  "wizard.progressBar.ariaLabel": "step {{current}} of {{total}}",
  "wizard.footer.prev": "← back",
  "wizard.erreur.enregistrement": "hmm, that didn't save. shall we try again?",
  "wizard.footer.next": "next →",
  "wizard.bienvenue.title": "welcome to Grelune",
  "wizard.bienvenue.subtitle":
    "I'm here to help you organise your days with the children. in a few minutes, I'll get to know you. you can change everything later.",
  "wizard.bienvenue.cta": "let's go",
  "wizard.prenom.title": "what would you like me to call you?",
  "wizard.prenom.inputLabel": "your first name",
  "wizard.prenom.placeholder": "for example: Sophie",
  "wizard.horaires.title": "what does your working day look like?",
  "wizard.horaires.labelAccueil": "in the morning, children arrive from",
  "wizard.horaires.labelDepart": "in the evening, the last child goes home by",
  "wizard.horaires.erreur.invalide": "enter two complete times, for example 07:30 and 18:30.",
  "wizard.horaires.erreur.accueil_trop_tard":
    "morning arrivals must start before 9:00: your usual day begins then. you can adjust each time slot afterwards in \"my hours\".",
  "wizard.horaires.erreur.depart_trop_tot":
    "the last departure must be after 17:00: the end of your usual day begins then. you can adjust each time slot afterwards in \"my hours\".",
  "wizard.jours.title": "which days and half-days do you work?",
  "wizard.jours.hint":
    "tick the morning and the afternoon separately for each day. a day with no half-day ticked is a day off.",
  "wizard.jours.morning": "morning",
  "wizard.jours.afternoon": "afternoon",
  "wizard.enfants.title": "which children are you looking after at the moment?",
  "wizard.enfants.subtitle":
    "their first name, date of birth and, if you like, a parent's email for the daily report. you can add a photo and more details afterwards.",
  "wizard.enfants.presenceHint":
    "they'll be expected on the days you've just ticked. you can set each child's days and hours on their record.",
  "wizard.enfants.edit": "edit",
  "wizard.enfants.editAriaLabel": "edit {{prenom}}",
  "wizard.enfants.delete": "delete",
  "wizard.enfants.deleteAriaLabel": "delete {{prenom}}",
  "wizard.enfants.addChild": "add a child",
  "wizard.enfants.ageUnknown": "age not given",
  // Compact ages, as early-years records write them: these keys have no plural pair, and
  // "1m" reads right where "1 months" would not.
  "wizard.enfants.ageMonths_one": "{{count}} month",
  "wizard.enfants.ageMonths_other": "{{count}} months",
  "wizard.enfants.ageYears": "{{count}} years",
  "wizard.enfants.ageYearsMonths_one": "{{years}} years, {{count}} month",
  "wizard.enfants.ageYearsMonths_other": "{{years}} years, {{count}} months",
  "wizard.enfants.modalTitleAdd": "add a child",
  "wizard.enfants.modalTitleEdit": "edit the child",
  "wizard.enfants.fieldPrenom": "first name",
  "wizard.enfants.fieldPrenomPlaceholder": "for example: Leo",
  "wizard.enfants.fieldDateNaissance": "date of birth",
  "wizard.enfants.modalCancel": "cancel",
  "wizard.enfants.modalAdd": "add",
  "wizard.enfants.modalSave": "save",
  "wizard.enfants.confirmDeleteTitle": "delete {{prenom}}?",
  "wizard.enfants.confirmDeleteDesc": "you can add them again later if you need to.",
  "wizard.enfants.confirmDeleteYes": "yes, delete",
  "wizard.enfants.confirmDeleteCancel": "cancel",
  "wizard.enfants.skipPrev": "I'll add them later",
  "wizard.enfants.donePrev": "that's all for now",
  "wizard.enfants.fieldParentEmail": "a parent's email (optional)",
  "wizard.enfants.fieldParentEmailHint": "so you can send them the daily report.",
  "wizard.enfants.fieldParentEmailInvalid": "this address doesn't look complete: check it, or leave the field empty.",
  "wizard.themes.title": "which themes matter most to you?",
  "wizard.themes.subtitle": "you can add or remove some later.",
  "wizard.pret.illustrationLabel": "preview of a week's planning, all done",
  "wizard.pret.title": "there we are, I already know you well!",
  "wizard.pret.subtitle":
    "everything is ready. on the \"today\" screen, the \"create today's plan\" button picks the activities of your day in a moment. you can adjust everything afterwards.",
  "wizard.pret.cta": "see my day",
};
