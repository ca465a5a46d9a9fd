// The backup section and the reset section.
import type { reglagesDonnees as fr } from "../fr/s03-reglages-donnees";

export const reglagesDonnees: Record<keyof typeof fr, string> = {
  "reglages.sauvegarde.title": "back up and restore",
  "reglages.sauvegarde.description":
    "the backup is a single .zip file holding your whole database (profile, children, materials, plans, history) and all your photos. save it to a USB stick, Dropbox, Google Drive… or anywhere else you like.",
  "reglages.sauvegarde.export_title": "export",
  "reglages.sauvegarde.export_description": "creates a file called {{filename}}. you choose where it goes.",
  "reglages.sauvegarde.export_btn": "back up my data",
  "reglages.sauvegarde.export.success": "backup saved. keep it somewhere safe.",
  "reglages.sauvegarde.export.error": "the backup failed: {{msg}}",
  "reglages.sauvegarde.restore_title": "restore",
  "reglages.sauvegarde.restore_description":
    "replaces all your current data with the data from a backup. this cannot be undone — remember to export first if you have made recent changes.",
  "reglages.sauvegarde.restore_btn": "restore from a file",
  "reglages.sauvegarde.restore.read_error": "this file could not be read.",
  "reglages.sauvegarde.confirm_restore_title": "restore this backup?",
  "reglages.sauvegarde.confirm_restore_description":
    "all your current data (profile, children, materials, plans, photos) will be replaced. this cannot be undone. the app reloads by itself once the restore is done.",
  "reglages.sauvegarde.confirm_restore_confirm": "yes, restore",
  "reglages.sauvegarde.restore.success": "restore complete. reloading…",
  "reglages.sauvegarde.restore.error": "the restore failed: {{msg}}",
  "reglages.sauvegarde.restore.refused.not-a-zip": "this file is not a readable zip archive.",
  "reglages.sauvegarde.restore.refused.no-database": "the file does not contain a database",
  "reglages.sauvegarde.restore.refused.bad-entry": "the archive holds an unexpected file, so it was not used.",
  "reglages.sauvegarde.restore.refused.not-a-database": "the database in the archive is not a Grelune database.",
  "reglages.sauvegarde.restore.refused.damaged": "the database in the archive is damaged.",
  "reglages.sauvegarde.restore.refused.newer": "this backup comes from a newer version of Grelune: please update the program first.",
  "reglages.sauvegarde.restore.unchanged": "your current data has not been changed.",

  "reglages.reinit.title": "reset my data",
  "reglages.reinit.description_prefix":
    "erase all or some of your records. you can, for example, start again from scratch, or just reset your profile while keeping the children and materials you have already entered. remember to",
  "reglages.reinit.description_strong": "back up first",
  "reglages.reinit.description_suffix": "if you want to be able to go back — this is permanent.",
  "reglages.reinit.backup_title": "back up before erasing or updating",
  "reglages.reinit.backup_description":
    "creates a .zip file with all your data (profile, hours, rituals, rules, themes, children, materials, plans and photos). keep it on a USB stick or in the cloud — it lets you restore everything if something goes wrong or after a program update.",
  "reglages.reinit.backup_btn": "back up my data now",
  "reglages.reinit.backup_success": "backup saved. keep it somewhere safe.",
  "reglages.reinit.backup_error": "the backup failed. check that you can save to that location.",
  "reglages.reinit.picker_section_title": "what would you like to erase?",
  "reglages.reinit.picker_section_description":
    "one button, one window: tick what you want to reset, and everything else will be kept.",
  "reglages.reinit.open_picker_btn": "choose what to erase…",
  "reglages.reinit.modal_title": "what would you like to erase?",
  "reglages.reinit.modal_description": "tick one or more categories. anything not ticked will be kept.",
  "reglages.reinit.erase_all_label": "erase everything",
  "reglages.reinit.erase_all_description": "a complete reset of the app.",
  "reglages.reinit.category_profil_label": "my profile",
  "reglages.reinit.category_profil_description":
    "personal details, hours, rituals, planning rules and themes. the first-start set-up runs again.",
  "reglages.reinit.category_enfants_label": "the children",
  "reglages.reinit.category_enfants_description": "all the children's records and their photos.",
  "reglages.reinit.category_materiel_label": "the materials",
  "reglages.reinit.category_materiel_description": "all the item cards and their photos.",
  "reglages.reinit.category_planning_label": "plans and evaluations",
  "reglages.reinit.category_planning_description":
    "generated plans, evaluations and your own activities. the built-in activity catalogue is kept.",
  "reglages.reinit.erase_selection_btn": "erase the selection",
  "reglages.reinit.confirm_title": "are you sure you want to erase this?",
  "reglages.reinit.confirm_list_intro": "the following will be permanently deleted:",
  "reglages.reinit.confirm_wizard_warning": "the first-start set-up will run again next time you start the app.",
  "reglages.reinit.confirm_irreversible_prefix": "this",
  "reglages.reinit.confirm_irreversible_strong": "cannot be undone",
  "reglages.reinit.confirm_irreversible_suffix": ". the window will reload once the data is deleted.",
  "reglages.reinit.confirm_btn": "yes, erase",
  "reglages.reinit.reset_success": "reset complete. the window will now reload.",
  "reglages.reinit.reset_error": "the reset failed: {{msg}}",
};
