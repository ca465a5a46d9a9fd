// Section 10: nav — the main navigation and the sidebar.
import type { nav as fr } from "../fr/s10-nav";

export const nav: Record<keyof typeof fr, string> = {
  "nav.menu.today": "today",
  "nav.menu.planning": "my plan",
  "nav.menu.children": "my little ones",
  "nav.menu.materiel": "my materials",
  "nav.menu.fiches": "activities",
  "nav.menu.settings": "settings",
  "nav.menu.help": "help",
  "nav.menu.nouveau": "new",
  "nav.aria.openMenu": "open the menu",
  "nav.aria.closeMenu": "close the menu",
  "nav.aria.mainNavigation": "main navigation",
  "nav.aria.mainMenu": "main menu",
  "nav.tagline": "your caring space",
  "nav.version": "version {{version}}",
};
