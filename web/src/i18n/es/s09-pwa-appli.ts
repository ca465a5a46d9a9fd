// The phone application's frame: extra navigation, the welcome screen before pairing, the
// offline and installation prompts, the update notice and the generic errors.
import type { pwaAppli as fr } from "../fr/s09-pwa-appli";

export const pwaAppli: Record<keyof typeof fr, string> = {
  "pwa.nav.compte_rendu": "informe",
  "pwa.nav.retour": "volver",
  "pwa.nav.plus": "más opciones",
  "pwa.accueil.bienvenue_titre": "te damos la bienvenida a {{product}} móvil",
  "pwa.accueil.bienvenue_texte":
    "tu día en el bolsillo: el programa del día, las fotos del momento y los informes, aunque estés lejos del ordenador.",
  "pwa.accueil.commencer": "vincular mi móvil",
  "pwa.common.erreur_titre": "vaya, algo se ha atascado",
  "pwa.common.erreur_inattendue": "ha ocurrido un error inesperado. vuelve a intentarlo en un momento.",
  "pwa.common.recharger": "recargar la app",
  "pwa.common.page_introuvable": "esta página no existe. vuelve a la pantalla de hoy.",
  "pwa.common.confirmer": "confirmar",
  "pwa.common.ok": "entendido",
  "pwa.common.modifier": "editar",
  "pwa.common.facultatif": "opcional",
  "pwa.offline.bandeau": "sin conexión",
  "pwa.offline.retour": "conexión recuperada: sincronizando…",
  "pwa.offline.indisponible": "para esto hace falta conexión a internet. vuelve a intentarlo cuando vuelva la red.",
  "pwa.offline.pret": "la app ya puede funcionar sin conexión.",
  "pwa.install.titre": "añadir {{product}} a la pantalla de inicio",
  "pwa.install.description":
    "la app se abrirá como las demás, a pantalla completa, y seguirá funcionando sin conexión.",
  "pwa.install.bouton": "instalar",
  "pwa.install.plus_tard": "más tarde",
  "pwa.install.ios_etapes": "en iPhone: toca el botón de compartir y luego «añadir a pantalla de inicio».",
  "pwa.install.installee": "{{product}} está instalado en este móvil.",
  "pwa.maj.disponible": "hay una nueva versión de la app lista.",
  "pwa.maj.recharger": "actualizar",
};
