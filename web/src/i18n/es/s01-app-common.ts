// Section 1: app, common — texts shared by every screen.
import type { appCommon as fr } from "../fr/s01-app-common";

export const appCommon: Record<keyof typeof fr, string> = {
  "app.name": "Grelune",

  "common.boot-error.title": "el programa no ha podido arrancar",
  "common.boot-error.description":
    "se ha producido un error durante el arranque. debajo, el mensaje técnico exacto (útil para el soporte):",
  "common.boot-error.quick-fix-title": "solución rápida:",
  "common.boot-error.step1": "cierra el programa por completo",
  "common.boot-error.step2": "abre la carpeta de datos en el gestor de archivos:",
  "common.boot-error.step3": "mueve esta carpeta al Escritorio para guardarla",
  "common.boot-error.step4": "vuelve a abrir el programa — empezará de cero",
  "common.boot-error.retry": "reintentar",
  "common.boot-error.damaged-title":
    "tu archivo de datos está dañado: el programa ya no lo usa, para no empeorar nada. para volver a poner una copia sana:",
  "common.boot-error.damaged-step3":
    "mueve grelune.db (y grelune.db-wal y grelune.db-shm si están) a una carpeta aparte: guárdalos, pueden servir al soporte",
  "common.boot-error.damaged-step4":
    "abre la subcarpeta «backups», copia la copia automática más reciente (grelune-backup-….db) en la carpeta de datos y cámbiale el nombre a grelune.db; si esta pantalla vuelve a aparecer, repite estos pasos con la copia anterior",
  "common.boot-error.damaged-step5":
    "vuelve a abrir el programa. sin copia automática empezará de cero: restaura entonces tu última copia de seguridad en ajustes → copia de seguridad y restauración",
  "common.loading": "cargando…",
  "common.confirm-dialog.confirm": "sí, confirmo",
  "common.confirm-dialog.cancel": "cancelar",
  "common.modal.close": "cerrar",
  "common.quitter.titre": "¿salir sin guardar?",
  "common.quitter.description": "lo que escribiste en esta ventana se perderá.",
  "common.quitter.confirmer": "sí, descartar",
  "common.quitter.rester": "seguir editando",

  "common.update.title": "hay una nueva versión disponible ({{version}})",
  "common.update.description":
    "estás usando la versión {{current}}. la actualización se instala igual que la primera descarga y tus datos se quedan donde están.",
  "common.update.skip_version": "no volver a proponerme la versión {{version}}",
  "common.update.later": "más tarde",
  "common.update.download": "descargar",
  "common.update.open_error": "no se ha podido abrir la página de descarga.",
  "common.heure.placeholder": "p. ej., 9:30",
  "common.heure.invalide": "hora no reconocida: escríbela, por ejemplo, como 9:30 o 09:30.",
  "common.date.placeholder": "dd/mm/aaaa",
  "common.date.invalide": "fecha no reconocida: escríbela, por ejemplo, como 10/05/2024.",

  "common.day.lundi": "lunes",
  "common.day.mardi": "martes",
  "common.day.mercredi": "miércoles",
  "common.day.jeudi": "jueves",
  "common.day.vendredi": "viernes",
  "common.day.samedi": "sábado",
  "common.day.dimanche": "domingo",

  "common.lieu.interieur": "interior",
  "common.lieu.exterieur": "exterior",
  "common.lieu.les_deux": "interior / exterior",

  "common.qr-code.generating-label": "generando el código QR",
  "common.qr-code.ready-label": "código QR para conectar el móvil",
  "common.qr-code.unavailable": "QR no disponible — {{error}}",
  "common.qr-code.error-label": "error al generar el código QR",
  "common.spinner": "cargando",
};
