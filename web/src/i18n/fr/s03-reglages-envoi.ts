// The export-folder section and the e-mail section.

export const reglagesEnvoi = {
  "reglages.dossier_export.loading": "chargement…",
  "reglages.dossier_export.folder_title": "dossier d'enregistrement",
  "reglages.dossier_export.folder_description":
    "c'est l'emplacement où les comptes-rendus PDF sont enregistrés. à l'intérieur, un sous-dossier est créé par enfant. exemple :",
  "reglages.dossier_export.folder_undefined": "(non défini)",
  "reglages.dossier_export.folder_unreachable":
    "ce dossier n'est plus accessible : sans autorisation, les comptes-rendus repartiraient dans vos téléchargements. re-sélectionnez-le ci-dessous pour la rétablir.",
  "reglages.dossier_export.pick_dir_btn": "choisir un autre dossier",
  "reglages.dossier_export.reveal_dir_btn": "ouvrir le dossier actuel",
  "reglages.dossier_export.pick_dir_title": "choisir le dossier d'enregistrement",
  "reglages.dossier_export.pick_dir_success": "dossier d'enregistrement mis à jour.",
  "reglages.dossier_export.pick_dir_error": "nous n'avons pas pu ouvrir le sélecteur de dossier.",
  "reglages.dossier_export.reveal_dir_error": "nous n'avons pas pu ouvrir le dossier.",

  "reglages.email.loading": "chargement…",
  "reglages.email.title": "envoi des comptes-rendus par email",
  "reglages.email.description_prefix": "configurez votre adresse email pour envoyer les comptes-rendus aux parents",
  "reglages.email.description_strong": "directement depuis l'appli",
  "reglages.email.description_suffix":
    ", avec le PDF en pièce jointe — en un clic. votre mot de passe est conservé dans le coffre-fort de votre ordinateur, jamais en clair.",
  "reglages.email.configured_notice":
    "l'envoi automatique est configuré. vous pouvez envoyer les comptes-rendus directement aux parents.",
  "reglages.email.provider_label": "votre fournisseur email",
  "reglages.email.provider_custom": "Autre / personnalisé",
  "reglages.email.from_name_label": "votre nom (expéditeur)",
  "reglages.email.from_email_label": "votre adresse email",
  "reglages.email.from_name_placeholder": "Marie Dupont",
  "reglages.email.from_email_placeholder": "marie.dupont@exemple.fr",
  "reglages.email.smtp_host_placeholder": "smtp.exemple.fr",
  "reglages.email.save.invalid_port": "le port doit être un nombre de 1 à 65535.",
  "reglages.email.password_label": "mot de passe email",
  "reglages.email.password_placeholder_already_set": "•••••••• (déjà enregistré — laissez vide pour garder)",
  "reglages.email.password_placeholder_app_password": "collez le mot de passe d'application (16 lettres)",
  "reglages.email.password_placeholder_regular": "votre mot de passe habituel",
  "reglages.email.password_hint_app_password":
    "ce n'est PAS votre mot de passe habituel : utilisez le « mot de passe d'application » créé ci-dessus.",
  "reglages.email.password_hint_regular": "le mot de passe habituel de votre messagerie.",
  "reglages.email.advanced_summary": "réglages avancés (serveur, port, sécurité)",
  "reglages.email.username_label": "identifiant de connexion",
  "reglages.email.username_placeholder": "souvent identique à votre adresse email",
  "reglages.email.smtp_host_label": "serveur SMTP",
  "reglages.email.smtp_port_label": "port",
  "reglages.email.smtp_security_label": "sécurité",
  "reglages.email.test_btn": "tester l'envoi",
  "reglages.email.remove_config_btn": "retirer la configuration",
  "reglages.email.save.missing_fields": "il manque le serveur ou votre adresse email.",
  "reglages.email.save.success": "vos réglages d'envoi sont enregistrés.",
  "reglages.email.save.error": "hmm, l'enregistrement n'a pas fonctionné. réessayez ?",
  "reglages.email.test.missing_fields": "renseignez le serveur et votre adresse avant de tester.",
  "reglages.email.test.success": "connexion réussie ! l'envoi des comptes-rendus est prêt. ✨",
  "reglages.email.test.failure": "la connexion a échoué. vérifiez l'adresse et le mot de passe.",
  "reglages.email.confirm_remove_title": "retirer la configuration d'envoi ?",
  "reglages.email.confirm_remove_description":
    "vous ne pourrez plus envoyer les comptes-rendus directement aux parents tant que vous ne l'aurez pas reconfigurée. vos comptes-rendus déjà générés restent intacts.",
  "reglages.email.confirm_remove_confirm": "oui, retirer",
  "reglages.email.clear.success": "la configuration d'envoi a été retirée.",
  "reglages.email.clear.error": "hmm, la suppression n'a pas fonctionné.",
  "reglages.email.guide_custom":
    "renseignez le serveur, le port et la sécurité de votre fournisseur dans « réglages avancés » ci-dessous, puis votre adresse et votre mot de passe.",
  "reglages.email.guide_app_password_title": "configurer {{provider}}",
  "reglages.email.guide_app_password_intro":
    "{{provider}} n'accepte pas votre mot de passe habituel pour des raisons de sécurité. il faut créer un « mot de passe d'application » (un code à 16 lettres) — une seule fois :",
  "reglages.email.guide_app_password_step1":
    "activez la validation en 2 étapes sur votre compte {{provider}} (si ce n'est pas déjà fait) ;",
  "reglages.email.guide_app_password_step2": "ouvrez la page des mots de passe d'application :",
  "reglages.email.guide_app_password_step3":
    "créez un mot de passe (nommez-le « Grelune ») — {{provider}} affiche un code à 16 lettres ;",
  "reglages.email.guide_app_password_step4":
    "copiez ce code et collez-le dans le champ « mot de passe email » ci-dessous (avec ou sans les espaces), puis cliquez sur « tester l'envoi ».",
  "reglages.email.guide_simple_title": "configurer {{provider}}",
  "reglages.email.guide_simple_intro": "c'est simple : saisissez votre adresse {{provider}} et votre",
  "reglages.email.guide_simple_strong": "mot de passe habituel",
  "reglages.email.guide_simple_suffix":
    "(celui de votre messagerie) ci-dessous, puis cliquez sur « tester l'envoi ». aucune manipulation supplémentaire.",
  "reglages.email.conseil.gmail": "Gmail demande un « mot de passe d'application » (et non votre mot de passe habituel), car votre compte a la validation en 2 étapes. Créez-en un sur {{url}}, puis collez ce code à 16 lettres ici.",
  "reglages.email.conseil.identifiants": "identifiants refusés par le serveur. vérifiez votre adresse et votre mot de passe. si votre messagerie a la double authentification, utilisez un « mot de passe d'application ».",
  "reglages.email.conseil.injoignable": "impossible de joindre le serveur. vérifiez le serveur SMTP, le port et votre connexion internet.",
};
