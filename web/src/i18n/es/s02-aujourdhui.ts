// Section 2: rating, preferences, aujourdhui — the today screen, its ratings and the daily report.
import type { aujourdhui as fr } from "../fr/s02-aujourdhui";
import { compteRendu } from "./s02-compte-rendu";

export const aujourdhui: Record<keyof typeof fr, string> = {
  "rating.value.loved": "le ha encantado",
  "rating.value.ok": "ha estado bien",
  "rating.value.passed": "no le ha enganchado",
  "rating.pastille.absent": "{{prenom}} no vino ese día",
  "rating.pastille.rate-loved": "valorar a {{prenom}} (ahora: le ha encantado)",
  "rating.pastille.rate-ok": "valorar a {{prenom}} (ahora: bien)",
  "rating.pastille.rate-passed": "valorar a {{prenom}} (ahora: no le ha enganchado)",
  "rating.pastille.rate-none": "valorar a {{prenom}} (sin valorar)",
  "rating.picker.choose": "elegir la valoración",
  "rating.clear": "borrar la valoración",
  "rating.add-note": "+ añadir una nota",
  "rating.note.label_pour": "nota para {{prenom}}",
  "rating.note.placeholder": "unas palabras sobre esta actividad…",
  "rating.note.aria-label-pour": "nota para {{prenom}} sobre esta actividad",
  "rating.note.aria-label": "nota libre sobre esta actividad",
  "rating.note.compteur_aria": "{{count}} caracteres de {{max}}",

  "preferences.themes.titre": "mis temas favoritos",
  "preferences.themes.description": "los temas que elegiste al empezar guían las primeras propuestas de actividades.",
  "preferences.themes.actif": "tema activo",
  "preferences.themes.inactif": "tema en pausa",

  "aujourdhui.page.error.no_profil": "no hay ningún perfil de día definido.",
  "aujourdhui.page.toast.journee_regeneree": "día regenerado.",
  "aujourdhui.page.toast.aucune_alternative": "no se ha encontrado ninguna otra actividad compatible.",
  "aujourdhui.page.toast.changement_annule": "cambio deshecho.",
  "aujourdhui.page.toast.note_error": "no se ha podido guardar la valoración",
  "aujourdhui.page.compte_rendu_titre": "informe del día",
  "aujourdhui.page.compte_rendu_desc":
    "unas líneas sobre el día para cada familia — como la agenda de la escuela infantil.",
  "aujourdhui.page.voir_semaine": "ver la semana completa →",
  "aujourdhui.page.regenerer_btn": "regenerar hoy",
  "aujourdhui.page.imprimer_btn": "imprimir el día",
  "aujourdhui.page.confirm_regen.title": "¿regenerar el día de hoy?",
  "aujourdhui.page.confirm_regen.description":
    "el programa actual se sustituirá por nuevas propuestas que tienen en cuenta el ánimo del momento.",
  "aujourdhui.page.confirm_regen.confirm": "sí, regenerar",
  "aujourdhui.page.confirm_regen.cancel": "cancelar",

  "aujourdhui.empty.first-run.body":
    "¡hola! todavía no he preparado tu día. con un clic, te preparo una planificación a partir de tus peques, tu material y tus preferencias.",
  "aujourdhui.empty.first-run.cta": "generar mi planificación del día",
  "aujourdhui.empty.no-child.body":
    "hoy no viene ningún niño. aprovecha para ordenar un poco, formarte o simplemente tomarte un café con calma ☕",
  "aujourdhui.empty.loading": "estoy preparando tu día…",
  "aujourdhui.empty.error.body": "vaya, ha pasado algo raro y no he podido generar tu planificación.",
  "aujourdhui.empty.error.retry": "reintentar",

  "aujourdhui.header.bonjour_prenom": "¡hola, {{prenom}}!",
  "aujourdhui.header.bonjour": "¡hola!",
  "aujourdhui.header.enfants_prevus_one": "{{count}} niño previsto",
  "aujourdhui.header.enfants_prevus_other": "{{count}} niños previstos",
  "aujourdhui.header.meteo.indisponible": "tiempo no disponible",
  "aujourdhui.header.meteo.tip_unavailable":
    "indica tu dirección de trabajo en ajustes → mi perfil para ver el tiempo.",

  "aujourdhui.mood.label": "el ánimo del grupo",
  "aujourdhui.mood.normal": "todo va bien",
  "aujourdhui.mood.fatigues": "cansados",
  "aujourdhui.mood.energiques": "con energía",
  "aujourdhui.mood.patraque": "algo pachuchos",
  "aujourdhui.mood.tout_dedans": "todo bajo techo",
  "aujourdhui.mood.confirm.title": "¿cambiar al modo «{{label}}»?",
  "aujourdhui.mood.confirm.description":
    "voy a reorganizar el día según este contexto. las elecciones actuales se sustituirán.",
  "aujourdhui.mood.confirm.confirm": "sí, reorganizar",
  "aujourdhui.mood.confirm.cancel": "cancelar",

  "aujourdhui.plage.aucune_activite": "— ninguna actividad propuesta",
  "aujourdhui.plage.aria_details": "ver los detalles de la actividad {{titre}} a las {{heure}}",
  "aujourdhui.plage.details": "detalles",
  "aujourdhui.plage.autre_idee": "otra idea",
  "aujourdhui.plage.annuler_changement": "deshacer este cambio",

  "aujourdhui.materiel_print.titre": "material que preparar ({{n}})",

  "aujourdhui.demain.toast_compose": "¡listo! este es el material que preparar.",
  "aujourdhui.demain.toast_erreur": "vaya, no he conseguido organizar este día. ¿lo intentas de nuevo?",
  "aujourdhui.demain.titre_demain": "preparar mañana",
  "aujourdhui.demain.titre_jour": "preparar para el {{jour}}",
  "aujourdhui.demain.enfants_one": "{{date}} · {{count}} niño previsto",
  "aujourdhui.demain.enfants_other": "{{date}} · {{count}} niños previstos",
  "aujourdhui.demain.chargement": "estoy mirando el programa de mañana…",
  "aujourdhui.demain.absent_desc":
    "la planificación de ese día aún no está lista. puedo organizarla para que prepares el material esta misma tarde.",
  "aujourdhui.demain.composer_btn": "organizar ese día",
  "aujourdhui.demain.composer_loading": "organizando…",
  "aujourdhui.demain.rien": "nada especial que preparar — disfruta de la tarde ☕",
  "aujourdhui.demain.checklist_titre": "material que preparar",
  "aujourdhui.demain.tout_pret": "¡todo listo! ✨",
  "aujourdhui.demain.progress": "{{done}}/{{total}} preparado",
  "aujourdhui.demain.decoche_aria": "marcar {{nom}} como no preparado",
  "aujourdhui.demain.coche_aria": "marcar {{nom}} como preparado",

  "aujourdhui.rating.ajouter_mot_pour": "+ añadir una nota para {{prenom}}",
  "aujourdhui.rating.ajouter_mot": "+ añadir una nota",

  "aujourdhui.materiel.thumb.title": "{{nom}} — haz clic para ver la ficha",
  "aujourdhui.materiel.thumb.aria_label": "ver la ficha del material {{nom}}",

  "aujourdhui.detail.energie": "energía {{val}}",
  "aujourdhui.detail.energie_niveau.calme": "tranquila",
  "aujourdhui.detail.energie_niveau.moderee": "moderada",
  "aujourdhui.detail.energie_niveau.dynamique": "movida",
  "aujourdhui.detail.avec": "con",
  "aujourdhui.detail.materiel_necessaire": "material necesario",
  "aujourdhui.detail.materiel.trouve": "lo tienes en tu material: {{nom}}",
  "aujourdhui.detail.materiel.absent": "no está en tu material — toca improvisar",
  "aujourdhui.detail.comment_faire": "cómo hacerlo",
  "aujourdhui.detail.variations_possibles": "variantes posibles",
  "aujourdhui.detail.benefices": "beneficios",
  "aujourdhui.detail.vigilance_deux_points": "precauciones:",
  "aujourdhui.detail.comment_passe": "¿qué tal ha ido?",
  "aujourdhui.detail.une_autre_idee": "otra idea",
  "aujourdhui.detail.fermer": "cerrar",

  "aujourdhui.eval.super": "todo un éxito",
  "aujourdhui.eval.bien": "ha ido bien",
  "aujourdhui.eval.pas_adapte": "no era adecuada",
  "aujourdhui.eval.non_fait": "no se hizo",
  "aujourdhui.eval.toast.success": "valoración guardada. ¡gracias por contármelo!",
  "aujourdhui.eval.toast.error": "vaya, no se ha podido guardar la valoración.",
  ...compteRendu,
};
