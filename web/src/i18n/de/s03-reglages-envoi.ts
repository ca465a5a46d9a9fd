// The export-folder section and the e-mail section.
import type { reglagesEnvoi as fr } from "../fr/s03-reglages-envoi";

export const reglagesEnvoi: Record<keyof typeof fr, string> = {
  "reglages.dossier_export.loading": "Wird geladen …",
  "reglages.dossier_export.folder_title": "Speicherordner",
  "reglages.dossier_export.folder_description":
    "Hier werden die Tagesberichte als PDF gespeichert. Darin wird für jedes Kind ein Unterordner angelegt. Beispiel:",
  "reglages.dossier_export.folder_undefined": "(nicht festgelegt)",
  "reglages.dossier_export.folder_unreachable":
    "Dieser Ordner ist nicht mehr erreichbar: Ohne Zugriffsrecht landen die Tagesberichte wieder in Ihren Downloads. Wählen Sie ihn unten erneut aus, um den Zugriff wiederherzustellen.",
  "reglages.dossier_export.pick_dir_btn": "Anderen Ordner wählen",
  "reglages.dossier_export.reveal_dir_btn": "Aktuellen Ordner öffnen",
  "reglages.dossier_export.pick_dir_title": "Speicherordner wählen",
  "reglages.dossier_export.pick_dir_success": "Speicherordner aktualisiert.",
  "reglages.dossier_export.pick_dir_error": "Die Ordnerauswahl konnte nicht geöffnet werden.",
  "reglages.dossier_export.reveal_dir_error": "Der Ordner konnte nicht geöffnet werden.",

  "reglages.email.loading": "Wird geladen …",
  "reglages.email.title": "Tagesberichte per E-Mail versenden",
  "reglages.email.description_prefix":
    "Richten Sie Ihre E-Mail-Adresse ein und schicken Sie die Tagesberichte an die Eltern",
  "reglages.email.description_strong": "direkt aus der App",
  "reglages.email.description_suffix":
    ", mit dem PDF im Anhang — mit einem Klick. Ihr Passwort liegt im Schlüsselbund Ihres Computers, niemals im Klartext.",
  "reglages.email.configured_notice":
    "Der automatische Versand ist eingerichtet. Sie können die Tagesberichte direkt an die Eltern schicken.",
  "reglages.email.provider_label": "Ihr E-Mail-Anbieter",
  "reglages.email.provider_custom": "Anderer / benutzerdefiniert",
  "reglages.email.from_name_label": "Ihr Name (Absender)",
  "reglages.email.from_email_label": "Ihre E-Mail-Adresse",
  "reglages.email.from_name_placeholder": "Maria Müller",
  "reglages.email.from_email_placeholder": "maria.mueller@beispiel.de",
  "reglages.email.smtp_host_placeholder": "smtp.beispiel.de",
  "reglages.email.save.invalid_port": "Der Port muss eine Zahl von 1 bis 65535 sein.",
  "reglages.email.password_label": "E-Mail-Passwort",
  "reglages.email.password_placeholder_already_set": "•••••••• (bereits gespeichert — leer lassen, um es zu behalten)",
  "reglages.email.password_placeholder_app_password": "App-Passwort einfügen (16 Buchstaben)",
  "reglages.email.password_placeholder_regular": "Ihr gewohntes Passwort",
  "reglages.email.password_hint_app_password":
    "Das ist NICHT Ihr gewohntes Passwort: Verwenden Sie das oben erstellte „App-Passwort“.",
  "reglages.email.password_hint_regular": "Das gewohnte Passwort Ihres E-Mail-Postfachs.",
  "reglages.email.advanced_summary": "Erweiterte Einstellungen (Server, Port, Sicherheit)",
  "reglages.email.username_label": "Benutzername",
  "reglages.email.username_placeholder": "Meist identisch mit Ihrer E-Mail-Adresse",
  "reglages.email.smtp_host_label": "SMTP-Server",
  "reglages.email.smtp_port_label": "Port",
  "reglages.email.smtp_security_label": "Sicherheit",
  "reglages.email.test_btn": "Versand testen",
  "reglages.email.remove_config_btn": "Einrichtung entfernen",
  "reglages.email.save.missing_fields": "Es fehlen noch der Server oder Ihre E-Mail-Adresse.",
  "reglages.email.save.success": "Ihre Versandeinstellungen sind gespeichert.",
  "reglages.email.save.error": "Hm, das Speichern hat nicht geklappt. Noch einmal versuchen?",
  "reglages.email.test.missing_fields": "Geben Sie vor dem Test den Server und Ihre Adresse ein.",
  "reglages.email.test.success": "Verbindung erfolgreich! Der Versand der Tagesberichte ist bereit. ✨",
  "reglages.email.test.failure": "Die Verbindung ist fehlgeschlagen. Prüfen Sie Adresse und Passwort.",
  "reglages.email.confirm_remove_title": "Versand-Einrichtung entfernen?",
  "reglages.email.confirm_remove_description":
    "Sie können die Tagesberichte dann nicht mehr direkt an die Eltern schicken, bis Sie den Versand neu einrichten. Ihre bereits erstellten Tagesberichte bleiben erhalten.",
  "reglages.email.confirm_remove_confirm": "Ja, entfernen",
  "reglages.email.clear.success": "Die Versand-Einrichtung wurde entfernt.",
  "reglages.email.clear.error": "Hm, das Entfernen hat nicht geklappt.",
  "reglages.email.guide_custom":
    "Geben Sie unten unter „Erweiterte Einstellungen“ Server, Port und Sicherheit Ihres Anbieters ein, danach Ihre Adresse und Ihr Passwort.",
  "reglages.email.guide_app_password_title": "{{provider}} einrichten",
  "reglages.email.guide_app_password_intro":
    "{{provider}} akzeptiert Ihr gewohntes Passwort aus Sicherheitsgründen nicht. Sie brauchen ein „App-Passwort“ (einen Code aus 16 Buchstaben) — nur ein einziges Mal:",
  "reglages.email.guide_app_password_step1":
    "Aktivieren Sie die Bestätigung in zwei Schritten für Ihr {{provider}}-Konto (falls noch nicht geschehen);",
  "reglages.email.guide_app_password_step2": "Öffnen Sie die Seite für App-Passwörter:",
  "reglages.email.guide_app_password_step3":
    "Erstellen Sie ein Passwort (nennen Sie es „Grelune“) — {{provider}} zeigt einen Code aus 16 Buchstaben an;",
  "reglages.email.guide_app_password_step4":
    "Kopieren Sie diesen Code, fügen Sie ihn unten in das Feld „E-Mail-Passwort“ ein (mit oder ohne Leerzeichen) und klicken Sie auf „Versand testen“.",
  "reglages.email.guide_simple_title": "{{provider}} einrichten",
  "reglages.email.guide_simple_intro": "Ganz einfach: Geben Sie Ihre {{provider}}-Adresse und Ihr",
  "reglages.email.guide_simple_strong": "gewohntes Passwort",
  "reglages.email.guide_simple_suffix":
    "(das Ihres E-Mail-Postfachs) unten ein und klicken Sie dann auf „Versand testen“. Mehr ist nicht zu tun.",
  "reglages.email.conseil.gmail": "Gmail verlangt ein „App-Passwort“ (nicht Ihr übliches Passwort), weil Ihr Konto die Bestätigung in zwei Schritten nutzt. Erstellen Sie eines unter {{url}} und fügen Sie den 16-stelligen Code hier ein.",
  "reglages.email.conseil.identifiants": "Der Server hat Ihre Zugangsdaten abgelehnt. Prüfen Sie Ihre Adresse und Ihr Passwort. Nutzt Ihr Postfach die Bestätigung in zwei Schritten, verwenden Sie ein „App-Passwort“.",
  "reglages.email.conseil.injoignable": "Der Server ist nicht erreichbar. Prüfen Sie den SMTP-Server, den Port und Ihre Internetverbindung.",
};
