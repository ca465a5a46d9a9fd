// The export-folder section and the e-mail section.
import type { reglagesEnvoi as fr } from "../fr/s03-reglages-envoi";

export const reglagesEnvoi: Record<keyof typeof fr, string> = {
  "reglages.dossier_export.loading": "loading…",
  "reglages.dossier_export.folder_title": "save folder",
  "reglages.dossier_export.folder_description":
    "this is where the PDF reports are saved. inside it, each child has their own sub-folder. for example:",
  "reglages.dossier_export.folder_undefined": "(not set)",
  "reglages.dossier_export.folder_unreachable":
    "this folder can no longer be reached: without permission, reports would go to your downloads instead. choose it again below to restore access.",
  "reglages.dossier_export.pick_dir_btn": "choose another folder",
  "reglages.dossier_export.reveal_dir_btn": "open the current folder",
  "reglages.dossier_export.pick_dir_title": "choose the save folder",
  "reglages.dossier_export.pick_dir_success": "save folder updated.",
  "reglages.dossier_export.pick_dir_error": "we couldn't open the folder picker.",
  "reglages.dossier_export.reveal_dir_error": "we couldn't open the folder.",

  "reglages.email.loading": "loading…",
  "reglages.email.title": "sending reports by email",
  "reglages.email.description_prefix": "set up your email address to send reports to the parents",
  "reglages.email.description_strong": "straight from the app",
  "reglages.email.description_suffix":
    ", with the PDF attached — in one click. your password is kept in your computer's keychain, never in plain text.",
  "reglages.email.configured_notice":
    "automatic sending is set up. you can send reports straight to the parents.",
  "reglages.email.provider_label": "your email provider",
  "reglages.email.provider_custom": "other / custom",
  "reglages.email.from_name_label": "your name (sender)",
  "reglages.email.from_email_label": "your email address",
  "reglages.email.from_name_placeholder": "Mary Smith",
  "reglages.email.from_email_placeholder": "mary.smith@example.co.uk",
  "reglages.email.smtp_host_placeholder": "smtp.example.co.uk",
  "reglages.email.save.invalid_port": "the port must be a number from 1 to 65535.",
  "reglages.email.password_label": "email password",
  "reglages.email.password_placeholder_already_set": "•••••••• (already saved — leave blank to keep it)",
  "reglages.email.password_placeholder_app_password": "paste the app password (16 letters)",
  "reglages.email.password_placeholder_regular": "your usual password",
  "reglages.email.password_hint_app_password":
    "this is NOT your usual password: use the ‘app password’ created above.",
  "reglages.email.password_hint_regular": "the usual password for your email.",
  "reglages.email.advanced_summary": "advanced settings (server, port, security)",
  "reglages.email.username_label": "username",
  "reglages.email.username_placeholder": "often the same as your email address",
  "reglages.email.smtp_host_label": "SMTP server",
  "reglages.email.smtp_port_label": "port",
  "reglages.email.smtp_security_label": "security",
  "reglages.email.test_btn": "test sending",
  "reglages.email.remove_config_btn": "remove these settings",
  "reglages.email.save.missing_fields": "the server or your email address is missing.",
  "reglages.email.save.success": "your sending settings have been saved.",
  "reglages.email.save.error": "hmm, saving didn't work. try again?",
  "reglages.email.test.missing_fields": "enter the server and your address before testing.",
  "reglages.email.test.success": "connection successful! sending reports is all set. ✨",
  "reglages.email.test.failure": "the connection failed. check the address and the password.",
  "reglages.email.confirm_remove_title": "remove the sending settings?",
  "reglages.email.confirm_remove_description":
    "you won't be able to send reports straight to the parents until you set this up again. reports you have already created stay as they are.",
  "reglages.email.confirm_remove_confirm": "yes, remove",
  "reglages.email.clear.success": "the sending settings have been removed.",
  "reglages.email.clear.error": "hmm, removing them didn't work.",
  "reglages.email.guide_custom":
    "enter your provider's server, port and security in ‘advanced settings’ below, then your address and your password.",
  "reglages.email.guide_app_password_title": "setting up {{provider}}",
  "reglages.email.guide_app_password_intro":
    "for security reasons, {{provider}} doesn't accept your usual password. you need to create an ‘app password’ (a 16-letter code) — just once:",
  "reglages.email.guide_app_password_step1":
    "turn on 2-step verification for your {{provider}} account (if it isn't on already);",
  "reglages.email.guide_app_password_step2": "open the app passwords page:",
  "reglages.email.guide_app_password_step3":
    "create a password (call it ‘Grelune’) — {{provider}} shows a 16-letter code;",
  "reglages.email.guide_app_password_step4":
    "copy this code and paste it into the ‘email password’ field below (with or without the spaces), then click ‘test sending’.",
  "reglages.email.guide_simple_title": "setting up {{provider}}",
  "reglages.email.guide_simple_intro": "it's simple: enter your {{provider}} address and your",
  "reglages.email.guide_simple_strong": "usual password",
  "reglages.email.guide_simple_suffix":
    "(the one for your email) below, then click ‘test sending’. nothing else to do.",
  "reglages.email.conseil.gmail": "your Gmail account needs an ‘app password’ (not your usual password), because it uses 2-step verification. create one at {{url}}, then paste the 16-letter code here.",
  "reglages.email.conseil.identifiants": "the server refused your sign-in details. check your address and your password. if your mailbox uses 2-step verification, use an ‘app password’.",
  "reglages.email.conseil.injoignable": "the server cannot be reached. check the SMTP server, the port and your internet connection.",
};
