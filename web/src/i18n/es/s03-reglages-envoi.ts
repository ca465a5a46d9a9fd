// The export-folder section and the e-mail section. The three-part texts (prefix, strong,
// suffix) are shown one after the other, the middle one in bold.
import type { reglagesEnvoi as fr } from "../fr/s03-reglages-envoi";

export const reglagesEnvoi: Record<keyof typeof fr, string> = {
  "reglages.dossier_export.loading": "cargando…",
  "reglages.dossier_export.folder_title": "carpeta de guardado",
  "reglages.dossier_export.folder_description":
    "es el lugar donde se guardan los informes en PDF. dentro se crea una subcarpeta para cada niño. por ejemplo:",
  "reglages.dossier_export.folder_undefined": "(sin definir)",
  "reglages.dossier_export.folder_unreachable":
    "ya no se puede acceder a esta carpeta: sin permiso, los informes volverían a ir a tus descargas. vuelve a seleccionarla aquí abajo para recuperar el acceso.",
  "reglages.dossier_export.pick_dir_btn": "elegir otra carpeta",
  "reglages.dossier_export.reveal_dir_btn": "abrir la carpeta actual",
  "reglages.dossier_export.pick_dir_title": "elegir la carpeta de guardado",
  "reglages.dossier_export.pick_dir_success": "carpeta de guardado actualizada.",
  "reglages.dossier_export.pick_dir_error": "no hemos podido abrir el selector de carpetas.",
  "reglages.dossier_export.reveal_dir_error": "no hemos podido abrir la carpeta.",

  "reglages.email.loading": "cargando…",
  "reglages.email.title": "envío de los informes por email",
  "reglages.email.description_prefix": "configura tu dirección de email para enviar los informes a los padres",
  "reglages.email.description_strong": "directamente desde la app",
  "reglages.email.description_suffix":
    ", con el PDF adjunto — en un clic. tu contraseña se guarda en el llavero de tu ordenador, nunca sin cifrar.",
  "reglages.email.configured_notice":
    "el envío automático está configurado. puedes enviar los informes directamente a los padres.",
  "reglages.email.provider_label": "tu proveedor de email",
  "reglages.email.provider_custom": "otro / personalizado",
  "reglages.email.from_name_label": "tu nombre (remitente)",
  "reglages.email.from_email_label": "tu dirección de email",
  "reglages.email.from_name_placeholder": "María García",
  "reglages.email.from_email_placeholder": "maria.garcia@ejemplo.es",
  "reglages.email.smtp_host_placeholder": "smtp.ejemplo.es",
  "reglages.email.save.invalid_port": "el puerto debe ser un número del 1 al 65535.",
  "reglages.email.password_label": "contraseña del email",
  "reglages.email.password_placeholder_already_set": "•••••••• (ya guardada — déjalo vacío para mantenerla)",
  "reglages.email.password_placeholder_app_password": "pega la contraseña de aplicación (16 letras)",
  "reglages.email.password_placeholder_regular": "tu contraseña de siempre",
  "reglages.email.password_hint_app_password":
    "esta NO es tu contraseña de siempre: usa la «contraseña de aplicación» que has creado arriba.",
  "reglages.email.password_hint_regular": "la contraseña de siempre de tu correo.",
  "reglages.email.advanced_summary": "ajustes avanzados (servidor, puerto, seguridad)",
  "reglages.email.username_label": "usuario",
  "reglages.email.username_placeholder": "suele ser tu dirección de email",
  "reglages.email.smtp_host_label": "servidor SMTP",
  "reglages.email.smtp_port_label": "puerto",
  "reglages.email.smtp_security_label": "seguridad",
  "reglages.email.test_btn": "probar el envío",
  "reglages.email.remove_config_btn": "quitar la configuración",
  "reglages.email.save.missing_fields": "falta el servidor o tu dirección de email.",
  "reglages.email.save.success": "tus ajustes de envío se han guardado.",
  "reglages.email.save.error": "vaya, no se ha podido guardar. ¿lo intentas de nuevo?",
  "reglages.email.test.missing_fields": "indica el servidor y tu dirección antes de probar.",
  "reglages.email.test.success": "¡conexión correcta! el envío de los informes está listo. ✨",
  "reglages.email.test.failure": "la conexión ha fallado. revisa la dirección y la contraseña.",
  "reglages.email.confirm_remove_title": "¿quitar la configuración de envío?",
  "reglages.email.confirm_remove_description":
    "no podrás enviar los informes directamente a los padres hasta que vuelvas a configurarlo. los informes ya generados no se tocan.",
  "reglages.email.confirm_remove_confirm": "sí, quitar",
  "reglages.email.clear.success": "se ha quitado la configuración de envío.",
  "reglages.email.clear.error": "vaya, no se ha podido quitar.",
  "reglages.email.guide_custom":
    "indica el servidor, el puerto y la seguridad de tu proveedor en «ajustes avanzados», aquí abajo, y luego tu dirección y tu contraseña.",
  "reglages.email.guide_app_password_title": "configurar {{provider}}",
  "reglages.email.guide_app_password_intro":
    "{{provider}} no acepta tu contraseña de siempre por motivos de seguridad. hay que crear una «contraseña de aplicación» (un código de 16 letras) — solo una vez:",
  "reglages.email.guide_app_password_step1":
    "activa la verificación en dos pasos en tu cuenta de {{provider}} (si aún no lo has hecho);",
  "reglages.email.guide_app_password_step2": "abre la página de contraseñas de aplicación:",
  "reglages.email.guide_app_password_step3":
    "crea una contraseña (llámala «Grelune») — {{provider}} te muestra un código de 16 letras;",
  "reglages.email.guide_app_password_step4":
    "copia ese código, pégalo en el campo «contraseña del email» de aquí abajo (con o sin espacios) y pulsa «probar el envío».",
  "reglages.email.guide_simple_title": "configurar {{provider}}",
  "reglages.email.guide_simple_intro": "es sencillo: escribe tu dirección de {{provider}} y tu",
  "reglages.email.guide_simple_strong": "contraseña de siempre",
  "reglages.email.guide_simple_suffix":
    "(la de tu correo) aquí abajo y pulsa «probar el envío». no hace falta nada más.",
  "reglages.email.conseil.gmail": "tu cuenta de Gmail pide una «contraseña de aplicación» (no tu contraseña habitual), porque tiene la verificación en 2 pasos. crea una en {{url}} y pega aquí el código de 16 letras.",
  "reglages.email.conseil.identifiants": "el servidor ha rechazado tus datos de acceso. comprueba tu dirección y tu contraseña. si tu correo tiene la verificación en dos pasos, usa una «contraseña de aplicación».",
  "reglages.email.conseil.injoignable": "no se puede contactar con el servidor. comprueba el servidor SMTP, el puerto y tu conexión a internet.",
};
