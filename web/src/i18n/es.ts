import type { StringTable } from "./fr";

// Spanish: same sections, keys, order and placeholders as the French table.

// Section 1: app, common
const appCommon = {
  "common.boot-error.title": "el programa no ha podido arrancar",
  "common.boot-error.description":
    "se ha producido un error durante el arranque. debajo, el mensaje técnico exacto (útil para el soporte):",
  "common.boot-error.quick-fix-title": "solución rápida:",
  "common.boot-error.step1": "cierra el programa por completo",
  "common.boot-error.step2": "abre la carpeta de datos en el gestor de archivos:",
  "common.boot-error.step3": "mueve esta carpeta al Escritorio para guardarla",
  "common.boot-error.step4": "vuelve a abrir el programa — empezará de cero",
  "common.boot-error.retry": "reintentar",
  "common.loading": "cargando…",
  "common.confirm-dialog.confirm": "sí, confirmo",
  "common.confirm-dialog.cancel": "cancelar",
  "common.modal.close": "cerrar",
};

// Section 3: reglages
const reglages = {
  "reglages.layout.title": "ajustes",
  "reglages.layout.nav.aria": "secciones de los ajustes",
  "reglages.nav.profil": "mi perfil",
  "reglages.nav.horaires": "mis horarios",
  "reglages.nav.rituels": "mis rituales",
  "reglages.nav.themes-materiel": "temas del material",
  "reglages.nav.regles": "reglas de la planificación",
  "reglages.nav.mon-annee": "mi año",
  "reglages.nav.dossier-export": "carpeta de guardado",
  "reglages.nav.email": "envío por email",
  "reglages.nav.sauvegarde": "copia de seguridad",
  "reglages.nav.pwa-mobile": "app móvil",
  "reglages.nav.synchronisation": "sincronización",
  "reglages.nav.reinitialiser": "restablecer",
  "reglages.nav.a-propos": "acerca de",
  "reglages.placeholder.title": "muy pronto",
  "reglages.placeholder.body": "este espacio llegará con una próxima etapa del programa. todo lo demás ya funciona.",
};

// Section 10: nav
const nav = {
  "nav.menu.today": "hoy",
  "nav.menu.planning": "mi planificación",
  "nav.menu.children": "mis peques",
  "nav.menu.materiel": "mi material",
  "nav.menu.fiches": "las fichas",
  "nav.menu.settings": "ajustes",
  "nav.menu.help": "ayuda",
  "nav.menu.nouveau": "nuevo",
  "nav.aria.openMenu": "abrir el menú",
  "nav.aria.closeMenu": "cerrar el menú",
  "nav.aria.mainNavigation": "navegación principal",
  "nav.aria.mainMenu": "menú principal",
  "nav.tagline": "tu espacio de cuidado",
  "nav.version": "versión {{version}}",
};

export const es: StringTable = { ...appCommon, ...reglages, ...nav };
