// Section 2: rating, preferences, aujourdhui — the today screen, its ratings and the daily report.
import { compteRendu } from "./s02-compte-rendu";

export const aujourdhui = {
  "rating.value.loved": "a adoré",
  "rating.value.ok": "c'était ok",
  "rating.value.passed": "n'a pas accroché",
  "rating.pastille.absent": "{{prenom}} n'était pas présent ce jour",
  "rating.pastille.rate-loved": "noter {{prenom}}, actuellement adoré",
  "rating.pastille.rate-ok": "noter {{prenom}}, actuellement ok",
  "rating.pastille.rate-passed": "noter {{prenom}}, actuellement pas accroché",
  "rating.pastille.rate-none": "noter {{prenom}}, non noté",
  "rating.picker.choose": "choisir la note",
  "rating.clear": "effacer la note",
  "rating.add-note": "+ ajouter un mot",
  "rating.note.label_pour": "mot pour {{prenom}}",
  "rating.note.placeholder": "quelques mots sur cette activité…",
  "rating.note.aria-label-pour": "mot pour {{prenom}} sur cette activité",
  "rating.note.aria-label": "note libre sur cette activité",
  "rating.note.compteur_aria": "{{count}} caractères sur {{max}}",

  "preferences.themes.titre": "mes thèmes de cœur",
  "preferences.themes.description": "les thèmes choisis au démarrage guident les premières propositions d'activités.",
  "preferences.themes.actif": "thème suivi",
  "preferences.themes.inactif": "thème mis de côté",

  "aujourdhui.page.error.no_profil": "aucun profil de journée n'est défini.",
  "aujourdhui.page.toast.journee_regeneree": "journée régénérée.",
  "aujourdhui.page.toast.aucune_alternative": "aucune autre activité compatible n'a été trouvée.",
  "aujourdhui.page.toast.changement_annule": "changement annulé.",
  "aujourdhui.page.toast.note_error": "impossible d'enregistrer la note",
  "aujourdhui.page.compte_rendu_titre": "compte-rendu du jour",
  "aujourdhui.page.compte_rendu_desc":
    "un petit mot de la journée à envoyer à chaque famille — comme un carnet de liaison.",
  "aujourdhui.page.voir_semaine": "voir la semaine complète →",
  "aujourdhui.page.regenerer_btn": "régénérer aujourd'hui",
  "aujourdhui.page.imprimer_btn": "imprimer la journée",
  "aujourdhui.page.confirm_regen.title": "régénérer la journée d'aujourd'hui ?",
  "aujourdhui.page.confirm_regen.description":
    "le programme actuel sera remplacé par de nouvelles propositions tenant compte de l'humeur en cours.",
  "aujourdhui.page.confirm_regen.confirm": "oui, régénérer",
  "aujourdhui.page.confirm_regen.cancel": "annuler",

  "aujourdhui.empty.first-run.body":
    "bonjour ! je n'ai pas encore préparé votre journée. en un clic, je compose un planning à partir de vos enfants, de votre matériel et de vos préférences.",
  "aujourdhui.empty.first-run.cta": "générer mon planning du jour",
  "aujourdhui.empty.no-child.body":
    "aucun enfant n'est prévu aujourd'hui. profitez-en pour un peu de rangement, une formation, ou simplement un café tranquille ☕",
  "aujourdhui.empty.loading": "je prépare votre journée…",
  "aujourdhui.empty.error.body":
    "hmm, quelque chose s'est passé bizarrement et je n'ai pas pu générer votre planning.",
  "aujourdhui.empty.error.retry": "réessayer",

  "aujourdhui.header.bonjour_prenom": "bonjour {{prenom}} !",
  "aujourdhui.header.bonjour": "bonjour !",
  "aujourdhui.header.enfants_prevus_one": "{{count}} enfant prévu",
  "aujourdhui.header.enfants_prevus_other": "{{count}} enfants prévus",
  "aujourdhui.header.meteo.indisponible": "météo indisponible",
  "aujourdhui.header.meteo.tip_unavailable":
    "renseignez votre adresse d'exercice dans réglages → mon profil pour activer la météo.",

  "aujourdhui.mood.label": "l'humeur du groupe",
  "aujourdhui.mood.normal": "tout va bien",
  "aujourdhui.mood.fatigues": "fatigués",
  "aujourdhui.mood.energiques": "énergiques",
  "aujourdhui.mood.patraque": "un patraque",
  "aujourdhui.mood.tout_dedans": "tout dedans",
  "aujourdhui.mood.confirm.title": 'passer en mode "{{label}}" ?',
  "aujourdhui.mood.confirm.description":
    "je vais reconstruire la journée selon ce contexte. les choix actuels seront remplacés.",
  "aujourdhui.mood.confirm.confirm": "oui, reconstruire",
  "aujourdhui.mood.confirm.cancel": "annuler",

  "aujourdhui.plage.aucune_activite": "— aucune activité proposée",
  "aujourdhui.plage.aria_details": "voir les détails de l'activité {{titre}} à {{heure}}",
  "aujourdhui.plage.details": "détails",
  "aujourdhui.plage.autre_idee": "autre idée",
  "aujourdhui.plage.annuler_changement": "annuler ce changement",

  "aujourdhui.materiel_print.titre": "matériel à préparer ({{n}})",

  "aujourdhui.demain.toast_compose": "c'est prêt ! voici le matériel à préparer.",
  "aujourdhui.demain.toast_erreur": "hmm, je n'ai pas réussi à composer ce jour. réessayez ?",
  "aujourdhui.demain.titre_demain": "préparer demain",
  "aujourdhui.demain.titre_jour": "préparer pour {{jour}}",
  "aujourdhui.demain.enfants_one": "{{date}} · {{count}} enfant prévu",
  "aujourdhui.demain.enfants_other": "{{date}} · {{count}} enfants prévus",
  "aujourdhui.demain.chargement": "je regarde le programme de demain…",
  "aujourdhui.demain.absent_desc":
    "le planning de ce jour n'est pas encore prêt. je peux le composer pour que vous prépariez le matériel dès ce soir.",
  "aujourdhui.demain.composer_btn": "composer ce jour",
  "aujourdhui.demain.composer_loading": "je compose…",
  "aujourdhui.demain.rien": "rien de spécial à préparer — profitez de votre soirée ☕",
  "aujourdhui.demain.checklist_titre": "matériel à préparer",
  "aujourdhui.demain.tout_pret": "tout est prêt ! ✨",
  "aujourdhui.demain.progress": "{{done}}/{{total}} préparé",
  "aujourdhui.demain.decoche_aria": "marquer {{nom}} comme non préparé",
  "aujourdhui.demain.coche_aria": "marquer {{nom}} comme préparé",

  "aujourdhui.rating.ajouter_mot_pour": "+ ajouter un mot pour {{prenom}}",
  "aujourdhui.rating.ajouter_mot": "+ ajouter un mot",

  "aujourdhui.materiel.thumb.title": "{{nom}} — cliquer pour voir la fiche",
  "aujourdhui.materiel.thumb.aria_label": "voir la fiche du matériel {{nom}}",

  "aujourdhui.detail.energie": "énergie {{val}}",
  "aujourdhui.detail.energie_niveau.calme": "calme",
  "aujourdhui.detail.energie_niveau.moderee": "modérée",
  "aujourdhui.detail.energie_niveau.dynamique": "dynamique",
  "aujourdhui.detail.avec": "avec",
  "aujourdhui.detail.materiel_necessaire": "matériel nécessaire",
  "aujourdhui.detail.materiel.trouve": "trouvé dans votre photothèque : {{nom}}",
  "aujourdhui.detail.materiel.absent": "absent de votre photothèque — à improviser",
  "aujourdhui.detail.comment_faire": "comment faire",
  "aujourdhui.detail.variations_possibles": "variations possibles",
  "aujourdhui.detail.benefices": "bénéfices",
  "aujourdhui.detail.vigilance_deux_points": "vigilance :",
  "aujourdhui.detail.comment_passe": "comment ça s'est passé ?",
  "aujourdhui.detail.une_autre_idee": "une autre idée",
  "aujourdhui.detail.fermer": "fermer",

  "aujourdhui.eval.super": "super réussi",
  "aujourdhui.eval.bien": "bien passé",
  "aujourdhui.eval.pas_adapte": "pas adapté",
  "aujourdhui.eval.non_fait": "non faite",
  "aujourdhui.eval.toast.success": "évaluation enregistrée. merci pour le retour !",
  "aujourdhui.eval.toast.error": "hmm, l'enregistrement de l'évaluation n'a pas marché.",
  ...compteRendu,
};
