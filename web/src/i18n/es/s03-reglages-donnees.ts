// The backup section and the reset section. The three-part texts (prefix, strong, suffix) are
// shown one after the other, the middle one in bold.
import type { reglagesDonnees as fr } from "../fr/s03-reglages-donnees";

export const reglagesDonnees: Record<keyof typeof fr, string> = {
  "reglages.sauvegarde.title": "copia de seguridad y restauración",
  "reglages.sauvegarde.description":
    "la copia de seguridad es un único archivo .zip con toda tu base de datos (perfil, niños, material, planificaciones, historial) y todas tus fotos. guárdalo en una memoria USB, en Dropbox, en Google Drive… o donde prefieras.",
  "reglages.sauvegarde.export_title": "exportar",
  "reglages.sauvegarde.export_description": "crea un archivo {{filename}}. tú eliges dónde guardarlo.",
  "reglages.sauvegarde.export_btn": "hacer una copia de mis datos",
  "reglages.sauvegarde.export.success": "copia de seguridad creada. guárdala en un lugar seguro.",
  "reglages.sauvegarde.export.error": "la copia de seguridad ha fallado: {{msg}}",
  "reglages.sauvegarde.export.progress": "guardando la copia…",
  "reglages.sauvegarde.restore_title": "restaurar",
  "reglages.sauvegarde.restore_description":
    "sustituye todos tus datos actuales por los de una copia de seguridad. esta acción no se puede deshacer — si tienes cambios recientes, exporta antes una copia.",
  "reglages.sauvegarde.restore_btn": "restaurar desde un archivo",
  "reglages.sauvegarde.restore.read_error": "no se ha podido leer este archivo.",
  "reglages.sauvegarde.confirm_restore_title": "¿restaurar esta copia de seguridad?",
  "reglages.sauvegarde.confirm_restore_description":
    "todos tus datos actuales (perfil, niños, material, planificaciones, fotos) se sustituirán. esta acción no se puede deshacer. la aplicación se recargará sola en cuanto termine la restauración.",
  "reglages.sauvegarde.confirm_restore_confirm": "sí, restaurar",
  "reglages.sauvegarde.restore.success": "restauración completada. recargando…",
  "reglages.sauvegarde.restore.error": "la restauración ha fallado: {{msg}}",
  "reglages.sauvegarde.restore.progress": "restaurando…",
  "reglages.sauvegarde.restore.refused.not-a-zip": "este archivo no es un zip legible.",
  "reglages.sauvegarde.restore.refused.no-database": "el archivo no contiene ninguna base de datos",
  "reglages.sauvegarde.restore.refused.bad-entry": "el archivo zip contiene un archivo inesperado, así que no se ha usado.",
  "reglages.sauvegarde.restore.refused.not-a-database": "la base de datos del archivo no es una base de Grelune.",
  "reglages.sauvegarde.restore.refused.damaged": "la base de datos del archivo está dañada.",
  "reglages.sauvegarde.restore.refused.newer": "esta copia procede de una versión más reciente de Grelune: actualiza primero el programa.",
  "reglages.sauvegarde.restore.refused.too-large": "el archivo zip anuncia archivos mucho más grandes que los de una copia de Grelune, así que no se ha usado.",
  "reglages.sauvegarde.restore.refused.no-space": "no hay espacio suficiente en el disco para restaurar esta copia.",
  "reglages.sauvegarde.restore.refused.duplicate": "el archivo zip contiene dos veces el mismo archivo, así que no se ha usado.",
  "reglages.sauvegarde.restore.refused.timed-out": "la comprobación de la base de datos del archivo no terminó a tiempo.",
  "reglages.sauvegarde.restore.unchanged": "tus datos actuales no se han modificado.",

  "reglages.reinit.title": "restablecer mis datos",
  "reglages.reinit.description_prefix":
    "borra todas tus fichas o solo una parte. puedes, por ejemplo, empezar de cero por completo, o restablecer solo tu perfil conservando los niños y el material que ya has introducido. acuérdate de",
  "reglages.reinit.description_strong": "hacer antes una copia de seguridad",
  "reglages.reinit.description_suffix": "si quieres poder volver atrás — esta acción es definitiva.",
  "reglages.reinit.backup_title": "hacer una copia antes de borrar o de actualizar",
  "reglages.reinit.backup_description":
    "crea un archivo .zip con todos tus datos (perfil, horarios, rituales, reglas, temas, niños, material, planificaciones y fotos). guárdalo en una memoria USB o en la nube — te permitirá restaurarlo todo si algo va mal o después de una actualización del programa.",
  "reglages.reinit.backup_btn": "hacer ahora una copia de mis datos",
  "reglages.reinit.backup_success": "copia de seguridad creada. guárdala en un lugar seguro.",
  "reglages.reinit.backup_error": "la copia de seguridad ha fallado. comprueba que tienes permiso de escritura.",
  "reglages.reinit.picker_section_title": "¿qué quieres borrar?",
  "reglages.reinit.picker_section_description":
    "un solo botón, una sola ventana: marca lo que quieres poner a cero y el resto se conservará.",
  "reglages.reinit.open_picker_btn": "elegir lo que quiero borrar…",
  "reglages.reinit.modal_title": "¿qué quieres borrar?",
  "reglages.reinit.modal_description":
    "marca una o varias categorías. todo lo que no esté marcado se conservará.",
  "reglages.reinit.erase_all_label": "borrarlo todo",
  "reglages.reinit.erase_all_description": "puesta a cero completa de la aplicación.",
  "reglages.reinit.category_profil_label": "mi perfil",
  "reglages.reinit.category_profil_description":
    "datos personales, horarios, rituales, reglas de la planificación y temas. vuelve a lanzar el asistente de primer uso.",
  "reglages.reinit.category_enfants_label": "los niños",
  "reglages.reinit.category_enfants_description": "todas las fichas de los niños y sus fotos.",
  "reglages.reinit.category_materiel_label": "el material",
  "reglages.reinit.category_materiel_description": "todas las fichas del material y sus fotos.",
  "reglages.reinit.category_planning_label": "las planificaciones y valoraciones",
  "reglages.reinit.category_planning_description":
    "planificaciones generadas, valoraciones y actividades propias. el catálogo de actividades inicial se conserva.",
  "reglages.reinit.erase_selection_btn": "borrar la selección",
  "reglages.reinit.confirm_title": "¿seguro que quieres borrarlo?",
  "reglages.reinit.confirm_list_intro": "se eliminará definitivamente lo siguiente:",
  "reglages.reinit.confirm_wizard_warning": "el asistente de primer uso volverá a aparecer la próxima vez que abras el programa.",
  "reglages.reinit.confirm_irreversible_prefix": "esta acción",
  "reglages.reinit.confirm_irreversible_strong": "no se puede deshacer",
  "reglages.reinit.confirm_irreversible_suffix": ". la ventana se recargará después del borrado.",
  "reglages.reinit.confirm_btn": "sí, borrar",
  "reglages.reinit.reset_success": "restablecimiento completado. la ventana se va a recargar.",
  "reglages.reinit.reset_error": "el restablecimiento ha fallado: {{msg}}",
};
