// The phone's settings: sync status and conflicts, the data kept on the phone, and about.
import type { pwaReglages as fr } from "../fr/s09-pwa-reglages";

export const pwaReglages: Record<keyof typeof fr, string> = {
  "pwa.reglages.title": "ajustes",
  "pwa.reglages.langue_label": "idioma",
  "pwa.reglages.appareil_label": "este móvil",
  "pwa.reglages.sync.last_sync_now": "hace un momento",
  "pwa.reglages.sync.last_sync_relative": "hace {{n}} min",
  "pwa.reglages.sync.pending_hint": "estos cambios se enviarán a tu nube en cuanto haya conexión.",
  "pwa.reglages.sync.offline": "sin conexión: la sincronización se reanudará cuando vuelva la red.",
  "pwa.reglages.sync.done": "sincronización terminada.",
  "pwa.reglages.sync.error":
    "la sincronización no ha salido bien. tus cambios siguen en este móvil; vuelve a intentarlo más tarde.",
  "pwa.reglages.sync.received": "cambios recibidos del ordenador: {{n}}",
  "pwa.reglages.sync.auto_label": "sincronizar automáticamente",
  "pwa.reglages.sync.auto_hint": "al abrir la app y después de cada guardado, cuando hay conexión.",
  "pwa.reglages.sync.conflicts_title_one": "{{count}} cambio en conflicto por decidir",
  "pwa.reglages.sync.conflicts_title_other": "{{count}} cambios en conflicto por decidir",
  "pwa.reglages.sync.conflicts_description":
    "la misma ficha se ha modificado en los dos dispositivos. se ha conservado tu versión; elige con cuál te quedas.",
  "pwa.reglages.sync.keep_mine": "quedarme con mi versión",
  "pwa.reglages.sync.take_computer": "quedarme con la del ordenador",
  "pwa.reglages.sync.conflict_resolved": "conflicto resuelto.",
  "pwa.reglages.stockage_titre": "datos de este móvil",
  "pwa.reglages.stockage_photos": "fotos de los últimos 30 días: {{n}}",
  "pwa.reglages.stockage_vider": "borrar los datos de este móvil",
  "pwa.reglages.stockage_vider_confirm":
    "¿borrar todos los datos de este móvil? tus fichas siguen en el ordenador y en tu nube, pero los cambios que aún no se han enviado se perderán y tendrás que volver a vincular el móvil.",
  "pwa.reglages.stockage_vide": "se han borrado los datos de este móvil.",
  "pwa.reglages.apropos.titre": "acerca de",
  "pwa.reglages.apropos.version": "versión {{version}} de la app móvil",
  "pwa.reglages.apropos.aide": "¿necesitas ayuda? el centro de ayuda completo está en tu ordenador.",
  "pwa.reglages.apropos.confidentialite":
    "tus fichas solo pasan por tu nube personal, cifradas: nadie más puede leerlas.",
};
