// Section 7: planning — the planning page, its dialogs, its print and the engine's alerts.
import type { planning as fr } from "../fr/s07-planning";

export const planning: Record<keyof typeof fr, string> = {
  "planning.page.loading": "cargando…",
  "planning.page.load_error": "no hemos podido cargar los datos. ¿lo intentas de nuevo?",
  "planning.page.title": "mi planificación",
  "planning.page.subtitle": "vista general de {{n}} días, de lunes a viernes.",
  "planning.page.n_days": "{{n}} días",
  "planning.page.n_days_aria": "duración del período",
  "planning.page.profile_label": "perfil",
  "planning.page.from_label": "a partir de",
  "planning.page.empty_description":
    "todavía no hay planificación para este período. con un clic, preparo los próximos días a partir de tus peques, tu material y la estación.",
  "planning.page.generate_first": "generar mi primera planificación",
  "planning.page.preparing": "estoy preparando tu planificación de {{n}} días…",
  "planning.page.regenerate_planning": "regenerar la planificación",
  "planning.page.print_full": "imprimir la planificación completa",
  "planning.page.generated_with_weather": "planificación de {{n}} días generada (adaptada al tiempo).",
  "planning.page.generated": "planificación de {{n}} días generada.",
  "planning.page.generate_error": "vaya, no se ha podido generar. ¿lo intentas de nuevo?",
  "planning.page.no_children_day": "ese día no viene ningún niño — día vaciado.",
  "planning.page.day_regenerated": "día regenerado.",
  "planning.page.regen_error": "vaya, no se ha podido regenerar.",
  "planning.page.holiday_marked": "día marcado como festivo.",
  "planning.page.generic_error": "vaya, algo no ha funcionado.",
  "planning.page.edits_saved": "cambios guardados.",
  "planning.page.save_error": "vaya, no se ha podido guardar.",
  "planning.page.duplicate_source_empty": "el día de origen está vacío, no hay nada que duplicar.",
  "planning.page.day_duplicated": "día duplicado en el {{date}}.",
  "planning.page.duplicate_error": "vaya, no se ha podido duplicar.",
  "planning.page.no_activities_to_personalize": "ese día no hay ninguna actividad que personalizar.",
  "planning.page.no_profile": "no hay ningún perfil de día definido. crea uno en ajustes → mis horarios.",
  "planning.page.export_generate_first": "genera primero una planificación para imprimir.",
  "planning.page.pdf_saved": "PDF guardado en {{dossier}}",
  "planning.page.pdf_downloaded":
    "no se puede acceder a la carpeta de guardado: la planificación se ha guardado en tus descargas. abre ajustes → carpeta de guardado y vuelve a seleccionarla.",
  "planning.page.pdf_error": "no se ha podido generar el PDF.",

  "planning.confirm.regenerate_title": "¿regenerar toda la planificación?",
  "planning.confirm.regenerate_description":
    "los días del {{debut}} al {{fin}} se sustituirán por una nueva planificación, festivos y cambios incluidos. los demás días no cambian.",
  "planning.confirm.regenerate_confirm": "sí, regenerar",
  "planning.confirm.holiday_title": "¿marcar como festivo?",
  "planning.confirm.holiday_description": "el contenido actual se borrará. podrás regenerar este día más tarde.",
  "planning.confirm.holiday_confirm": "sí, marcar como festivo",
  "planning.cancel": "cancelar",
  "planning.close": "cerrar",
  "planning.save": "guardar",

  "planning.day_short.sunday": "dom",
  "planning.day_short.monday": "lun",
  "planning.day_short.tuesday": "mar",
  "planning.day_short.wednesday": "mié",
  "planning.day_short.thursday": "jue",
  "planning.day_short.friday": "vie",
  "planning.day_short.saturday": "sáb",
  "planning.day.holiday": "festivo",
  "planning.day.to_plan": "por planificar",
  "planning.day.open_actions": "acciones para este día",
  "planning.day.menu.view_detail": "ver el detalle",
  "planning.day.menu.regenerate": "regenerar solo este día",
  "planning.day.menu.mark_holiday": "marcar como festivo",
  "planning.day.menu.duplicate": "duplicar en…",
  "planning.meteo.unavailable": "tiempo no disponible",

  "planning.theme_balance.title": "equilibrio de temas",
  "planning.theme_balance.activity_count_one": "{{count}} actividad planificada",
  "planning.theme_balance.activity_count_other": "{{count}} actividades planificadas",
  "planning.theme_balance.never": "nunca",
  "planning.theme_balance.never_tooltip": "ninguna actividad de este tema en el período.",

  "planning.detail.day_is_holiday": "este día está marcado como festivo.",
  "planning.detail.no_planning": "no hay planificación para este día.",
  "planning.detail.no_activity": "ninguna actividad",
  "planning.detail.consigne_aria": "indicaciones personalizadas",
  "planning.detail.change_activity": "cambiar la actividad",
  "planning.detail.add_activity": "añadir una actividad",
  "planning.detail.remove_activity": "quitar la actividad",
  "planning.detail.unsaved_changes": "cambios sin guardar.",
  "planning.detail.personalize_ai": "personalizar con la IA",
  "planning.detail.personalize_success": "indicaciones personalizadas ✨ — recuerda guardar.",
  "planning.detail.personalize_error": "no se ha podido personalizar. ¿lo intentas de nuevo?",

  "planning.activity_picker.title": "elegir una actividad",
  "planning.activity_picker.search_label": "buscar",
  "planning.activity_picker.search_placeholder": "título, tema…",
  "planning.activity_picker.empty": "ninguna actividad coincide.",
  "planning.activity_picker.confirm": "elegir esta actividad",

  "planning.duplicate.title": "duplicar este día",
  "planning.duplicate.description":
    "el contenido del {{date}} se copiará en la fecha de destino. si ya hay una planificación en esa fecha, se sustituirá.",
  "planning.duplicate.target_date": "fecha de destino",
  "planning.duplicate.confirm": "duplicar",

  "planning.alertes.title": "por revisar",
  "planning.alertes.aucune_activite_placee":
    "no se ha podido colocar ninguna actividad — revisa la biblioteca de material y el perfil de día.",
  "planning.alertes.aucun_enfant_present":
    "ningún niño viene esos días. indica sus días de asistencia en «mis peques».",
  "planning.alertes.aucune_activite_exterieure":
    "ninguna actividad al aire libre en el período — piensa en variar si el tiempo lo permite.",
  "planning.alertes.aucune_motricite_globale": "ninguna actividad de motricidad gruesa en el período.",
  "planning.alertes.jours_sous_minimum_one":
    "{{count}} día tiene menos actividades que tu mínimo diario ({{min}}) — franjas abiertas o material disponible insuficientes.",
  "planning.alertes.jours_sous_minimum_other":
    "{{count}} días tienen menos actividades que tu mínimo diario ({{min}}) — franjas abiertas o material disponible insuficientes.",
};
