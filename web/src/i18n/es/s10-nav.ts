// Section 10: nav — the main navigation and the sidebar.
import type { nav as fr } from "../fr/s10-nav";

export const nav: Record<keyof typeof fr, string> = {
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
