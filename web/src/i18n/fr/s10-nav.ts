// Section 10: nav — the main navigation and the sidebar.

export const nav = {
  "nav.menu.today": "aujourd'hui",
  "nav.menu.planning": "mon planning",
  "nav.menu.children": "mes p'tits loups",
  "nav.menu.materiel": "mon matériel",
  "nav.menu.fiches": "les fiches",
  "nav.menu.settings": "réglages",
  "nav.menu.help": "aide",
  "nav.menu.nouveau": "nouveau",
  "nav.aria.openMenu": "ouvrir le menu",
  "nav.aria.closeMenu": "fermer le menu",
  "nav.aria.mainNavigation": "navigation principale",
  "nav.aria.mainMenu": "menu principal",
  "nav.tagline": "votre espace bienveillant",
  "nav.version": "version {{version}}",
};
