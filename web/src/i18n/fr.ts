// French: the reference table. Sections follow the fixed order of every table; each language
// file holds the same sections, keys, order and placeholders. Later sections are appended
// in their place as their screens land.

// Section 1: app, common
const appCommon = {
  "common.boot-error.title": "le programme n'a pas pu démarrer",
  "common.boot-error.description":
    "une erreur s'est produite pendant l'initialisation. ci-dessous le message technique exact (utile pour le support) :",
  "common.boot-error.quick-fix-title": "solution rapide :",
  "common.boot-error.step1": "quittez complètement le programme",
  "common.boot-error.step2": "ouvrez le dossier de données dans le gestionnaire de fichiers :",
  "common.boot-error.step3": "déplacez ce dossier sur le Bureau pour le sauvegarder",
  "common.boot-error.step4": "relancez le programme — il repartira sur une base neuve",
  "common.boot-error.retry": "réessayer",
  "common.loading": "chargement…",
  "common.confirm-dialog.confirm": "oui, je confirme",
  "common.confirm-dialog.cancel": "annuler",
  "common.modal.close": "fermer",
};

// Section 3: reglages
const reglages = {
  "reglages.layout.title": "réglages",
  "reglages.layout.nav.aria": "sections des réglages",
  "reglages.nav.profil": "mon profil",
  "reglages.nav.horaires": "mes horaires",
  "reglages.nav.rituels": "mes rituels",
  "reglages.nav.themes-materiel": "thèmes du matériel",
  "reglages.nav.regles": "règles du planning",
  "reglages.nav.mon-annee": "mon année",
  "reglages.nav.dossier-export": "dossier d'enregistrement",
  "reglages.nav.email": "envoi par email",
  "reglages.nav.sauvegarde": "sauvegarde",
  "reglages.nav.pwa-mobile": "appli mobile",
  "reglages.nav.synchronisation": "synchronisation",
  "reglages.nav.reinitialiser": "réinitialiser",
  "reglages.nav.a-propos": "à propos",
  "reglages.placeholder.title": "bientôt ici",
  "reglages.placeholder.body": "cet espace arrive avec une prochaine étape du programme. tout le reste fonctionne déjà.",
};

// Section 10: nav
const nav = {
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

export const fr = { ...appCommon, ...reglages, ...nav };

export type TranslationKey = keyof typeof fr;
export type StringTable = Record<TranslationKey, string>;
