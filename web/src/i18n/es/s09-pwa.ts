// Section 9: pwa — texts of the phone application built from the same code. The desktop shows
// only pwa.reglages.sync.connect_error_origin; the rest follows the phone's own screens.
import type { pwa as fr } from "../fr/s09-pwa";
import { pwaAppli } from "./s09-pwa-appli";
import { pwaAujourdhui } from "./s09-pwa-aujourdhui";
import { pwaCompteRendu } from "./s09-pwa-compte-rendu";
import { pwaJumelage } from "./s09-pwa-jumelage";
import { pwaMateriel } from "./s09-pwa-materiel";
import { pwaPhotos } from "./s09-pwa-photos";
import { pwaReglages } from "./s09-pwa-reglages";

export const pwa: Record<keyof typeof fr, string> = {
  "pwa.nav.aria": "navegación principal",
  "pwa.nav.aujourdhui": "hoy",
  "pwa.nav.photos": "fotos",
  "pwa.nav.materiel": "material",
  "pwa.nav.reglages": "ajustes",

  "pwa.common.loading": "cargando…",
  "pwa.common.retry": "reintentar",
  "pwa.common.cancel": "cancelar",
  "pwa.common.save": "guardar",
  "pwa.common.close": "cerrar",
  "pwa.common.delete": "eliminar",
  "pwa.common.offline": "ahora mismo no hay conexión: tus cambios se enviarán en la próxima sincronización.",
  ...pwaAppli,

  "pwa.pair.title": "vincular este móvil con tu ordenador",
  "pwa.pair.intro": "escribe el código de 6 cifras que aparece en la pantalla «app móvil» de tu ordenador.",
  "pwa.pair.pin_label": "código de 6 cifras",
  "pwa.pair.confirm": "vincular este móvil",
  "pwa.pair.checking": "comprobando el código…",
  "pwa.pair.error_pin": "este código no coincide. revisa las cifras que aparecen en el ordenador.",
  "pwa.pair.error_expired": "este código QR ha caducado. genera uno nuevo en el ordenador y vuelve a escanearlo.",
  "pwa.pair.error_link": "este enlace de conexión está incompleto. vuelve a escanear el código QR del ordenador.",
  "pwa.pair.success_title": "¡vinculado!",
  "pwa.pair.success_body": "último paso: conecta la misma cuenta de Google Drive o Dropbox que en tu ordenador.",
  "pwa.pair.next_btn": "conectar mi nube",
  "pwa.pair.not_paired_title": "este móvil todavía no está vinculado",
  "pwa.pair.not_paired_body":
    "en tu ordenador, abre ajustes → app móvil y escanea el código QR con este móvil.",
  "pwa.pair.paired_since": "vinculado con tu ordenador desde el {{date}}",
  ...pwaJumelage,

  "pwa.reglages.sync.title": "sincronización",
  "pwa.reglages.sync.description":
    "tu móvil y tu ordenador intercambian sus fichas, cifradas, a través de tu nube personal.",
  "pwa.reglages.sync.connected_to": "conectado a {{provider}}",
  "pwa.reglages.sync.last_sync_label": "última sincro",
  "pwa.reglages.sync.never": "nunca",
  "pwa.reglages.sync.pending_label": "pendiente de envío",
  "pwa.reglages.sync.up_to_date": "al día",
  "pwa.reglages.sync.pending_count_one": "{{count}} cambio",
  "pwa.reglages.sync.pending_count_other": "{{count}} cambios",
  "pwa.reglages.sync.sync_now_btn": "sincronizar ahora",
  "pwa.reglages.sync.syncing": "sincronizando…",
  "pwa.reglages.sync.disconnect_btn": "desconectar",
  "pwa.reglages.sync.disconnect_confirm": "¿desconectar la nube? las fichas que ya están en este móvil se quedan aquí.",
  "pwa.reglages.sync.no_cloud_title": "ninguna nube conectada",
  "pwa.reglages.sync.no_cloud_description":
    "conecta la misma cuenta que en tu ordenador para tener aquí tus niños, tu material y tu planificación.",
  "pwa.reglages.sync.connect_google_btn": "conectar mi Google Drive",
  "pwa.reglages.sync.connect_dropbox_btn": "conectar mi Dropbox",
  "pwa.reglages.sync.connecting": "conectando…",
  "pwa.reglages.sync.connect_error_title": "no se ha podido conectar",
  "pwa.reglages.sync.connect_error_origin":
    "esta dirección no está autorizada para la conexión con Google. abre la aplicación desde {{canonical}} y vuelve a conectar.",
  "pwa.reglages.sync.reauth_title": "hay que volver a conectar Google",
  "pwa.reglages.sync.reauth_description":
    "Google pide que vuelvas a confirmar el acceso. vuelve a conectar tu Google Drive para retomar la sincronización.",
  "pwa.reglages.sync.reauth_btn": "volver a conectar mi Google Drive",
  "pwa.reglages.sync.key_missing":
    "este móvil todavía no tiene la clave de cifrado de tus intercambios: vincúlalo con tu ordenador mediante el código QR.",
  ...pwaReglages,

  "pwa.aujourdhui.bonjour_prenom": "¡hola, {{prenom}}!",
  "pwa.aujourdhui.bonjour": "¡hola!",
  "pwa.aujourdhui.enfants_prevus_one": "{{count}} niño previsto",
  "pwa.aujourdhui.enfants_prevus_other": "{{count}} niños previstos",
  "pwa.aujourdhui.chargement": "estoy mirando el programa del día…",
  "pwa.aujourdhui.no_planning":
    "el día todavía no está preparado. genéralo en tu ordenador: llegará aquí en la próxima sincronización.",
  "pwa.aujourdhui.no_children": "hoy no viene ningún niño. aprovecha para respirar un poco ☕",
  "pwa.aujourdhui.mis_a_jour": "actualizado el {{date}}",
  "pwa.aujourdhui.actualiser": "actualizar",
  "pwa.aujourdhui.plage.aucune_activite": "— ninguna actividad propuesta",
  "pwa.aujourdhui.plage.details": "detalles",
  "pwa.aujourdhui.plage.photo_btn": "foto del momento",
  "pwa.aujourdhui.detail.materiel_necessaire": "material necesario",
  "pwa.aujourdhui.detail.comment_faire": "cómo hacerlo",
  "pwa.aujourdhui.detail.vigilance": "precauciones",
  "pwa.aujourdhui.detail.fermer": "cerrar",
  "pwa.aujourdhui.compte_rendu_titre": "informe del día",
  "pwa.aujourdhui.compte_rendu_desc": "unas líneas para cada familia, que puedes ir rellenando a lo largo del día.",
  ...pwaAujourdhui,

  "pwa.photos.title": "fotos del momento",
  "pwa.photos.description":
    "una foto hecha durante el día, para un niño: podrá ir en su informe.",
  "pwa.photos.prendre": "hacer una foto",
  "pwa.photos.choisir": "elegir de la galería",
  "pwa.photos.enfant_label": "¿para qué niño?",
  "pwa.photos.moment_label": "¿en qué momento?",
  "pwa.photos.moment_journee": "durante el día (fuera de una actividad)",
  "pwa.photos.legende_label": "pie de foto (opcional)",
  "pwa.photos.legende_placeholder": "lo que pasa en la foto…",
  "pwa.photos.inclure_label": "incluir en el informe",
  "pwa.photos.inclure_hint": "las dos primeras fotos marcadas se añaden al informe del día.",
  "pwa.photos.enregistrer": "guardar la foto",
  "pwa.photos.enregistree": "foto guardada.",
  "pwa.photos.erreur": "vaya, no se ha podido guardar la foto. ¿lo intentas de nuevo?",
  "pwa.photos.trop_de_photos":
    "{{max}} fotos como máximo para esta actividad: quita una para añadir otra.",
  "pwa.photos.autorisation_refusee":
    "los padres de {{prenom}} no han autorizado las fotos: revisa las autorizaciones de los padres en su ficha.",
  "pwa.photos.camera_erreur": "no se puede acceder a la cámara. revisa los permisos del navegador.",
  "pwa.photos.aucune": "todavía no hay ninguna foto hoy.",
  "pwa.photos.photo_alt": "foto de {{prenom}}",
  "pwa.photos.legende_enregistree": "pie de foto guardado.",
  "pwa.photos.supprimer_titre": "¿eliminar esta foto?",
  "pwa.photos.supprimer_description": "también desaparecerá de tu ordenador en la próxima sincronización.",
  "pwa.photos.supprimer_confirmer": "sí, eliminar",
  "pwa.photos.supprimee": "foto eliminada.",
  "pwa.photos.conservation": "las fotos se quedan 30 días en este móvil y después se borran solas.",
  ...pwaPhotos,

  "pwa.materiel.title": "mi material",
  "pwa.materiel.ajouter": "fotografiar un objeto",
  "pwa.materiel.rechercher": "buscar un objeto por su nombre",
  "pwa.materiel.vide":
    "todavía no hay ningún objeto. fotografía tus juguetes y tus libros: se añadirán a tu material.",
  "pwa.materiel.nom_label": "nombre del objeto",
  "pwa.materiel.nom_placeholder": "por ejemplo: bloques de madera",
  "pwa.materiel.nom_manquant": "falta el nombre del objeto.",
  "pwa.materiel.enregistrer": "guardar",
  "pwa.materiel.enregistre":
    "{{nom}} añadido. completarás su ficha en el ordenador, con la ayuda inteligente.",
  "pwa.materiel.erreur": "vaya, no se ha podido guardar. ¿lo intentas de nuevo?",
  "pwa.materiel.a_completer": "por completar en el ordenador",
  ...pwaMateriel,

  ...pwaCompteRendu,
};
