// Section 10: nav — the main navigation and the sidebar.
import type { nav as fr } from "../fr/s10-nav";

export const nav: Record<keyof typeof fr, string> = {
  "nav.menu.today": "Heute",
  "nav.menu.planning": "Meine Planung",
  "nav.menu.children": "Meine Kleinen",
  "nav.menu.materiel": "Mein Material",
  "nav.menu.fiches": "Aktivitätskarten",
  "nav.menu.settings": "Einstellungen",
  "nav.menu.help": "Hilfe",
  "nav.menu.nouveau": "Neu",
  "nav.aria.openMenu": "Menü öffnen",
  "nav.aria.closeMenu": "Menü schließen",
  "nav.aria.mainNavigation": "Hauptnavigation",
  "nav.aria.mainMenu": "Hauptmenü",
  "nav.tagline": "Ihr fürsorglicher Raum",
  "nav.version": "Version {{version}}",
};
