import type { StringTable } from "./fr";

// English: same sections, keys, order and placeholders as the French table.

// Section 1: app, common
const appCommon = {
  "common.boot-error.title": "the program could not start",
  "common.boot-error.description":
    "an error occurred during start-up. below is the exact technical message (useful for support):",
  "common.boot-error.quick-fix-title": "quick fix:",
  "common.boot-error.step1": "quit the program completely",
  "common.boot-error.step2": "open the data folder in your file manager:",
  "common.boot-error.step3": "move this folder to the Desktop to keep a copy",
  "common.boot-error.step4": "start the program again — it will begin afresh",
  "common.boot-error.retry": "try again",
  "common.loading": "loading…",
  "common.confirm-dialog.confirm": "yes, I confirm",
  "common.confirm-dialog.cancel": "cancel",
  "common.modal.close": "close",
};

// Section 3: reglages
const reglages = {
  "reglages.layout.title": "settings",
  "reglages.layout.nav.aria": "settings sections",
  "reglages.nav.profil": "my profile",
  "reglages.nav.horaires": "my hours",
  "reglages.nav.rituels": "my rituals",
  "reglages.nav.themes-materiel": "material themes",
  "reglages.nav.regles": "planning rules",
  "reglages.nav.mon-annee": "my year",
  "reglages.nav.dossier-export": "save folder",
  "reglages.nav.email": "sending by email",
  "reglages.nav.sauvegarde": "backup",
  "reglages.nav.pwa-mobile": "mobile app",
  "reglages.nav.synchronisation": "synchronisation",
  "reglages.nav.reinitialiser": "reset",
  "reglages.nav.a-propos": "about",
  "reglages.placeholder.title": "coming soon",
  "reglages.placeholder.body": "this space arrives with a coming step of the program. everything else already works.",
};

// Section 10: nav
const nav = {
  "nav.menu.today": "today",
  "nav.menu.planning": "my planning",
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

export const en: StringTable = { ...appCommon, ...reglages, ...nav };
