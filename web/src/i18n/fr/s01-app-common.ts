// Section 1: app, common — texts shared by every screen.

export const appCommon = {
  "app.name": "Grelune",

  "common.boot-error.title": "le programme n'a pas pu démarrer",
  "common.boot-error.description":
    "une erreur s'est produite pendant l'initialisation. ci-dessous le message technique exact (utile pour le support) :",
  "common.boot-error.quick-fix-title": "solution rapide :",
  "common.boot-error.step1": "quittez complètement le programme",
  // On Linux the screen names the real folder, not the macOS Finder path.
  "common.boot-error.step2": "ouvrez le dossier de données dans le gestionnaire de fichiers :",
  "common.boot-error.step3": "déplacez ce dossier sur le Bureau pour le sauvegarder",
  "common.boot-error.step4": "relancez le programme — il repartira sur une base neuve",
  "common.boot-error.retry": "réessayer",
  "common.boot-error.damaged-title":
    "votre fichier de données est endommagé : le programme ne s'en sert plus, pour ne rien aggraver. pour remettre une copie saine :",
  "common.boot-error.damaged-step3":
    "déplacez grelune.db (et grelune.db-wal, grelune.db-shm s'ils sont là) dans un dossier à part : gardez-les, ils peuvent servir au support",
  "common.boot-error.damaged-step4":
    "ouvrez le sous-dossier « backups », copiez la copie automatique la plus récente (grelune-backup-….db) dans le dossier de données et renommez-la grelune.db ; si cet écran revient, refaites ces étapes avec la copie précédente",
  "common.boot-error.damaged-step5":
    "relancez le programme. sans copie automatique, il repartira sur une base neuve : restaurez alors votre dernière sauvegarde dans réglages → sauvegarder et restaurer",
  "common.loading": "chargement…",
  "common.confirm-dialog.confirm": "oui, je confirme",
  "common.confirm-dialog.cancel": "annuler",
  "common.modal.close": "fermer",
  "common.quitter.titre": "quitter sans enregistrer ?",
  "common.quitter.description": "ce que vous avez saisi dans cette fenêtre sera perdu.",
  "common.quitter.confirmer": "oui, abandonner",
  "common.quitter.rester": "continuer la saisie",

  "common.update.title": "une nouvelle version est disponible ({{version}})",
  "common.update.description":
    "vous utilisez la version {{current}}. la mise à jour s'installe comme le premier téléchargement, vos données restent en place.",
  "common.update.skip_version": "ne plus me proposer la version {{version}}",
  "common.update.later": "plus tard",
  "common.update.download": "télécharger",
  "common.update.open_error": "impossible d'ouvrir la page de téléchargement.",
  "common.heure.placeholder": "par ex. 9h30",
  "common.heure.invalide": "heure non reconnue : écrivez-la par exemple 9h30 ou 09:30.",
  "common.date.placeholder": "jj/mm/aaaa",
  "common.date.invalide": "date non reconnue : écrivez-la par exemple 10/05/2024.",

  "common.day.lundi": "lundi",
  "common.day.mardi": "mardi",
  "common.day.mercredi": "mercredi",
  "common.day.jeudi": "jeudi",
  "common.day.vendredi": "vendredi",
  "common.day.samedi": "samedi",
  "common.day.dimanche": "dimanche",

  "common.lieu.interieur": "intérieur",
  "common.lieu.exterieur": "extérieur",
  "common.lieu.les_deux": "intérieur / extérieur",

  "common.qr-code.generating-label": "QR code en cours de génération",
  "common.qr-code.ready-label": "QR code de connexion mobile",
  "common.qr-code.unavailable": "QR indisponible — {{error}}",
  "common.qr-code.error-label": "erreur de génération du QR code",
  "common.spinner": "chargement",
};
