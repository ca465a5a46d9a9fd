// The backup section and the reset section.

export const reglagesDonnees = {
  "reglages.sauvegarde.title": "sauvegarder et restaurer",
  "reglages.sauvegarde.description":
    "la sauvegarde est un fichier .zip unique qui contient toute votre base (profil, enfants, matériel, plannings, historique) et toutes vos photos. enregistrez-le sur une clé usb, dropbox, google drive… ou tout autre support de votre choix.",
  "reglages.sauvegarde.export_title": "exporter",
  "reglages.sauvegarde.export_description": "crée un fichier {{filename}}. vous choisissez l'emplacement.",
  "reglages.sauvegarde.export_btn": "sauvegarder mes données",
  "reglages.sauvegarde.export.success": "sauvegarde enregistrée. conservez-la en lieu sûr.",
  "reglages.sauvegarde.export.error": "la sauvegarde a échoué : {{msg}}",
  "reglages.sauvegarde.restore_title": "restaurer",
  "reglages.sauvegarde.restore_description":
    "remplace toutes vos données actuelles par celles d'une sauvegarde. cette action est irréversible — pensez à exporter d'abord si vous avez des modifications récentes.",
  "reglages.sauvegarde.restore_btn": "restaurer depuis un fichier",
  "reglages.sauvegarde.restore.read_error": "impossible de lire ce fichier.",
  "reglages.sauvegarde.confirm_restore_title": "restaurer cette sauvegarde ?",
  "reglages.sauvegarde.confirm_restore_description":
    "toutes vos données actuelles (profil, enfants, matériel, plannings, photos) seront remplacées. cette action est irréversible. l'application se recharge d'elle-même une fois la restauration faite.",
  "reglages.sauvegarde.confirm_restore_confirm": "oui, restaurer",
  "reglages.sauvegarde.restore.success": "restauration réussie. rechargement en cours…",
  "reglages.sauvegarde.restore.error": "la restauration a échoué : {{msg}}",
  "reglages.sauvegarde.restore.refused.not-a-zip": "ce fichier n'est pas une archive zip lisible.",
  "reglages.sauvegarde.restore.refused.no-database": "le fichier ne contient pas de base de données",
  "reglages.sauvegarde.restore.refused.bad-entry": "l'archive contient un fichier inattendu ; elle n'a pas été utilisée.",
  "reglages.sauvegarde.restore.refused.not-a-database": "la base de données de l'archive n'est pas une base Grelune.",
  "reglages.sauvegarde.restore.refused.damaged": "la base de données de l'archive est endommagée.",
  "reglages.sauvegarde.restore.refused.newer": "cette sauvegarde vient d'une version plus récente de Grelune : mettez d'abord le programme à jour.",
  "reglages.sauvegarde.restore.unchanged": "vos données actuelles n'ont pas été modifiées.",

  "reglages.reinit.title": "réinitialiser mes données",
  "reglages.reinit.description_prefix":
    "effacez tout ou partie de vos fiches. vous pouvez par exemple repartir de zéro complètement, ou bien juste réinitialiser votre profil tout en gardant les enfants et le matériel déjà saisis. pensez à",
  "reglages.reinit.description_strong": "sauvegarder d'abord",
  "reglages.reinit.description_suffix": "si vous voulez pouvoir revenir en arrière — cette action est définitive.",
  "reglages.reinit.backup_title": "sauvegarder avant d'effacer ou de mettre à jour",
  "reglages.reinit.backup_description":
    "crée un fichier .zip avec toutes vos données (profil, horaires, rituels, règles, thèmes, enfants, matériel, plannings et photos). conservez-le sur une clé usb ou un cloud — il vous permettra de tout restaurer en cas de souci ou après une mise à jour du programme.",
  "reglages.reinit.backup_btn": "sauvegarder mes données maintenant",
  "reglages.reinit.backup_success": "sauvegarde enregistrée. conservez-la en lieu sûr.",
  "reglages.reinit.backup_error": "la sauvegarde a échoué. vérifiez vos droits d'écriture.",
  "reglages.reinit.picker_section_title": "que souhaitez-vous effacer ?",
  "reglages.reinit.picker_section_description":
    "un seul bouton, une seule fenêtre : cochez ce que vous voulez remettre à zéro, le reste sera préservé.",
  "reglages.reinit.open_picker_btn": "choisir ce que je veux effacer…",
  "reglages.reinit.modal_title": "que voulez-vous effacer ?",
  "reglages.reinit.modal_description":
    "cochez une ou plusieurs catégories. tout ce qui n'est pas coché sera conservé.",
  "reglages.reinit.erase_all_label": "tout effacer",
  "reglages.reinit.erase_all_description": "remise à zéro complète de l'application.",
  "reglages.reinit.category_profil_label": "mon profil",
  "reglages.reinit.category_profil_description":
    "informations personnelles, horaires, rituels, règles du planning et thèmes. relance l'assistant de premier lancement.",
  "reglages.reinit.category_enfants_label": "les enfants",
  "reglages.reinit.category_enfants_description": "toutes les fiches enfants et leurs photos.",
  "reglages.reinit.category_materiel_label": "le matériel",
  "reglages.reinit.category_materiel_description": "toutes les fiches matériel et leurs photos.",
  "reglages.reinit.category_planning_label": "les plannings et évaluations",
  "reglages.reinit.category_planning_description":
    "plannings générés, évaluations et activités personnelles. le catalogue d'activités initial est conservé.",
  "reglages.reinit.erase_selection_btn": "effacer la sélection",
  "reglages.reinit.confirm_title": "voulez-vous vraiment effacer ?",
  "reglages.reinit.confirm_list_intro": "les éléments suivants seront définitivement supprimés :",
  "reglages.reinit.confirm_wizard_warning": "l'assistant de premier lancement sera relancé au prochain démarrage.",
  "reglages.reinit.confirm_irreversible_prefix": "cette action est",
  "reglages.reinit.confirm_irreversible_strong": "irréversible",
  "reglages.reinit.confirm_irreversible_suffix": ". la fenêtre se rechargera après la suppression.",
  "reglages.reinit.confirm_btn": "oui, effacer",
  "reglages.reinit.reset_success": "réinitialisation effectuée. la fenêtre va se recharger.",
  "reglages.reinit.reset_error": "la réinitialisation a échoué : {{msg}}",
};
