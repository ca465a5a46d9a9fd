// Connection errors, the phone pairing section and the synchronisation section.
import type { reglagesSync as fr } from "../fr/s03-reglages-sync";

export const reglagesSync: Record<keyof typeof fr, string> = {
  "reglages.sync.connect_error_busy": "ya hay una conexión en curso. espera un momento y vuelve a intentarlo.",
  "reglages.sync.connect_error_cancelled": "conexión cancelada: se acaba de iniciar un nuevo intento.",
  "reglages.sync.connect_error_timeout":
    "se ha agotado el tiempo de conexión. vuelve a conectar y acepta la autorización en tu navegador.",
  "reglages.sync.connect_error_denied":
    "se ha denegado la autorización en el navegador. vuelve a conectar y acepta el acceso para que la sincronización pueda funcionar.",
  "reglages.sync.connect_error_state":
    "la respuesta recibida no corresponde a la conexión en curso: quizá se ha quedado abierta una pestaña de conexión antigua. ciérralas todas y vuelve a conectar.",
  "reglages.sync.connect_error_unknown": "no se ha podido completar la conexión. vuelve a intentarlo en un momento.",

  "reglages.sync.pwa_title": "{{product}} móvil",
  "reglages.sync.pwa_description":
    "lleva tu día en el móvil: el programa del día, las fotos del momento y las fichas de tus peques, siempre a mano.",
  "reglages.sync.pwa_connect_device_title": "conectar un dispositivo",
  "reglages.sync.pwa_connect_device_description":
    "genera un código y escanéalo con tu móvil. después, tus datos pasan por tu propia nube, cifrados.",
  "reglages.sync.pwa_generate_qr_btn": "generar un código QR de conexión",
  "reglages.sync.pwa_generating": "generando el código QR…",
  "reglages.sync.pwa_error_title": "no se ha podido generar el código",
  "reglages.sync.pwa_step1":
    "abre la cámara de tu móvil y escanea el código QR de la izquierda, o escribe esta dirección en tu navegador:",
  "reglages.sync.pwa_step2": "cuando el móvil te lo pida, escribe el código de 6 cifras de aquí abajo:",
  "reglages.sync.pwa_pin_aria": "código de conexión: {{pin}}",
  "reglages.sync.pwa_step3":
    "después, conecta en el móvil la misma cuenta de Google Drive o Dropbox: la sincronización empieza sola.",
  "reglages.sync.pwa_expires_prefix": "este código caduca en",
  "reglages.sync.pwa_expires_suffix": "min",
  "reglages.sync.pwa_refresh_btn": "generar otro código",
  "reglages.sync.pwa_qr_expired_title": "el código QR ha caducado",
  "reglages.sync.pwa_qr_expired_description":
    "por seguridad, el código solo vale {{n}} minutos. genera uno nuevo para volver a intentarlo.",
  "reglages.sync.pwa_generate_new_code_btn": "generar un código nuevo",

  "reglages.sync.your_cloud": "tu nube",
  "reglages.sync.table_enfants": "ficha del niño",
  "reglages.sync.table_materiel": "material",
  "reglages.sync.table_planning": "planificación",
  "reglages.sync.table_photos_moment": "foto del momento",
  "reglages.sync.table_profil_am": "perfil",
  "reglages.sync.table_ratings": "valoración de actividad",
  "reglages.sync.table_comptes_rendus_jour": "informe del día",
  "reglages.sync.table_settings": "ajuste compartido",
  "reglages.sync.title": "sincronización",
  "reglages.sync.description":
    "sincroniza tus niños, tu material y tus planificaciones entre este ordenador y tu móvil, a través de tu nube personal. tus datos se quedan en tu espacio privado.",
  "reglages.sync.loading": "cargando…",
  "reglages.sync.connected_to": "conectado a {{provider}}",
  "reglages.sync.last_sync_label": "última sincro",
  "reglages.sync.never": "nunca",
  "reglages.sync.pending_label": "pendiente de envío",
  "reglages.sync.up_to_date": "al día",
  "reglages.sync.pending_count_one": "{{count}} cambio",
  "reglages.sync.pending_count_other": "{{count}} cambios",
  "reglages.sync.folder_label": "carpeta",
  "reglages.sync.sync_now_btn": "sincronizar ahora",
  "reglages.sync.syncing": "sincronizando…",
  "reglages.sync.progress_one": "enviando: {{sent}} de {{count}} cambio",
  "reglages.sync.progress_other": "enviando: {{sent}} de {{count}} cambios",
  "reglages.sync.cycle_failed":
    "la sincronización no ha podido terminar. tus cambios se guardan y se enviarán en el próximo intento: comprueba la conexión a internet y vuelve a intentarlo.",
  "reglages.sync.keychain_unavailable":
    "el llavero de contraseñas de tu sesión no responde, y es él quien guarda la clave de tu conexión a la nube. inicia tu sesión como siempre (el llavero se desbloquea con ella) y vuelve a intentarlo: tus cambios se guardan.",
  "reglages.sync.grant_refused":
    "tu cuenta de {{provider}} ya no da acceso a Grelune (el permiso se retiró o caducó). desconéctala abajo y vuelve a conectarla: tus datos locales no cambian.",
  "reglages.sync.resend_library_btn": "volver a enviar toda la biblioteca (fotos incluidas)",
  "reglages.sync.disconnect_btn": "desconectar",
  "reglages.sync.disconnect_confirm": "¿desconectar la nube? tus datos locales se quedan en este ordenador.",
  "reglages.sync.resend_library_hint":
    "útil si en el móvil parece faltar algo: todas tus fichas se vuelven a enviar, fotos incluidas. puede tardar unos minutos.",
  "reglages.sync.no_cloud_title": "ninguna nube conectada",
  "reglages.sync.no_cloud_description":
    "conecta tu Google Drive para tener tus datos también en el móvil. {{product}} enviará tu biblioteca actual en la primera sincronización.",
  "reglages.sync.connect_google_btn": "conectar mi Google Drive",
  "reglages.sync.connect_dropbox_btn": "conectar mi Dropbox",
  "reglages.sync.connect_choice_hint":
    "¿no tienes cuenta de Google? conecta tu Dropbox — la sincronización funciona exactamente igual.",
  "reglages.sync.connecting": "conectando…",
  "reglages.sync.connect_error_title": "no se ha podido conectar",
  "reglages.sync.encryption_incomplete_title": "hay que renovar el cifrado entre tus dispositivos",
  "reglages.sync.encryption_incomplete_desc":
    "algunos datos de tu otro dispositivo han llegado sin cifrar o no se han podido abrir. genera un código nuevo en «app móvil» y escanéalo con tu móvil: tus dos dispositivos volverán a compartir la misma clave.",
  "reglages.sync.conflicts_title_one": "{{count}} cambio en conflicto por decidir",
  "reglages.sync.conflicts_title_other": "{{count}} cambios en conflicto por decidir",
  "reglages.sync.conflicts_description":
    "la misma ficha se ha modificado en los dos dispositivos. se ha conservado tu versión; elige con cuál te quedas.",
  "reglages.sync.conflict_both_sides": "modificada en los dos lados",
  "reglages.sync.keep_mine": "quedarme con mi versión",
  "reglages.sync.take_other": "quedarme con la otra",
};
