// Section 1: app, common — texts shared by every screen.
import type { appCommon as fr } from "../fr/s01-app-common";

export const appCommon: Record<keyof typeof fr, string> = {
  "app.name": "Grelune",

  "common.boot-error.title": "the program could not start",
  "common.boot-error.description":
    "an error occurred during start-up. below is the exact technical message (useful for support):",
  "common.boot-error.quick-fix-title": "quick fix:",
  "common.boot-error.step1": "quit the program completely",
  "common.boot-error.step2": "open the data folder in your file manager:",
  "common.boot-error.step3": "move this folder to the Desktop to keep a copy",
  "common.boot-error.step4": "start the program again — it will begin afresh",
  "common.boot-error.retry": "try again",
  "common.boot-error.damaged-title":
    "your data file is damaged: the program no longer uses it, so that nothing gets worse. to put a sound copy back:",
  "common.boot-error.damaged-step3":
    "move grelune.db (and grelune.db-wal and grelune.db-shm if they are there) to a separate folder: keep them, support may need them",
  "common.boot-error.damaged-step4":
    "open the ‘backups’ subfolder, copy the most recent automatic copy (grelune-backup-….db) into the data folder and rename it grelune.db; if this screen comes back, repeat these steps with the copy before it",
  "common.boot-error.damaged-step5":
    "start the program again. with no automatic copy it will begin afresh: then restore your latest backup in settings → back up and restore",
  "common.loading": "loading…",
  "common.confirm-dialog.confirm": "yes, I confirm",
  "common.confirm-dialog.cancel": "cancel",
  "common.modal.close": "close",
  "common.quitter.titre": "leave without saving?",
  "common.quitter.description": "what you typed in this window will be lost.",
  "common.quitter.confirmer": "yes, discard",
  "common.quitter.rester": "keep editing",

  "common.update.title": "a new version is available ({{version}})",
  "common.update.description":
    "you are using version {{current}}. the update installs just like the first download, and your data stays where it is.",
  "common.update.skip_version": "don't offer me version {{version}} again",
  "common.update.later": "later",
  "common.update.download": "download",
  "common.update.open_error": "the download page could not be opened.",
  "common.heure.placeholder": "e.g. 9:30",
  "common.heure.invalide": "time not recognised: write it as 9:30 or 09:30, for example.",
  "common.date.placeholder": "dd/mm/yyyy",
  "common.date.invalide": "date not recognised: write it as 10/05/2024, for example.",

  "common.day.lundi": "Monday",
  "common.day.mardi": "Tuesday",
  "common.day.mercredi": "Wednesday",
  "common.day.jeudi": "Thursday",
  "common.day.vendredi": "Friday",
  "common.day.samedi": "Saturday",
  "common.day.dimanche": "Sunday",

  "common.lieu.interieur": "indoors",
  "common.lieu.exterieur": "outdoors",
  "common.lieu.les_deux": "indoors / outdoors",

  "common.qr-code.generating-label": "creating the QR code",
  "common.qr-code.ready-label": "QR code to connect your phone",
  "common.qr-code.unavailable": "QR code unavailable — {{error}}",
  "common.qr-code.error-label": "the QR code could not be created",
  "common.spinner": "loading",
};
